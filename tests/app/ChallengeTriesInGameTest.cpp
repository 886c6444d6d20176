// A challenge stage in the running game: the alert of an uncleared stage shows, every fail uses a
// try, and once the three tries are gone the reloaded scene offers the retry-or-give-up panel instead
// of the retry button (without the panel a player would be left with only the way home).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/Contracts.h"
#include "engine/core/Scene.h"
#include "tests/support/GameHarness.h"

namespace {

using Testing::GameHarness;
using VCT::Definition::VellumcrestGamePhase;

// Challenge stage 1: a dash away from the character, so the rain and the fountain fail it.
const std::vector<Engine::Vector2> UselessDash = {{1.6f, -2.0f}, {2.4f, -2.0f}};

bool RunUntilTopScene(GameHarness& game, std::string_view name, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        if (game.TopScene() && game.TopScene()->Name() == name && game.TopScene()->IsLoaded()) return true;
        game.RunFrames(1);
    }
    return false;
}

TEST(ChallengeTriesInGame, ThreeFailsOfAChallengeStageBringTheRetryPanel) {
    GameHarness game;
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
    game.RunSeconds(1.5);  // the rewarded ad loads: an uncleared challenge stage needs one to start
    ASSERT_TRUE(game.TapWidget("ChallengeStageButton"));
    ASSERT_TRUE(RunUntilTopScene(game, "ChallengeStageMenu", 4));
    game.RunSeconds(0.5);
    ASSERT_TRUE(game.TapWidget("PlayButton")) << "challenge stage 1's play button";
    game.RunSeconds(1.5);  // the rewarded ad that starts it
    ASSERT_TRUE(RunUntilTopScene(game, "GameScene", 10));
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::Playing, 5));
    EXPECT_NE(game.Find("ChallengeStageAlert"), nullptr) << "the alert of an uncleared challenge stage";

    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        const Engine::Scene* before = game.TopScene();
        game.RunSeconds(0.5);
        game.DrawStroke(UselessDash);
        ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::GameOver, 20));
        ASSERT_TRUE(game.RunUntilNewScene(before, 15)) << "the fail reloads the stage";
        game.RunSeconds(1);
    }
    EXPECT_TRUE(game.Shown("ChallengeStageRetryPanel")) << "the tries are used up";
}

}  // namespace
