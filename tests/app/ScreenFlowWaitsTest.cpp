// The screen flow's timed steps end with their scene: a scene left during the 2 s before its result
// never has its result shown afterwards, and a scene that does not open on the title hides its
// settings button from its first frame.
#include <gtest/gtest.h>

#include <memory>

#include "contracts/Contracts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/GameHarness.h"

namespace {

using Testing::GameHarness;
using VCT::Definition::VellumcrestGamePhase;

const std::vector<Engine::Vector2> Stage1Arch = {{-0.75f, -2.45f}, {-0.75f, -1.2f}, {0.75f, -1.2f}, {0.75f, -2.45f}};

TEST(ScreenFlowWaits, AResultDueAfterTheSceneWasLeftIsNeverShown) {
    GameHarness game;
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
    game.TapWorld({0, 1});
    game.DrawStroke(Stage1Arch);
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::GameClear, 15));
    // Kept alive past the scene on purpose: only the flow's own wait could still set it.
    auto oldPhase = game.SceneContainer()->Resolve<GPM::IGamePhasePresenter>();
    Engine::Scene* cleared = game.TopScene();
    game.SceneContainer()->Resolve<VCT::Domain::IVellumcrestScreen>()->GoToTitle();
    ASSERT_TRUE(game.RunUntilNewScene(cleared));
    game.RunSeconds(3);
    EXPECT_EQ(oldPhase->Phase<VellumcrestGamePhase>(), VellumcrestGamePhase::Retry);
    EXPECT_EQ(game.Phase(), VellumcrestGamePhase::WaitStart);
}

TEST(ScreenFlowWaits, ASceneThatStartsInPlayHidesTheSettingsButtonAtOnce) {
    GameHarness game;
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
    game.TapWorld({0, 1});
    Engine::Scene* first = game.TopScene();
    game.SceneContainer()->Resolve<VCT::Domain::IVellumcrestScreen>()->Retry();
    ASSERT_TRUE(game.Runtime().RunUntil([&] { return game.TopScene() != first && game.TopScene(); }, 120));
    game.RunFrames(1);
    ASSERT_EQ(game.Phase(), VellumcrestGamePhase::Playing);
    auto* group = game.Find("SettingButton")->GetComponent<Engine::CanvasGroup>();
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->Interactable());
}

}  // namespace
