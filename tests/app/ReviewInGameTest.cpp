// The store review in the running game: the clear of stage 30 arms a request that the next game
// scene consumes, once; the clear of stage 31 arms none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/Contracts.h"
#include "engine/di/Container.h"
#include "engine/review/StoreReview.h"
#include "services/review/RequestReviewService.h"
#include "tests/support/GameHarness.h"
#include "tests/support/StageAnswers.h"

namespace {

using Testing::GameHarness;
using VCT::Definition::VellumcrestGamePhase;
using Calls = std::vector<std::string>;

TEST(ReviewInGame, TheSceneAfterStageThirtyAsksTheStoreOnce) {
    GameHarness game;
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
    auto store = game.RootContainer().Resolve<Engine::StoreReview>();
    store->SetRecording(true);
    auto review = game.RootContainer().Resolve<::Service::RequestReviewService>();
    // Stage 1 is on screen; the progress says it is the thirtieth.
    game.RootContainer().Resolve<SDM::IStageProgressController>()->OverwriteStageProgressForDebug(30);

    game.TapWorld({0, 1});
    game.RunSeconds(0.5);
    game.DrawStroke(Testing::BuiltInStageAnswers().front().goodStrokes.front());
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::GameClear, 15));
    EXPECT_TRUE(review->RequestReviewFlag());
    EXPECT_TRUE(store->Calls().empty()) << "the clear itself asks nothing";

    // A tenth stage offers a skin before the result; declining it leads on.
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::RewardAdsCharacter, 10));
    game.RunSeconds(3.6);
    ASSERT_TRUE(game.TapWidget("NoThanksButton"));
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::ShowResult, 2));
    game.RunSeconds(0.6);
    Engine::Scene* before = game.TopScene();
    ASSERT_TRUE(game.TapWidget("NextButton"));
    ASSERT_TRUE(game.RunUntilNewScene(before));
    game.RunFrames(5);
    EXPECT_FALSE(review->RequestReviewFlag());
    EXPECT_EQ(store->Calls(), (Calls{"RequestReviewFlow 1", "LaunchReviewFlow 1"}));
}

}  // namespace
