/*
 * Checks how raw pointer events turn into per-frame mouse state, and how a scripted pointer
 * produces such events on a timeline. Direct calls to the pointer methods are latched by the input
 * system and become visible once the runtime steps. Scripted tests install a script in that
 * system, run some frames and read what a small component noted in its Update. The last two tests
 * leave the runtime out and feed the script into a recording sink, with a clock they advance by
 * hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedPointer.h"

using namespace Engine;

namespace {

struct FrameState {
    bool down, held, up;
    Vector3 position;
    bool operator==(const FrameState&) const = default;
};

// The values must follow the field order of FrameState: three of them are bools, so a swap would
// still compile.
FrameState Read(const Input& in) {
    return {in.GetMouseButtonDown(0), in.GetMouseButton(0), in.GetMouseButtonUp(0), in.MousePosition()};
}

// rt has to stay declared before input, because members are initialised in order and input refers
// to a system that rt owns.
struct InputTest : ::testing::Test {
    Runtime rt{[] {
        RuntimeOptions o;
        o.echoLog = false;
        return o;
    }()};
    Input& input = rt.AddSystem(std::make_unique<Input>(rt.GetTime()));
};

TEST_F(InputTest, EventsTakeEffectAtTheNextPollAndDownUpLastOneFrame) {
    input.PointerDown({10, 20});
    EXPECT_FALSE(input.GetMouseButton(0)) << "latched only until the frame polls";
    rt.Step();
    EXPECT_EQ(Read(input), (FrameState{true, true, false, {10, 20, 0}}));
    input.PointerMove({15, 25});
    rt.Step();
    EXPECT_EQ(Read(input), (FrameState{false, true, false, {15, 25, 0}}));
    input.PointerUp({16, 26});
    rt.Step();
    EXPECT_EQ(Read(input), (FrameState{false, false, true, {16, 26, 0}}));
    rt.Step();
    EXPECT_EQ(Read(input), (FrameState{false, false, false, {16, 26, 0}})) << "the position stays where the finger left";
}

// Input has to remember that a press and a release happened, not just the latest state, or a tap
// that ends before the poll would be lost. For {0, 1} from idle, one poll gives down and up
// together with held false; for {1, 0} while held, all three are true. The stray up changes no
// button but still moves the position to (5, 5).
TEST_F(InputTest, PressAndReleaseBetweenTwoFramesReportBoth) {
    struct Case {
        const char* name;
        std::vector<int> events;  // 0 down, 1 up
        bool heldBefore;
        FrameState expected;
    };
    const Case cases[] = {
        {"tap within one frame", {0, 1}, false, {true, false, true, {5, 5, 0}}},
        {"release and press again while held", {1, 0}, true, {true, true, true, {5, 5, 0}}},
        {"two taps are still one down and one up", {0, 1, 0, 1}, false, {true, false, true, {5, 5, 0}}},
        {"a repeated down is one press", {0, 0}, false, {true, true, false, {5, 5, 0}}},
        {"an up without a press reports nothing", {1}, false, {false, false, false, {5, 5, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A runtime per case keeps a pointer left down by one case from counting as held in the
        // next.
        Runtime local{[] {
            RuntimeOptions o;
            o.echoLog = false;
            return o;
        }()};
        Input& in = local.AddSystem(std::make_unique<Input>(local.GetTime()));
        if (c.heldBefore) {
            in.PointerDown({0, 0});
            local.Step();
        }
        for (int e : c.events) e == 0 ? in.PointerDown({5, 5}) : in.PointerUp({5, 5});
        local.Step();
        EXPECT_EQ(Read(in), c.expected);
        // Without new events the two edges must clear while held keeps its value: true after
        // release and press again, false after a tap.
        local.Step();
        EXPECT_FALSE(in.GetMouseButtonDown(0));
        EXPECT_FALSE(in.GetMouseButtonUp(0));
        EXPECT_EQ(in.GetMouseButton(0), c.expected.held);
    }
}

TEST_F(InputTest, OnlyButtonZeroExists) {
    input.PointerDown({1, 1});
    rt.Step();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_FALSE(input.GetMouseButtonDown(1));
    EXPECT_FALSE(input.GetMouseButton(1));
    EXPECT_FALSE(input.GetMouseButtonUp(-1));
}

// No PointerUp is sent here: the release comes from the pause itself, and it is visible because
// stepping still polls while paused.
TEST_F(InputTest, PausingReleasesAHeldPointer) {
    input.PointerDown({3, 4});
    rt.Step();
    rt.SetApplicationPaused(true);
    rt.Step();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
    rt.SetApplicationPaused(false);
    rt.Step();
    EXPECT_FALSE(input.GetMouseButtonUp(0)) << "no second release";
}

// What the game reads every frame, the way the drawing behaviour reads it.
struct Journal final : Component {
    explicit Journal(const Input& in) : input(in) {}
    void Update() override {
        if (input.GetMouseButtonDown(0)) lines.push_back(std::to_string(GetRuntime().GetTime().FrameCount()) + " down");
        if (input.GetMouseButtonUp(0)) lines.push_back(std::to_string(GetRuntime().GetTime().FrameCount()) + " up");
        // The release frame adds no position, as held is already false by then.
        if (input.GetMouseButton(0)) positions.push_back(input.MousePosition().XY());
    }
    const Input& input;
    std::vector<std::string> lines;
    std::vector<Vector2> positions;
};

TEST_F(InputTest, ScriptedTapPressesOneFrameAndReleasesTheNext) {
    auto& journal = rt.CreateGameObject("reader").AddComponent<Journal>(input);
    ScriptedPointer& script = input.UseScript(std::make_unique<ScriptedPointer>());
    script.Wait(0.05).Tap({100, 200});
    rt.RunFrames(6);
    // Frame 1 starts the script; 0.05 s later is frame 4.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"4 down", "5 up"}));
    EXPECT_TRUE(script.Done());
}

// The press lands in frame 1, so the wait ends in frame 1 + 30 = 31, and two counted frames later
// is 33.
TEST_F(InputTest, ScriptedHoldEndsOnTheManualClockExactly) {
    auto& journal = rt.CreateGameObject("reader").AddComponent<Journal>(input);
    input.UseScript(std::make_unique<ScriptedPointer>()).Press({1, 1}).Wait(0.5).Release().WaitFrames(2).Press({2, 2});
    rt.RunFrames(40);
    // Thirty frames of 1/60 s make the half second, with no drift from the summed frame times.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"1 down", "31 up", "33 down"}));
}

// The 0.1 s drag takes six frames, so x grows by 60 / 6 = 10 and y by 30 / 6 = 5 a frame, from (0,
// 0) in frame 1 to (50, 25) in frame 6.
TEST_F(InputTest, ScriptedDragMovesLinearlyAndArrivesOnTime) {
    auto& journal = rt.CreateGameObject("reader").AddComponent<Journal>(input);
    ScriptedPointer& script = input.UseScript(std::make_unique<ScriptedPointer>());
    script.Press({0, 0}).DragTo({60, 30}, 0.1).Release();
    rt.RunFrames(8);
    // Held from the press (frame 1); the release comes in the arrival frame 7, which is not held.
    ASSERT_EQ(journal.positions.size(), 6u);
    for (std::size_t i = 0; i < journal.positions.size(); ++i) {
        EXPECT_NEAR(journal.positions[i].x, 10.0f * float(i), 1e-3f) << i;
        EXPECT_NEAR(journal.positions[i].y, 5.0f * float(i), 1e-3f) << i;
    }
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"1 down", "7 up"}));
    EXPECT_EQ(input.MousePosition(), Vector3(60, 30, 0));
}

// A segment lasts two frames, so the later points are reached in frames 3 and 5. Unlike a drag
// followed by Release, the stroke lets go one frame after arriving, so the last point is still
// seen while held.
TEST_F(InputTest, ScriptedStrokeVisitsEveryPointInTurn) {
    auto& journal = rt.CreateGameObject("reader").AddComponent<Journal>(input);
    const Vector2 points[] = {{0, 0}, {10, 0}, {10, 10}};
    ScriptedPointer& script = input.UseScript(std::make_unique<ScriptedPointer>());
    script.Stroke(points, 2.0 / 60.0);
    rt.RunFrames(7);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"1 down", "6 up"}));
    const std::vector<Vector2> expected{{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}};
    ASSERT_EQ(journal.positions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(journal.positions[i].x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(journal.positions[i].y, expected[i].y, 1e-3f) << i;
    }
    EXPECT_TRUE(script.Done());
}

// The script also runs against any sink, without a runtime's Input.
struct RecordingSink final : PointerSink {
    void PointerDown(Vector2 p) override { events.push_back("down " + Text(p)); }
    void PointerMove(Vector2 p) override { events.push_back("move " + Text(p)); }
    void PointerUp(Vector2 p) override { events.push_back("up " + Text(p)); }
    // int() cuts the fraction off, so a coordinate slightly under 60 would be written as 59.
    static std::string Text(Vector2 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }
    std::vector<std::string> events;
};

// The press runs in the first feed; three frames later MoveTo and Release run in the same feed, as
// neither takes time, and the event count goes from 1 to 3. Release has no position of its own and
// uses the last one, (4, 5).
TEST(ScriptedPointerTest, FrameWaitsCountFramesNotTime) {
    Time time;
    RecordingSink sink;
    ScriptedPointer script;
    script.Press({1, 2}).WaitFrames(3).MoveTo({4, 5}).Release();
    // Long, uneven frames: only the count matters.
    const double frames[] = {0.3, 0.01, 0.2, 0.05};
    std::vector<std::size_t> counts;
    for (double f : frames) {
        time.BeginFrame(f);
        script.Feed(time, sink);
        counts.push_back(sink.events.size());
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 1, 1, 3}));
    EXPECT_EQ(sink.events, (std::vector<std::string>{"down 1,2", "move 4,5", "up 4,5"}));
    EXPECT_TRUE(script.Done());
}

TEST(ScriptedPointerTest, ALateFrameCatchesUpWithoutShiftingLaterSteps) {
    Time time;
    RecordingSink sink;
    ScriptedPointer script;
    script.Press({0, 0}).DragTo({100, 0}, 0.5).Wait(0.5).Release();
    time.BeginFrame(0.1);
    script.Feed(time, sink);  // t 0.1: the timeline starts
    time.BeginFrame(0.3);     // capped stall, t 0.4: 0.3 s into the drag
    script.Feed(time, sink);
    EXPECT_EQ(sink.events.back(), "move 60,0");
    time.BeginFrame(0.3);  // t 0.7: arrived at 0.6
    script.Feed(time, sink);
    EXPECT_EQ(sink.events.back(), "move 100,0");
    time.BeginFrame(0.3);  // t 1.0: the wait ends at 1.1, counted from the arrival, not from this frame
    script.Feed(time, sink);
    EXPECT_EQ(sink.events.back(), "move 100,0");
    time.BeginFrame(0.1);  // t 1.1
    script.Feed(time, sink);
    EXPECT_EQ(sink.events.back(), "up 100,0");
}

}  // namespace
