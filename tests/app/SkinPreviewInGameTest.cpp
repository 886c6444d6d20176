// The skin preview in the real game scene, driven by the scripted pointer: the list shows the selected
// skin's model, a tap on another owned skin replaces it, the random-skin ad turns the gained skin to
// its clear pose, the purchase confirmation shows the skin to buy, and the skin offer after stage 5
// shows the offered skin, turned once its ad is watched. With VC_E2E_FRAMES naming a folder, each
// screen is written there as a PNG.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/Game.h"
#include "contracts/Contracts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ads/AdNetwork.h"
#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "progression/preview/CharacterPreviewPresenters.h"
#include "tests/support/GameHarness.h"
#include "tests/support/StageAnswers.h"

namespace {

using Core::Domain::SkinKind;
using Testing::GameHarness;
using VCT::Definition::VellumcrestGamePhase;

// Gives each test a game of its own, waiting on the title. The constructor uses EXPECT because the
// ASSERT macros return from the function, which a constructor does not allow; a failed start is
// therefore recorded and the test body still runs.
struct SkinPreviewInGame : ::testing::Test {
    SkinPreviewInGame() {
        EXPECT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
        game.RunSeconds(0.6);
        wardrobe = game.RootContainer().Resolve<Core::Domain::IWardrobe>();
    }
    // Looked up anew on each call, so no pointer is kept across a scene change. Null means that no
    // rig was found, which the two methods below treat like a rig without a model.
    VCT::Presenter::CharacterPreviewCameraPresenter* Rig() {
        Engine::GameObject* rig = game.Find("CharacterPreview");
        return rig ? rig->GetComponent<VCT::Presenter::CharacterPreviewCameraPresenter>() : nullptr;
    }
    // The model carries the name of its skin kind, so tests compare this with ToString of the
    // kind. An empty string stands for no rig as well as for no model.
    std::string Shown() {
        auto* rig = Rig();
        Engine::GameObject* model = rig ? rig->PreviewSkin() : nullptr;
        return model ? model->Name() : "";
    }
    bool Turned() {
        auto* rig = Rig();
        Engine::GameObject* model = rig ? rig->PreviewSkin() : nullptr;
        // Half a degree of tolerance around 180: 179.7 counts as turned, 179.4 does not. Without a
        // model the answer is false too, so a test that expects false checks Shown() where the
        // model itself matters.
        return model && std::abs(model->GetTransform().EulerAngles().y - 180) < 0.5f;
    }
    // The buttons of a list stand in the holder's order, six to a block.
    bool TapSkin(const char* page, int index) {
        // Index 8 is the third button of the second block: 8 / 6 = 1 and 8 % 6 = 2. Only the block
        // is looked for here, so the index has to name a button that the list really has. False
        // means that nothing was tapped.
        Engine::GameObject* list = game.Find(page);
        Engine::Transform* content = list ? list->GetTransform().Find("Content") : nullptr;
        if (!content || content->ChildCount() <= index / 6) return false;
        auto* rect = content->GetChild(index / 6)->GetChild(index % 6)->GetGameObject().GetComponent<Engine::RectTransform>();
        const Engine::Rect r = rect->WorldRect();
        game.TapScreen({r.x + r.width / 2, r.y + r.height / 2});
        return true;
    }

    // The first scene's stage cleared as the player's fifth, with a rewarded ad ready: the offer opens.
    SkinKind ClearStageFiveUpToTheOffer() {
        auto progress = game.RootContainer().Resolve<SDM::IStageProgressController>();
        // Progress starts at 1, so four increments make the stage on screen count as the fifth.
        for (int i = 1; i < 5; ++i) progress->IncrementStageProgress();
        game.RunSeconds(1.5);  // the rewarded ad loads
        game.TapWorld({0, 1});
        game.RunSeconds(0.5);
        game.DrawStroke(Testing::BuiltInStageAnswers().front().goodStrokes.front());
        EXPECT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::GameClear, 15));
        EXPECT_EQ(Shown(), "") << "no model during play";
        EXPECT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::RewardAdsCharacter, 3));
        game.RunSeconds(0.6);
        return game.SceneContainer()->Resolve<VCT::Presenter::IRewardAdsSkin>()->RewardSkin();
    }

    // Declared before the wardrobe, so it is destroyed after it: the fixture lets go of the
    // wardrobe while the game still exists.
    GameHarness game;
    std::shared_ptr<Core::Domain::IWardrobe> wardrobe;
};

TEST_F(SkinPreviewInGame, TheListShowsTheSelectedModelATapReplacesItAndTheRandomSkinAdTurnsTheNewOne) {
    EXPECT_EQ(Shown(), "") << "no model on the title";
    const SkinKind first = wardrobe->NormalSkins().front();
    wardrobe->GetSkin(first);  // owned before the list opens
    // Selected explicitly, so the first picture does not depend on what gaining a skin does to the
    // selection.
    wardrobe->SelectSkin(SkinKind::MorvikChan_Default);

    ASSERT_TRUE(game.TapWidget("SkinButton"));
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::SkinList));
    game.RunSeconds(0.7);
    Engine::GameObject* list = game.Find("SkinList");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetTransform().Find("Window/Preview")->GetGameObject().GetComponent<Engine::CanvasGroup>()->Alpha(), 1.0f)
        << "the list's picture has faded in";
    EXPECT_EQ(Shown(), "MorvikChan_Default");
    game.Screenshot("preview_list");

    ASSERT_TRUE(TapSkin("NormalPage", 0));
    EXPECT_EQ(wardrobe->SelectedSkin(), first);
    EXPECT_EQ(Shown(), Core::Domain::ToString(first));
    game.RunFrames(3);
    EXPECT_FALSE(Turned()) << "a tap shows the skin, without the clear pose";
    game.Screenshot("preview_tapped");

    ASSERT_TRUE(game.TapWidget("RandomSkinButton"));
    game.RunSeconds(1.5);  // the rewarded ad plays for a second
    // The gained skin is known only through the selection, which the ad moves to it. Comparing it
    // with the skin tapped before shows that the selection did move.
    const SkinKind gained = wardrobe->SelectedSkin();
    ASSERT_NE(gained, first) << "the ad gave a new normal skin";
    EXPECT_EQ(Shown(), Core::Domain::ToString(gained));
    EXPECT_TRUE(Turned());
    game.Screenshot("preview_gained");
}

TEST_F(SkinPreviewInGame, TheConfirmationShowsTheSkinToBuyAndBackShowsTheSelectedAgain) {
    ASSERT_TRUE(game.TapWidget("SkinButton"));
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::SkinList));
    game.RunSeconds(0.6);
    ASSERT_TRUE(game.TapWidget("SpecialTab"));
    game.RunFrames(2);
    ASSERT_TRUE(TapSkin("SpecialPage", 1));
    ASSERT_EQ(game.Phase(), VellumcrestGamePhase::ConfirmBuyCharacter);
    game.RunSeconds(0.6);
    EXPECT_EQ(Shown(), Core::Domain::ToString(wardrobe->SpecialSkins()[1]));
    EXPECT_TRUE(game.Shown("ConfirmBuySkinWindow"));
    game.Screenshot("preview_confirm");

    ASSERT_TRUE(game.TapWidget("ConfirmBackButton"));
    EXPECT_EQ(game.Phase(), VellumcrestGamePhase::SkinList);
    // Opening the confirmation changed the preview but not the selection, so going back returns to
    // the skin selected since the start.
    EXPECT_EQ(Shown(), "MorvikChan_Default");
}

TEST_F(SkinPreviewInGame, TheOfferShowsTheOfferedSkinAndTurnsItOnlyOnceItsAdIsWatched) {
    const SkinKind offered = ClearStageFiveUpToTheOffer();
    EXPECT_TRUE(game.Shown("RewardAdsCharacterWindow"));
    EXPECT_EQ(Shown(), Core::Domain::ToString(offered));
    EXPECT_FALSE(Turned());
    game.Screenshot("preview_offer");

    ASSERT_TRUE(game.TapWidget("WatchButton"));
    // The start of the ad has to be awaited first: the wait for its end further down would
    // otherwise hold at once, before any ad had opened.
    ASSERT_TRUE(game.Runtime().RunUntil([&] { return game.Game().AdNetwork().FullScreenAdShowing(); }, 60));
    EXPECT_FALSE(Turned()) << "nothing gained while the ad plays";
    ASSERT_TRUE(game.Runtime().RunUntil([&] { return !game.Game().AdNetwork().FullScreenAdShowing(); }, 60 * 3));
    game.RunFrames(3);
    ASSERT_TRUE(wardrobe->HasSkin(offered));
    EXPECT_EQ(Shown(), Core::Domain::ToString(offered));
    EXPECT_TRUE(Turned());
    game.Screenshot("preview_offer_gained");
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::ShowResult, 4));
    game.RunFrames(1);
    EXPECT_EQ(Shown(), "") << "the result has no preview";
}

TEST_F(SkinPreviewInGame, ADeclinedOfferNeverTurnsTheModel) {
    const SkinKind offered = ClearStageFiveUpToTheOffer();
    ASSERT_EQ(Shown(), Core::Domain::ToString(offered));
    ASSERT_TRUE(game.TapWidget("NoThanksButton"));
    // Checked on each frame while the offer is up, because a turn of a few frames would escape a
    // single look at the end. The limit of 120 frames keeps the loop finite if the phase does not
    // change.
    for (int frame = 0; frame < 120 && game.Phase() == VellumcrestGamePhase::RewardAdsCharacter; ++frame) {
        EXPECT_FALSE(Turned());
        game.RunFrames(1);
    }
    EXPECT_FALSE(wardrobe->HasSkin(offered));
}

}  // namespace
