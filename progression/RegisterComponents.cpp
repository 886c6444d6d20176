#include "progression/RegisterComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "progression/challenge/ChallengeStageAlertTextPresenter.h"
#include "progression/challenge/ChallengeStageButtonPresenter.h"
#include "progression/challenge/ChallengeStageRetryButtonPresenter.h"
#include "progression/RegisterScreenComponents.h"
#include "progression/wallet/CoinAmountTextPresenter.h"

namespace Progression {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    RegisterScreenComponents(registry);
    registry.Register<VCT::Presenter::CoinAmountTextPresenter>();
    registry.Register<InGame::Presenter::ChallengeStageRetryButtonPresenter>();
    registry.Register<VCT::Presenter::ChallengeStageAlertTextPresenter>();
    registry.Register<VCT::Presenter::ChallengeStageButtonPresenter>();
}

}  // namespace Progression
