// The ad layer in the running game: the banner from the start, and at the third next-stage press an
// interstitial over the result, whose end loads the next stage; the analytics lines of the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "contracts/Contracts.h"
#include "engine/ads/AdNetwork.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/platform/Presentation.h"
#include "engine/render/Renderer.h"
#include "tests/support/GameHarness.h"
#include "tests/support/StageAnswers.h"

namespace {

using Testing::GameHarness;
using VCT::Definition::VellumcrestGamePhase;

// The answers of the first three stages a fresh player meets.
const std::vector<std::vector<Engine::Vector2>> Answers = {
    Testing::TutorialStageAnswers()[0].goodStrokes.front(),
    Testing::TutorialStageAnswers()[1].goodStrokes.front(),
    Testing::TutorialStageAnswers()[2].goodStrokes.front(),
};

// Three clears in a row, each ended by a press of the next button. The first two presses must lead
// straight to a new scene; the third must bring the ad first, and the new scene only after the ad
// has ended.
TEST(AdsInGame, TheThirdNextStageShowsAnInterstitialWhoseEndLoadsTheNextStage) {
    GameHarness game;
    Engine::AdNetwork& ads = game.Game().AdNetwork();
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
    game.RunSeconds(1);
    EXPECT_TRUE(ads.BannerVisible());
    game.TapWorld({0, 1});

    for (std::size_t i = 0; i < Answers.size(); ++i) {
        game.RunSeconds(0.5);
        game.DrawStroke(Answers[i]);
        ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::ShowResult, 20)) << "stage " << i + 1;
        game.RunSeconds(0.6);
        // Remembered before the press, so that the wait for a new scene has the old one to compare
        // with.
        Engine::Scene* before = game.TopScene();
        ASSERT_TRUE(game.TapWidget("NextButton"));
        // True for i = 0 and 1. At i = 2 the block is skipped, because the ad now stands between
        // the press and the next scene.
        if (i + 1 < Answers.size()) {
            EXPECT_FALSE(ads.FullScreenAdShowing()) << "stage " << i + 1;
            ASSERT_TRUE(game.RunUntilNewScene(before));
        }
    }
    ASSERT_TRUE(game.Runtime().RunUntil([&] { return ads.FullScreenAdShowing(); }, 60));
    EXPECT_EQ(ads.FullScreenAdFormat(), Engine::AdFormat::Interstitial);
    game.RunFrames(10);
    game.Screenshot("ads_interstitial");
    // Taken while the ad is up: the result's scene must still be there underneath, and only the
    // end of the ad may replace it.
    Engine::Scene* third = game.TopScene();
    ASSERT_TRUE(game.Runtime().RunUntil([&] { return !ads.FullScreenAdShowing(); }, 60 * 4));
    ASSERT_TRUE(game.RunUntilNewScene(third));
    EXPECT_EQ(game.Phase(), VellumcrestGamePhase::Playing);
    // Three clears take a fresh player from stage 1 to stage 4.
    EXPECT_EQ(game.RootContainer().Resolve<SDM::IObservableStageProgress>()->GetProgress(), 4);

    const std::vector<std::string> names = game.AnalyticsEventNames();
    // Has to stop the test on a shorter list, since begin() + 3 below would run past its end.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ((std::vector<std::string>(names.begin(), names.begin() + 3)),
              (std::vector<std::string>{"dl_version", "level_start", "remote_setting"}));
    EXPECT_EQ(std::count(names.begin(), names.end(), "watch_interstitial"), 1);
}

}  // namespace
