/*
 * Registers the types for the title, settings, result, VIP, advertising and button effect parts of
 * the interface. It is one half of the subsystem's list: RegisterComponents calls it before adding
 * its own types, so a caller that uses RegisterComponents should not call this as well. It only
 * passes types to the registry and keeps no state.
 */
#include "progression/RegisterScreenComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "progression/effects/ScalingButtonEffectPresenter.h"
#include "progression/offer/GetRewardAdsCharacterWindowPresenter.h"
#include "progression/result/ResultPresenters.h"
#include "progression/title/TitlePresenters.h"
#include "progression/vip/VipStagePresenters.h"
#include "services/placement/AdPlacementPresenters.h"

namespace Progression {

// The using directive stays inside the function, so the short names do not spread to the rest of
// the namespace.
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
    registry.Register<PlayHintPresenter>();
    registry.Register<HapTicButtonPresenter>();
    registry.Register<CanvasScalePresenter>();
    registry.Register<CameraSafeAreaPresenter>();
    registry.Register<GetCoinResultPresenter>();
    registry.Register<ClearTextEffectPresenter>();
    registry.Register<HomeButtonPresenter>();
    registry.Register<NextStageButtonPresenter>();
    registry.Register<ResultWindowPresenter>();
    registry.Register<RetryButtonPresenter>();
    registry.Register<GetRewardAdsCharacterWindowPresenter>();
    // The types from InGame::Presenter and Vip::Presenter are qualified because the directive
    // above covers VCT::Presenter only.
    registry.Register<InGame::Presenter::VipStageMenuInstaller>();
    registry.Register<Vip::Presenter::VipStageButtonPresenter>();
    registry.Register<Vip::Presenter::VipStageMenuPresenter>();
    registry.Register<Vip::Presenter::BackToTitleButtonPresenter>();
    registry.Register<Vip::Presenter::VipStageMenuButtonPresenter>();
    registry.Register<BannerAdsPresenter>();
    registry.Register<RectangleAdsPresenter>();
    registry.Register<InGame::Presenter::MediationDebuggerLauncher>();
}

}  // namespace Progression
