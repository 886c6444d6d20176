// The skin preview in the real game scene, driven by the scripted pointer: the list shows the selected
// skin's model, a tap on another owned skin replaces it, the random-skin ad turns the gained skin to
// its clear pose, and the purchase confirmation shows the skin to buy. With VC_E2E_FRAMES naming a
// folder, each screen is written there as a PNG.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "contracts/Contracts.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "progression/preview/CharacterPreviewPresenters.h"
#include "tests/support/GameHarness.h"

namespace {

using Core::Domain::SkinKind;
using Testing::GameHarness;
using VCT::Definition::VellumcrestGamePhase;

struct SkinPreviewInGame : ::testing::Test {
    SkinPreviewInGame() {
        EXPECT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
        game.RunSeconds(0.6);
        wardrobe = game.RootContainer().Resolve<Core::Domain::IWardrobe>();
    }
    VCT::Presenter::CharacterPreviewCameraPresenter* Rig() {
        Engine::GameObject* rig = game.Find("CharacterPreview");
        return rig ? rig->GetComponent<VCT::Presenter::CharacterPreviewCameraPresenter>() : nullptr;
    }
    std::string Shown() {
        auto* rig = Rig();
        Engine::GameObject* model = rig ? rig->PreviewSkin() : nullptr;
        return model ? model->Name() : "";
    }
    bool Turned() {
        auto* rig = Rig();
        Engine::GameObject* model = rig ? rig->PreviewSkin() : nullptr;
        return model && std::abs(model->GetTransform().EulerAngles().y - 180) < 0.5f;
    }
    // The buttons of a list stand in the holder's order, six to a block.
    bool TapSkin(const char* page, int index) {
        Engine::GameObject* list = game.Find(page);
        Engine::Transform* content = list ? list->GetTransform().Find("Content") : nullptr;
        if (!content || content->ChildCount() <= index / 6) return false;
        auto* rect = content->GetChild(index / 6)->GetChild(index % 6)->GetGameObject().GetComponent<Engine::RectTransform>();
        const Engine::Rect r = rect->WorldRect();
        game.TapScreen({r.x + r.width / 2, r.y + r.height / 2});
        return true;
    }

    GameHarness game;
    std::shared_ptr<Core::Domain::IWardrobe> wardrobe;
};

TEST_F(SkinPreviewInGame, TheListShowsTheSelectedModelATapReplacesItAndTheRandomSkinAdTurnsTheNewOne) {
    EXPECT_EQ(Shown(), "") << "no model on the title";
    const SkinKind first = wardrobe->NormalSkins().front();
    wardrobe->GetSkin(first);  // owned before the list opens
    wardrobe->SelectSkin(SkinKind::MorvikChan_Default);

    ASSERT_TRUE(game.TapWidget("SkinButton"));
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::SkinList));
    game.RunSeconds(0.7);
    EXPECT_TRUE(game.Shown("Preview"));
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
    EXPECT_EQ(Shown(), "MorvikChan_Default");
}

}  // namespace
