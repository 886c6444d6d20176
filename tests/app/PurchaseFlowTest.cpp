// Buying a special skin in the real game scene: the 999/1000 edge as the player sees it, the bonus
// gift that follows, and the way back to the skin list; and the title's way to the challenge menu.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "contracts/Contracts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/effects/ScalingButtonEffectPresenter.h"
#include "tests/support/GameHarness.h"

namespace {

using Core::Domain::SkinKind;
using Testing::GameHarness;
using VCT::Definition::VellumcrestGamePhase;

// Plays the purchase of one special skin through taps on the real widgets and checks money,
// ownership and windows after each step. The fixture waits at the title and holds the wallet and
// wardrobe from the root container, through which the tests set the balance and read the results.
// From there the path runs from the skin list to the confirmation, then either back or on to the
// gift and the list again. Several checks depend on elapsed time, so the waits between them are
// part of the test.
constexpr auto Apron = SkinKind::MorvikChan_Apron;  // the second special skin; not owned at first

struct PurchaseFlow : ::testing::Test {
    // Uses EXPECT because gtest's ASSERT macros return from the function, which a constructor does
    // not allow. The extra wait lets the title's buttons become ready for taps.
    PurchaseFlow() {
        EXPECT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
        game.RunSeconds(0.6);
        wallet = game.RootContainer().Resolve<Core::Domain::IWallet>();
        wardrobe = game.RootContainer().Resolve<Core::Domain::IWardrobe>();
    }
    // Moves the balance by the difference, since the wallet is changed by adding and consuming:
    // from 1200 to 1000 it consumes 200, and an equal balance adds 0.
    void SetCoins(int coins) {
        if (wallet->Coin() > coins) wallet->ConsumeCoin(wallet->Coin() - coins);
        else wallet->AddCoin(coins - wallet->Coin());
    }
    // The special list's buttons stand in kind order, six to a block.
    bool TapSpecialSkin(int index) {
        // Index 1 is block 0, button 1; index 7 would be block 1, button 1. The index itself is
        // not checked, so it must name an existing button. True means that a tap was sent, not
        // that the button reacted.
        Engine::GameObject* page = game.Find("SpecialPage");
        if (!page) return false;
        Engine::Transform* content = page->GetTransform().Find("Content");
        if (!content || content->ChildCount() == 0) return false;
        Engine::Transform* block = content->GetChild(index / 6);
        auto* rect = block->GetChild(index % 6)->GetGameObject().GetComponent<Engine::RectTransform>();
        // Taps the middle of the rectangle: x 100 with width 40 gives 120.
        const Engine::Rect r = rect->WorldRect();
        game.TapScreen({r.x + r.width / 2, r.y + r.height / 2});
        return true;
    }
    // Asks only whether Find returns an object; whether the player can see it is a question for
    // Shown.
    bool Active(std::string_view name) { return game.Find(name) != nullptr; }
    // False also when the object or its effect component is missing, so an expected false does not
    // prove that the button exists.
    bool Pulsing(std::string_view name) {
        Engine::GameObject* object = game.Find(name);
        auto* pulse = object ? object->GetComponent<VCT::Presenter::ScalingButtonEffectPresenter>() : nullptr;
        return pulse && pulse->Playing();
    }
    // The object must exist, as the result of Find is used unchecked.
    float Turn(std::string_view name) { return game.Find(name)->GetTransform().LocalEulerAngles().z; }
    // Works only from the title, where SkinButton is. The wait comes before the tab is tapped, so
    // that the list has had time to open.
    void OpenSpecialList() {
        ASSERT_TRUE(game.TapWidget("SkinButton"));
        ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::SkinList));
        game.RunSeconds(0.6);
        ASSERT_TRUE(game.TapWidget("SpecialTab"));
        game.RunFrames(2);
    }

    GameHarness game;
    std::shared_ptr<Core::Domain::IWallet> wallet;
    std::shared_ptr<Core::Domain::IWardrobe> wardrobe;
};

TEST_F(PurchaseFlow, NineHundredNinetyNineCoinsShowTheDisabledButtonAndBackingOutTakesNothing) {
    // One coin short of the price of 1000, so the confirmation opens but offers no purchase.
    SetCoins(999);
    OpenSpecialList();
    EXPECT_TRUE(Pulsing("RandomSkinButton"));
    // Index 1 is the second special skin, the same one as Apron.
    ASSERT_TRUE(TapSpecialSkin(1));
    ASSERT_EQ(game.Phase(), VellumcrestGamePhase::ConfirmBuyCharacter);
    game.RunSeconds(0.6);
    EXPECT_FALSE(Pulsing("RandomSkinButton")) << "the list hides on the way to the confirmation";
    EXPECT_TRUE(game.Shown("ConfirmBuySkinWindow"));
    EXPECT_FALSE(game.Shown("SkinList"));
    EXPECT_EQ(game.Find("ConfirmPrice")->GetComponent<Engine::Text>()->GetText(), "1000");
    EXPECT_FALSE(Active("ConfirmBuyButton"));
    EXPECT_TRUE(Active("ConfirmDisabledBuyButton"));
    EXPECT_EQ(game.Find("ConfirmDisabledBuyButton")->GetComponent<Engine::Button>(), nullptr) << "nothing to press";
    // The glow behind the picture turns half a degree a frame while the window is up.
    const float turn = Turn("Rays");
    game.RunFrames(10);
    // Ten frames at half a degree make 5. Adding 360 before fmod handles the wrap: from 358 to 3
    // is -355, plus 360 gives 5.
    EXPECT_NEAR(std::fmod(Turn("Rays") - turn + 360.0f, 360.0f), 5.0f, 0.01f);
    game.Screenshot("purchase_999");

    ASSERT_TRUE(game.TapWidget("ConfirmBackButton"));
    // The phase changes with the tap, while the windows need the following wait to swap.
    EXPECT_EQ(game.Phase(), VellumcrestGamePhase::SkinList);
    game.RunSeconds(0.7);
    EXPECT_TRUE(game.Shown("SkinList"));
    EXPECT_FALSE(game.Shown("ConfirmBuySkinWindow"));
    EXPECT_EQ(wallet->Coin(), 999);
    EXPECT_FALSE(wardrobe->HasSkin(Apron));
}

TEST_F(PurchaseFlow, AThousandCoinsBuyTheSkinAndTheGiftLeadsBackToTheSkinList) {
    // Exactly the price, so the purchase must succeed and leave 0.
    SetCoins(1000);
    OpenSpecialList();
    ASSERT_TRUE(TapSpecialSkin(1));
    game.RunSeconds(0.6);
    ASSERT_TRUE(game.Shown("ConfirmBuySkinWindow"));
    EXPECT_FALSE(Active("ConfirmDisabledBuyButton"));
    EXPECT_TRUE(Pulsing("ConfirmBuyButton"));
    game.Screenshot("purchase_1000");
    ASSERT_TRUE(game.TapWidget("ConfirmBuyButton"));
    // Read straight after the tap, with no further wait: payment, ownership and selection are
    // settled by the press, not by the animation that follows.
    EXPECT_EQ(wallet->Coin(), 0);
    EXPECT_TRUE(wardrobe->HasSkin(Apron));
    EXPECT_EQ(wardrobe->SelectedSkin(), Apron);
    EXPECT_FALSE(Active("ConfirmBuyButton")) << "no second purchase";
    EXPECT_FALSE(Active("ConfirmBackButton"));

    // No tap leads here; the gift follows the purchase by itself.
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::BonusGift, 3));
    game.RunSeconds(0.3);
    EXPECT_TRUE(game.Shown("BonusGiftWindow"));
    EXPECT_TRUE(Active("TreasureBox"));
    EXPECT_FALSE(Pulsing("ConfirmBuyButton"));
    Engine::Transform& body = game.Find("TreasureBox")->GetTransform().Find("Body")->GetGameObject().GetTransform();
    Engine::Transform& lid = *body.Find("LidHinge/Lid");
    // The closed box shakes sideways by at most 0.05; the small extra allows for float rounding.
    EXPECT_LE(std::abs(body.LocalPosition().x), 0.05f + 1e-4f);
    game.Screenshot("gift_closed");
    ASSERT_TRUE(game.TapWidget("GiftOpenButton"));
    // Compared exactly, since opening must put the body back at zero and not leave it at some
    // point of the shake.
    EXPECT_EQ(body.LocalPosition(), (Engine::Vector3{0, 0, 0})) << "the shake stops at rest";
    EXPECT_FALSE(Active("GiftOpenButton"));
    EXPECT_EQ(game.Find("GiftResult")->GetComponent<Engine::Text>()->GetText(), "+300") << "the first gift";
    game.RunSeconds(0.35);
    game.Screenshot("gift_coins");
    // Brings the time since opening to 1.6 seconds, still short of the payment, so the balance
    // must be 0. The next half second takes it to 2.1, past the payment.
    game.RunSeconds(1.25);
    // 315 degrees is -45 expressed in the range from 0 to 360.
    EXPECT_NEAR(lid.LocalEulerAngles().x, 315.0f, 0.5f) << "the lid thrown back";
    game.Screenshot("gift_open");
    EXPECT_EQ(wallet->Coin(), 0) << "paid two seconds after opening";
    game.RunSeconds(0.5);
    EXPECT_EQ(wallet->Coin(), 300);
    EXPECT_EQ(game.Phase(), VellumcrestGamePhase::BonusGift);

    // The window closes without a tap; the limit keeps a gift that never ends from hanging the
    // test.
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::SkinList, 2.1));
    game.RunSeconds(0.6);
    EXPECT_TRUE(game.Shown("SkinList"));
    EXPECT_FALSE(game.Shown("BonusGiftWindow"));
    EXPECT_FALSE(Active("TreasureBox"));
    game.Screenshot("back_in_list");
    // The bought skin's button now selects it; the list still closes to the title.
    ASSERT_TRUE(TapSpecialSkin(1));
    // For an owned skin the tap must not open the confirmation again, so the phase stays and the
    // 300 coins are untouched.
    EXPECT_EQ(game.Phase(), VellumcrestGamePhase::SkinList);
    EXPECT_EQ(wallet->Coin(), 300);
}

TEST_F(PurchaseFlow, TheTitleLeadsToTheChallengeMenu) {
    for (const char* button : {"SkinButton", "ChallengeStageButton", "VipButton"}) EXPECT_TRUE(game.Shown(button));
    game.Screenshot("title");
    const Engine::Scene* before = game.TopScene();
    ASSERT_TRUE(game.TapWidget("ChallengeStageButton"));
    // A fixed wait for the scene change. The null check comes next because Name is called on the
    // result.
    game.RunSeconds(1.5);
    ASSERT_NE(game.TopScene(), nullptr);
    // Compares addresses only; the title's scene is not used once it has been left.
    EXPECT_NE(game.TopScene(), before);
    EXPECT_EQ(game.TopScene()->Name(), "ChallengeStageMenu");
    game.Screenshot("challenge_menu");
}

}  // namespace
