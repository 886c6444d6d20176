// The vibration tick of the stroke being drawn, against the real drawing code: only the points the
// drawing accepts tick.
#include <gtest/gtest.h>

#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "gameplay/drawline/DrawLineDomain.h"
#include "tests/support/StageHarness.h"

namespace {

TEST(StrokeHaptic, EveryAcceptedStrokePointTicksAndRefusedOnesDoNot) {
    Testing::StageHarnessOptions options;
    options.extraAssetRoots = {Testing::StageHarness::SourcePath("tests/gameplay/player/assets")};
    Testing::StageHarness h(options);
    ASSERT_TRUE(h.LoadStage("Stages/stage9101"));  // its ground's top is at y = -3
    auto feedback = Engine::Template::Parse(R"({ "name": "Feedback", "components": [ { "type": "HapTicPresenter" } ] })",
                                            "Tests/feedback", h.Log());
    ASSERT_TRUE(Engine::Instantiate(h.Runtime(), *feedback, {.container = &h.SceneContainer(), .scene = h.GameScene()}));
    h.Tap({2, 3});

    auto& line = h.DrawLine();
    line.StartDrawing({0, 0, 0});
    line.Drawing({0.5f, 0, 0});       // accepted
    line.Drawing({0.505f, 0, 0});     // too close to the last point
    line.Drawing({1, 0, 0});          // accepted
    line.Drawing({1, -3.4f, 0});      // through the ground: blocked, the stroke is cut off
    line.Drawing({1.5f, 0, 0});       // too far from where it was cut off
    line.Drawing({1.1f, 0.1f, 0});    // back near it: accepted
    line.FinishDrawing();
    EXPECT_EQ(h.Haptic().impactMedium, 3);
    EXPECT_EQ(h.Haptic().Total(), 3);
}

}  // namespace
