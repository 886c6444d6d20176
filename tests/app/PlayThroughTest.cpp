// One play-through a person could follow, headless, on the real scene files and the real composition
// root, from a fresh data folder: the title, a tap, a cleared stage with its coins, the next stage, a
// fail and its retry, the skip after three retries. With VC_E2E_FRAMES naming a folder, each screen is
// written there as a PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "contracts/Contracts.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/ads/AdNetwork.h"
#include "tests/support/GameHarness.h"
#include "tests/support/StageAnswers.h"

namespace {

using Testing::GameHarness;
using VCT::Definition::VellumcrestGamePhase;
using Stroke = std::vector<Engine::Vector2>;

// Known answers of the first three stages a fresh player meets (world units).
const Stroke FirstAnswer = Testing::TutorialStageAnswers()[0].goodStrokes.front();
const Stroke SecondAnswer = Testing::TutorialStageAnswers()[1].goodStrokes.front();
const Stroke ThirdUseless = Testing::TutorialStageAnswers()[2].uselessStrokes.front();
// Above the stage and away from every widget: a tap there starts play.
const Engine::Vector2 OpenSky = {0.0f, 1.0f};

int Coins(GameHarness& game) { return game.RootContainer().Resolve<Core::Domain::IWallet>()->Coin(); }
int Progress(GameHarness& game) {
    return game.RootContainer().Resolve<SDM::IObservableStageProgress>()->GetProgress();
}
int Retries(GameHarness& game) { return game.RootContainer().Resolve<Core::Domain::IRetryCounter>()->RetryCount(); }

TEST(PlayThrough, TitleClearResultNextStageFailRetryAndSkip) {
    GameHarness game;

    // The title.
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
    game.RunFrames(3);
    // The root container's first events, in order.
    const std::vector<std::string> events = game.AnalyticsEventNames();
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ((std::vector<std::string>(events.begin(), events.begin() + 3)),
              (std::vector<std::string>{"dl_version", "level_start", "remote_setting"}));

    EXPECT_TRUE(game.Shown("TitleImage"));
    EXPECT_TRUE(game.Shown("TapToStart"));
    EXPECT_TRUE(game.Shown("SettingButton"));
    EXPECT_FALSE(game.Shown("RetryButton"));
    game.Screenshot("01_title");

    // A tap leaves the title; the stage is drawn and cleared.
    game.TapWorld(OpenSky);
    ASSERT_EQ(game.Phase(), VellumcrestGamePhase::Playing);
    game.RunSeconds(0.6);
    EXPECT_TRUE(game.Shown("RetryButton"));
    EXPECT_FALSE(game.Shown("TitleImage"));
    game.Screenshot("02_playing");
    game.DrawStroke(FirstAnswer);
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::GameClear, 15));
    EXPECT_EQ(Progress(game), 2);
    EXPECT_EQ(Coins(game), 10);
    game.RunSeconds(0.6);
    game.Screenshot("03_clear");

    // The result 2 s later: the clear reward and the rewarded-ad coin button, then the next stage.
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::ShowResult, 3));
    game.RunSeconds(0.6);
    EXPECT_TRUE(game.Shown("CoinResult"));
    EXPECT_TRUE(game.Shown("NextButton"));
    game.Screenshot("04_result");
    ASSERT_TRUE(game.TapWidget("CoinButton"));
    game.RunSeconds(1.5);  // the rewarded ad plays for a second
    EXPECT_EQ(Coins(game), 30);

    Engine::Scene* first = game.TopScene();
    ASSERT_TRUE(game.TapWidget("NextButton"));
    ASSERT_TRUE(game.RunUntilNewScene(first));
    EXPECT_EQ(game.Phase(), VellumcrestGamePhase::Playing) << "the next stage starts without the title";
    EXPECT_FALSE(game.Shown("SettingButton"));
    game.RunSeconds(0.6);
    game.Screenshot("05_next_stage");
    game.DrawStroke(SecondAnswer);
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::GameClear, 15));
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::ShowResult, 3));
    game.RunSeconds(0.6);
    Engine::Scene* second = game.TopScene();
    ASSERT_TRUE(game.TapWidget("NextButton"));
    ASSERT_TRUE(game.RunUntilNewScene(second));
    EXPECT_EQ(Progress(game), 3);

    // Stage 3 failed three times: each fail shows the game-over window and retries through the fade.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        Engine::Scene* before = game.TopScene();
        game.RunSeconds(0.6);
        EXPECT_FALSE(game.Shown("SkipButton"));
        game.DrawStroke(ThirdUseless);
        ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::GameOver, 15)) << "attempt " << attempt;
        game.RunSeconds(0.9);
        EXPECT_TRUE(game.Shown("GameOverWindow"));
        if (attempt == 1) game.Screenshot("06_game_over");
        ASSERT_TRUE(game.RunUntilNewScene(before, 4));
        EXPECT_EQ(Retries(game), attempt);
        EXPECT_EQ(game.Phase(), VellumcrestGamePhase::Playing);
    }

    // After the third retry the skip button offers the stage for an ad; taking it clears the stage.
    game.RunSeconds(0.6);
    EXPECT_TRUE(game.Shown("SkipButton"));
    game.Screenshot("07_skip");
    ASSERT_TRUE(game.TapWidget("SkipButton"));
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::GameClear, 3));
    EXPECT_EQ(Progress(game), 4);
    EXPECT_EQ(Retries(game), 0);
}

}  // namespace
