// Hazards in a real game scene, judged by the real clear judge: the stage clears only once every
// hazard has finished and the cannon's shell has come to rest, and a hazard destroyed before it
// finishes does not hold up the clear.
#include <algorithm>

#include <gtest/gtest.h>

#include "contracts/gameplay/IRigidbodyHolder.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/stage/StageDomain.h"
#include "tests/support/StageHarness.h"

namespace {

using Testing::StageHarness;
using VCT::Definition::VellumcrestGamePhase;

class StageHazards : public ::testing::Test {
protected:
    StageHazards() : h([] {
          Testing::StageHarnessOptions options;
          options.extraAssetRoots = {StageHarness::SourcePath("tests/gameplay/emitter/assets")};
          return options;
      }()) {}

    // The first stroke: a tap in open air. Answers its time.
    double FirstStroke() {
        h.SetPhase(VellumcrestGamePhase::Playing);
        h.Tap({2.2f, 4.5f});
        EXPECT_TRUE(h.Stage().SimulationStarted());
        return h.Now();
    }
    Engine::GameObject* Find(std::string_view name) const {
        for (auto* object : const_cast<StageHarness&>(h).Runtime().AllObjects())
            if (object->Name() == name) return object;
        return nullptr;
    }

    StageHarness h;
};

TEST_F(StageHazards, ClearWaitsForEveryHazardAndForTheShellToComeToRest) {
    ASSERT_NE(h.LoadStage("Stages/stage9100"), nullptr);
    const double start = FirstStroke();

    double fired = -1, lastFast = -1;
    Engine::Rigidbody2D* shell = nullptr;
    const bool cleared = h.RunUntil([&] {
        if (!shell)
            if (auto* object = Find("Shell")) {
                shell = object->GetComponent<Engine::Rigidbody2D>();
                fired = h.Now();
            }
        if (shell && shell->Velocity().Magnitude() > 1.0f) lastFast = h.Now();
        return h.Screen().GameClearCalls() > 0;
    }, 20);
    ASSERT_TRUE(cleared);
    ASSERT_NE(shell, nullptr);
    EXPECT_NEAR(fired - start, 1.5, 2.0 / 60);
    // The shell is watched like a stage body.
    const auto bodies = h.SceneContainer().Resolve<VCT::Domain::IRigidbodyHolder>()->Rigidbodies();
    EXPECT_NE(std::find(bodies.begin(), bodies.end(), Engine::Ref<Engine::Rigidbody2D>(shell)), bodies.end());
    ASSERT_GT(lastFast, fired);
    EXPECT_GE(h.Screen().LastGameClearTime() - lastFast, 1.0 - 2.0 / 60);
    EXPECT_EQ(h.Phase(), VellumcrestGamePhase::GameClear);
}

TEST_F(StageHazards, AHazardDestroyedBeforeItFinishesDoesNotHoldUpTheClear) {
    ASSERT_NE(h.LoadStage("Stages/stage9101"), nullptr);
    FirstStroke();
    h.RunSeconds(5);  // a dynamite with a long fuse keeps the stage open
    EXPECT_EQ(h.Screen().GameClearCalls(), 0);

    Engine::GameObject* dynamite = Find("Dynamite");
    ASSERT_NE(dynamite, nullptr);
    h.Runtime().Destroy(*dynamite);
    const double destroyed = h.Now();
    ASSERT_TRUE(h.RunUntil([&] { return h.Screen().GameClearCalls() > 0; }, 3));
    EXPECT_EQ(h.Phase(), VellumcrestGamePhase::GameClear);
    // Everything else has long been at rest: the second of rest starts once the dynamite is gone.
    EXPECT_GE(h.Now() - destroyed, 1.0 - 1.0 / 60);
    EXPECT_LE(h.Now() - destroyed, 1.0 + 3.0 / 60);
}

}  // namespace
