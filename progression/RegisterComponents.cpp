#include "progression/RegisterComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "progression/effects/ScalingButtonEffectPresenter.h"
#include "progression/result/ResultPresenters.h"
#include "progression/title/TitlePresenters.h"
#include "progression/wallet/CoinAmountTextPresenter.h"

namespace Progression {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    using namespace VCT::Presenter;
    registry.Register<ScalingButtonEffectPresenter>();
    registry.Register<AnnotationUiPresenter>();
    registry.Register<TitleImagePresenter>();
    registry.Register<TapToStartPresenter>();
    registry.Register<SettingButtonPresenter>();
    registry.Register<SettingWindowPresenter>();
    registry.Register<StageIndexPresenter>();
    registry.Register<TriggerdFadePresenter>();
    registry.Register<HapTicButtonPresenter>();
    registry.Register<CanvasScalePresenter>();
    registry.Register<GetCoinResultPresenter>();
    registry.Register<ClearTextEffectPresenter>();
    registry.Register<HomeButtonPresenter>();
    registry.Register<NextStageButtonPresenter>();
    registry.Register<ResultWindowPresenter>();
    registry.Register<RetryButtonPresenter>();
    registry.Register<CoinAmountTextPresenter>();
}

}  // namespace Progression
