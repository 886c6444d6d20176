#include "frame/RegisterComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "frame/fade/RegisterFadeComponents.h"
#include "frame/launch/RegisterLaunchComponents.h"
#include "frame/localization/RegisterLocalizationComponents.h"
#include "frame/offline/RegisterOfflineComponents.h"
#include "frame/phase/VellumcrestGamePhaseTrigger.h"
#include "frame/remote/ObserveRemoteConfigUpdatePresenter.h"

namespace Frame {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Register<VCT::Presenter::VellumcrestGamePhaseTrigger>();
    registry.Register<VCT::Presenter::ObserveRemoteConfigUpdatePresenter>();
    RegisterLocalizationComponents(registry);
    RegisterOfflineComponents(registry);
    RegisterFadeComponents(registry);
    RegisterLaunchComponents(registry);
}

}  // namespace Frame
