#include "progression/RegisterComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "progression/wallet/CoinAmountTextPresenter.h"

namespace Progression {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Register<VCT::Presenter::CoinAmountTextPresenter>();
}

}  // namespace Progression
