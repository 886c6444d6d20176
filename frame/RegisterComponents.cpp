/*
 * Registers the frame's components by type, some directly and the rest through the registration
 * functions of the localization, offline, fade and launch folders. It keeps no state of its own;
 * everything goes into the registry passed in.
 */
#include "frame/RegisterComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "frame/fade/RegisterFadeComponents.h"
#include "frame/launch/RegisterLaunchComponents.h"
#if VC_DEV_TOOLS
#include "frame/devtools/AutoScreenShotTaker.h"
#include "frame/devtools/DebugWindowUiPresenter.h"
#endif
#include "frame/localization/RegisterLocalizationComponents.h"
#include "frame/offline/RegisterOfflineComponents.h"
#include "frame/phase/VellumcrestGamePhaseTrigger.h"
#include "frame/remote/ObserveRemoteConfigUpdatePresenter.h"
#include "frame/root/CoreComponentsInstaller.h"
#include "frame/root/DontDestroier.h"

namespace Frame {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Register<VCT::Presenter::VellumcrestGamePhaseTrigger>();
    registry.Register<VCT::Presenter::ObserveRemoteConfigUpdatePresenter>();
    RegisterLocalizationComponents(registry);
    RegisterOfflineComponents(registry);
    RegisterFadeComponents(registry);
    RegisterLaunchComponents(registry);
#if VC_DEV_TOOLS
    // These calls and the includes of their headers stand under the same VC_DEV_TOOLS switch and
    // must stay together: without it the class names are not declared here.
    registry.Register<Hacking::Presenter::DebugWindowPresenter>();
    registry.Register<VCT::Presenter::DebugWindowUiPresenter>();
    registry.Register<Tool::AutoScreenShotTaker>();
#endif
    registry.Register<Core::Installer::CoreComponentsInstaller>();
    registry.Register<Core::Service::DontDestroier>();
    registry.Register<Core::Presenter::DontDestroyOnLoadPresenter>();
    registry.Register<InGame::Presenter::CloudServicesInitializer>();
}

}  // namespace Frame
