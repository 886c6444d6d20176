// The skin offer in the running game: stage 5 cleared with a rewarded ad ready opens the offer of a
// normal skin, stage 10 one of a special skin; watching the ad gains and selects the skin and the
// result follows 2.5 s later; declining leads to the result too, and the skin stays logged as offered. With VC_E2E_FRAMES naming a folder,
// each screen is written there as a PNG.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/Game.h"
#include "contracts/Contracts.h"
#include "engine/ads/AdNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/GameHarness.h"

namespace {

using Testing::GameHarness;
using VCT::Definition::VellumcrestGamePhase;

const std::vector<Engine::Vector2> Stage1Arch = {{-0.75f, -2.45f}, {-0.75f, -1.2f}, {0.75f, -1.2f}, {0.75f, -2.45f}};

// Clears the first scene's stage as the player's stage `stage`, up to the offer.
Core::Domain::SkinKind ClearStageUpToTheOffer(GameHarness& game, int stage) {
    EXPECT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
    auto progress = game.RootContainer().Resolve<SDM::IStageProgressController>();
    for (int i = 1; i < stage; ++i) progress->IncrementStageProgress();
    game.RunSeconds(1.5);  // the rewarded ad loads
    game.TapWorld({0, 1});
    game.RunSeconds(0.5);
    game.DrawStroke(Stage1Arch);
    EXPECT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::GameClear, 15));
    EXPECT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::RewardAdsCharacter, 3));
    game.RunSeconds(0.6);
    return game.SceneContainer()->Resolve<VCT::Presenter::IRewardAdsSkin>()->RewardSkin();
}

std::string Log(GameHarness& game) {
    return game.RootContainer().Resolve<Engine::PlayerPrefs>()->GetString("SkinPresentLog", "0");
}

TEST(SkinOfferInGame, WatchingTheAdAfterStageFiveGainsTheSkinThenShowsTheResult) {
    GameHarness game;
    const auto skin = ClearStageUpToTheOffer(game, 5);
    auto wardrobe = game.RootContainer().Resolve<Core::Domain::IWardrobe>();
    EXPECT_TRUE(wardrobe->IsNormalSkin(skin));
    EXPECT_FALSE(wardrobe->HasSkin(skin));
    EXPECT_TRUE(game.Shown("RewardAdsCharacterWindow"));
    EXPECT_FALSE(game.Shown("CoinResult"));
    game.Screenshot("offer_01_normal_skin");

    ASSERT_TRUE(game.TapWidget("WatchButton"));
    ASSERT_TRUE(game.Runtime().RunUntil([&] { return game.Game().AdNetwork().FullScreenAdShowing(); }, 60));
    ASSERT_TRUE(game.Runtime().RunUntil([&] { return !game.Game().AdNetwork().FullScreenAdShowing(); }, 60 * 3));
    game.RunFrames(5);
    EXPECT_TRUE(wardrobe->HasSkin(skin));
    EXPECT_EQ(wardrobe->SelectedSkin(), skin);
    EXPECT_EQ(game.Find("WatchButton"), nullptr) << "the buttons are gone once paid";
    EXPECT_EQ(game.Find("NoThanksButton"), nullptr);
    game.Screenshot("offer_02_paid");
    game.RunSeconds(2.3);
    EXPECT_EQ(game.Phase(), VellumcrestGamePhase::RewardAdsCharacter);
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::ShowResult, 0.5));
    game.RunSeconds(0.6);
    EXPECT_FALSE(game.Shown("RewardAdsCharacterWindow"));
    EXPECT_TRUE(game.Shown("CoinResult"));
    EXPECT_TRUE(game.Shown("NextButton"));
    game.Screenshot("offer_03_result");
    EXPECT_EQ(Log(game), std::to_string(std::uint64_t{1} << static_cast<unsigned>(skin)));
}

TEST(SkinOfferInGame, DecliningTheSpecialSkinOfStageTenShowsTheResultAndTheSkinStaysLogged) {
    GameHarness game;
    const auto skin = ClearStageUpToTheOffer(game, 10);
    auto wardrobe = game.RootContainer().Resolve<Core::Domain::IWardrobe>();
    EXPECT_FALSE(wardrobe->IsNormalSkin(skin));
    EXPECT_NE(game.Find("PriceTag"), nullptr);
    EXPECT_TRUE(game.Shown("CoinCounter")) << "the coins beside a special skin's price";
    game.Screenshot("offer_04_special_skin");
    EXPECT_EQ(Log(game), std::to_string(std::uint64_t{1} << static_cast<unsigned>(skin)))
        << "logged the moment the offer shows";
    ASSERT_TRUE(game.TapWidget("NoThanksButton"));
    EXPECT_EQ(game.Phase(), VellumcrestGamePhase::RewardAdsCharacter) << "not yet: the first 3 s";
    game.RunSeconds(3);
    game.Screenshot("offer_05_no_thanks_revealed");
    ASSERT_TRUE(game.TapWidget("NoThanksButton"));
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::ShowResult, 1));
    EXPECT_FALSE(wardrobe->HasSkin(skin));
    EXPECT_FALSE(game.Game().AdNetwork().FullScreenAdShowing());
}

}  // namespace
