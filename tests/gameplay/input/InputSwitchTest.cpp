// The per-phase input switch and the widget test, in a real game scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedPointer.h"
#include "gameplay/drawline/DrawLineDomain.h"
#include "gameplay/input/EngineUiHitTest.h"
#include "gameplay/input/InputUtil.h"
#include "gameplay/input/PlayingInputBehaviour.h"
#include "gameplay/input/VellumcrestInputDomain.h"
#include "gameplay/input/WaitStartInputBehaviour.h"
#include "gameplay/stage/StageDomain.h"
#include "tests/support/StageHarness.h"

namespace {

using Testing::StageHarness;
using VCT::Definition::VellumcrestGamePhase;
using namespace VCT::Domain;

TEST(InputSwitchTest, EachPhaseGetsItsBehaviourAndTheOthersNone) {
    StageHarness h(Testing::WithGameplayTestAssets());
    h.LoadStage("Stages/stage9001");
    auto input = h.SceneContainer().Resolve<VellumcrestInputDomain>();
    // Casting the numbers 10 to 0 visits the phases without naming each one, and the trace puts
    // the phase's name into any failure.
    for (int p = 10; p >= 0; --p) {
        const auto phase = static_cast<VellumcrestGamePhase>(p);
        SCOPED_TRACE(std::string(VCT::Definition::ToString(phase)));
        h.SetPhase(phase);
        const IInputBehaviour* behaviour = input->CurrentBehaviour();
        // A dynamic_cast of a null pointer gives null, so these checks also hold in phases that
        // have no behaviour. Together the three allow just one outcome for each phase.
        EXPECT_EQ(dynamic_cast<const WaitStartInputBehaviour*>(behaviour) != nullptr, phase == VellumcrestGamePhase::WaitStart);
        EXPECT_EQ(dynamic_cast<const PlayingInputBehaviour*>(behaviour) != nullptr, phase == VellumcrestGamePhase::Playing);
        EXPECT_EQ(behaviour == nullptr, phase != VellumcrestGamePhase::WaitStart && phase != VellumcrestGamePhase::Playing);
    }
}

// A stroke open when the phase leaves Playing stays open; it is finished only if the phase comes
// back before the finger lifts.
TEST(InputSwitchTest, AStrokeOpenWhenPlayStopsIsNotFinishedByTheRelease) {
    StageHarness h(Testing::WithGameplayTestAssets());
    h.LoadStage("Stages/stage9001");
    h.SetPhase(VellumcrestGamePhase::Playing);
    auto script = std::make_unique<Engine::ScriptedPointer>();
    // The drag lasts 0.2 s and the run below only 0.1 s, so the phase changes in mid-drag, with
    // the finger still down and the release yet to come.
    script->Press(h.WorldToScreen({-2, 3})).DragTo(h.WorldToScreen({-1, 3}), 0.2).WaitFrames(2).Release();
    // Ownership of the script moves to the input. The returned reference is kept to ask when the
    // script is done.
    Engine::ScriptedPointer& pointer = h.Input().UseScript(std::move(script));
    h.RunSeconds(0.1);
    ASSERT_TRUE(h.DrawLine().IsDrawing());
    h.SetPhase(VellumcrestGamePhase::Settings);
    ASSERT_TRUE(h.RunUntil([&] { return pointer.Done(); }, 1.0));
    // One more frame after the script's end, so that the release has been through the input
    // handling before the stroke is checked.
    h.RunFrames(1);
    EXPECT_TRUE(h.DrawLine().IsDrawing());
    // Finishing the first stroke starts the simulation, so a simulation still at rest confirms
    // that the release was not taken as the end of the stroke.
    EXPECT_FALSE(h.Stage().SimulationStarted());
}

// Of the six frames only the first counts. The held frames after it are no new press, and the
// second press is new but lands at (50, 50), inside the widget that spans (0, 0) to (100, 100).
TEST(InputUtilTest, OnlyTheFrameOfThePressOffAWidgetCounts) {
    Engine::Runtime rt;
    auto& input = rt.AddSystem(std::make_unique<Engine::Input>(rt.GetTime()));
    Testing::FakeUiHitTest ui;
    ui.AddWidget({0, 0}, {100, 100});
    auto script = std::make_unique<Engine::ScriptedPointer>();
    script->Press({200, 200}).WaitFrames(2).Release().WaitFrames(1).Press({50, 50}).WaitFrames(1).Release();
    input.UseScript(std::move(script));

    std::vector<bool> seen;
    for (int i = 0; i < 6; ++i) {
        rt.Step();
        // Asked once after each step, because the answer belongs to the current frame and is gone
        // in the next.
        seen.push_back(Common::InputUtil::HasUserInputWithoutTouchingUI(input, ui));
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_TRUE(Common::InputUtil::UiExistsAtTouchPosition(input, ui)) << "the pointer rests on the widget";
    EXPECT_FALSE(Common::InputUtil::UiExistsAtTouchPosition(input, Common::EngineUiHitTest(rt)))
        << "no event system, no widget";
}

}  // namespace
