/*
 * Registers the component types of the progression subsystem with a registry the caller owns.
 * RegisterComponents is the single entry point: it first hands the registry to
 * RegisterScreenComponents, then adds the wallet, challenge, skin list, preview, purchase and
 * bonus types itself. Nothing is created here and no state is kept; each call passes only a type.
 */
#include "progression/RegisterComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "progression/bonus/BonusGiftPresenters.h"
#include "progression/challenge/ChallengeStageAlertTextPresenter.h"
#include "progression/challenge/ChallengeStageButtonPresenter.h"
#include "progression/challenge/ChallengeStageMenuPresenter.h"
#include "progression/challenge/ChallengeStageRetryButtonPresenter.h"
#include "progression/purchase/GetBuySkinConfirmWindowPresenter.h"
#include "progression/RegisterScreenComponents.h"
#include "progression/preview/CharacterPreviewPresenters.h"
#include "progression/skinlist/AdsorptionScrollPresenter.h"
#include "progression/skinlist/SkinListButtons.h"
#include "progression/skinlist/SkinListPresenter.h"
#include "progression/wallet/CoinAmountTextPresenter.h"

namespace Progression {

// A new component needs two edits here, its header among the includes and one Register line,
// because the type itself is the template argument. Put it either in this list or in the screen
// list, not in both, since both fill the same registry.
void RegisterComponents(Engine::ComponentRegistry& registry) {
    RegisterScreenComponents(registry);
    registry.Register<VCT::Presenter::CoinAmountTextPresenter>();
    // This one type lives in InGame::Presenter, unlike its neighbours, so the names in this list
    // are written out in full.
    registry.Register<InGame::Presenter::ChallengeStageRetryButtonPresenter>();
    registry.Register<VCT::Presenter::ChallengeStageAlertTextPresenter>();
    registry.Register<VCT::Presenter::ChallengeStageButtonPresenter>();
    registry.Register<VCT::Presenter::ChallengeStageMenuPresenter>();
    registry.Register<VCT::Presenter::MenuButtonPresenter>();
    registry.Register<VCT::Presenter::ChallengeStageClearRateTextPresenter>();
    registry.Register<VCT::Presenter::BackToTitleButton>();
    registry.Register<VCT::Presenter::AdsorptionScrollPresenter>();
    registry.Register<VCT::Presenter::NormalSkinButtonPresenter>();
    registry.Register<VCT::Presenter::SpecialSkinButtonPresenter>();
    registry.Register<VCT::Presenter::SkinListButtonInitializer>();
    registry.Register<VCT::Presenter::GetSkinWithRewardButtonPresenter>();
    registry.Register<VCT::Presenter::ScrollPagerPresenter>();
    registry.Register<VCT::Presenter::SkinListPresenter>();
    registry.Register<VCT::Presenter::CloseSkinListButtonPresenter>();
    registry.Register<VCT::Presenter::SkinButtonPresenter>();
    registry.Register<VCT::Presenter::CharacterPreviewCameraPresenter>();
    registry.Register<VCT::Presenter::CharacterPreviewImagePresenter>();
    registry.Register<VCT::Presenter::GetBuySkinConfirmWindowPresenter>();
    // The gift window and the chest are separate components that meet only through IBonusGift, so
    // a template using the full effect needs both types registered.
    registry.Register<VCT::Presenter::BonusGiftPresenter>();
    registry.Register<VCT::Presenter::TreasureBoxPreviewPresenter>();
}

}  // namespace Progression
