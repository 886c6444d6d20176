#include "progression/RegisterScreenComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "progression/effects/ScalingButtonEffectPresenter.h"
#include "progression/result/ResultPresenters.h"
#include "progression/title/TitlePresenters.h"

namespace Progression {

void RegisterScreenComponents(Engine::ComponentRegistry& registry) {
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
}

}  // namespace Progression
