/*
 * Checks the easing curves on their own, then plays tweens through a frame driver and looks at the
 * values they write, their completion calls and their handles. A tween gets a getter, a setter, an
 * end value and a duration; it changes its target only while frames are stepped, so the tests
 * alternate between stepping and checking. Sixty steps make one second, which turns durations into
 * frame counts: 0.5 s is 30 steps. The fixture's driver holds the clock and the tween manager, and
 * its single float is the usual target.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "tests/support/FrameDriver.h"

using namespace Engine;
using namespace Engine::Tween;

namespace {

// One curve and its value at progress 0.5. That midpoint tells in, out and overshooting curves
// apart, which the shared ends 0 and 1 cannot do.
struct EaseCase {
    Ease ease;
    const char* name;
    float atHalf;
};

class Easing : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Easing, StartsAtZeroEndsAtOneAndBendsAsNamed) {
    const auto& c = GetParam();
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 0), 0);
    // The end has a small tolerance because curves built on sines or cubes may round, while the
    // tweens below must still land exactly on their end value.
    EXPECT_NEAR(Evaluate(c.ease, 1), 1, 1e-6);
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-4);
    // Out of range progress is held at the ends.
    EXPECT_FLOAT_EQ(Evaluate(c.ease, -1), Evaluate(c.ease, 0));
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 2), Evaluate(c.ease, 1));
}

// The quadratic midpoints are easy to derive: InQuad gives 0.5 * 0.5 = 0.25 and OutQuad mirrors
// it, 1 - 0.25 = 0.75. OutBack is already above 1 at half way because it overshoots before
// settling. The name also becomes part of the test's name, so it must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(All, Easing,
                         ::testing::Values(EaseCase{Ease::Linear, "Linear", 0.5f}, EaseCase{Ease::InQuad, "InQuad", 0.25f},
                                           EaseCase{Ease::OutQuad, "OutQuad", 0.75f},
                                           EaseCase{Ease::InOutQuad, "InOutQuad", 0.5f},
                                           EaseCase{Ease::InSine, "InSine", 1 - std::sqrt(0.5f)},
                                           EaseCase{Ease::OutSine, "OutSine", std::sqrt(0.5f)},
                                           EaseCase{Ease::InOutSine, "InOutSine", 0.5f},
                                           EaseCase{Ease::OutBack, "OutBack", 1.0876975f},
                                           EaseCase{Ease::OutBounce, "OutBounce", 0.765625f}),
                         [](const auto& info) { return std::string(info.param.name); });

class TweenTest : public ::testing::Test {
protected:
    Testing::FrameDriver f;
    float value = 0;
    // The lambdas capture the fixture, so the tween reads and writes the current value on later
    // frames. The returned handle can be chained to set options before the first step.
    TweenHandle ToValue(float end, float duration) {
        return f.tweens.To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

TEST_F(TweenTest, ReachesTheExactEndValueAndCompletesOnce) {
    // A start other than zero shows that the range is interpolated: after 15 of 30 frames the
    // value is 1 + (3 - 1) * 0.5 = 2.
    value = 1;
    int completions = 0;
    auto h = ToValue(3, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    f.Steps(15);
    EXPECT_NEAR(value, 2, 1e-4);
    f.Steps(15);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(h.IsActive());
    // Further frames would expose a finished tween that still sits in the manager and completes
    // again.
    f.Steps(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(f.tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    ToValue(1, 1);
    f.Steps(30);
    EXPECT_NEAR(value, 0.75f, 1e-3);
}

// Plays a quarter-second tween for its full 15 frames and returns the final value. The lambdas
// refer to the local v, so the tween has to be over before the function returns; a longer duration
// needs more steps here.
template <class V>
V TweenToEnd(Testing::FrameDriver& f, V start, V end) {
    V v = start;
    f.tweens.To([&] { return v; }, [&](V x) { v = x; }, end, 0.25f);
    f.Steps(15);
    return v;
}

TEST_F(TweenTest, EveryValueTypeEndsExactlyOnItsEndValue) {
    EXPECT_EQ(TweenToEnd(f, Vector2{0, 0}, Vector2{1, -2}), (Vector2{1, -2}));
    EXPECT_EQ(TweenToEnd(f, Vector3{0, 0, 0}, Vector3{1, 2, 3}), (Vector3{1, 2, 3}));
    EXPECT_EQ(TweenToEnd(f, Color::Clear(), Color{0.2f, 0.4f, 0.6f, 1}), (Color{0.2f, 0.4f, 0.6f, 1}));
    Quaternion end = Quaternion::Euler(0, 0, 90);
    EXPECT_EQ(TweenToEnd(f, Quaternion::Identity(), end), end);
}

TEST_F(TweenTest, RotationTurnsTheShortWayRound) {
    Quaternion q = Quaternion::Identity();
    f.tweens.To([&] { return q; }, [&](Quaternion x) { q = x; }, Quaternion::Euler(0, 0, 350), 1).SetEase(Ease::Linear);
    f.Steps(30);
    // Half way is -5 degrees (355), not 175.
    EXPECT_NEAR(q.EulerAngles().z, 355, 0.05);
}

// With a delay of 15 frames, the first 10 steps must not write. The next 5 use up the delay and 15
// more play half the tween, from 5 to 10, giving 7.5. A start read at creation would have been 0
// and given 5.
TEST_F(TweenTest, DelayHoldsTheValueAndTheStartIsReadWhenPlayBegins) {
    value = 0;
    ToValue(10, 0.5f).SetDelay(0.25f).SetEase(Ease::Linear);
    f.Steps(10);
    EXPECT_EQ(value, 0);
    value = 5;  // moved by something else during the delay
    f.Steps(5 + 15);
    EXPECT_NEAR(value, 7.5f, 1e-3);
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float atOneAndAQuarter;  // value 1.25 loops in (1 s per loop, 0 to 1)
    float atEnd;
};

// Takes the driver and value from the tween fixture and adds the parameter to it, so the loop
// cases can use ToValue.
class Loops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, RepeatFromTheStartOrComeBack) {
    const auto& c = GetParam();
    ToValue(1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    // 75 steps are 1.25 s. Restart is then a quarter into its second pass at 0.25, while Yoyo is a
    // quarter of the way back at 0.75. The 150 steps that follow reach 3.75 s, past the longest
    // case of three loops. An even number of Yoyo passes ends at the start value, an odd number at
    // the end value.
    f.Steps(75);
    EXPECT_NEAR(value, c.atOneAndAQuarter, 1e-3);
    f.Steps(150);
    EXPECT_EQ(value, c.atEnd);
    EXPECT_EQ(f.tweens.ActiveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Loops,
                         ::testing::Values(LoopCase{"Restart", 2, LoopType::Restart, 0.25f, 1},
                                           LoopCase{"YoyoEven", 2, LoopType::Yoyo, 0.75f, 0},
                                           LoopCase{"YoyoOdd", 3, LoopType::Yoyo, 0.75f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, InfiniteLoopsRunUntilKilled) {
    // A loop count of -1 means no end: 600 steps are 10 s, or 100 passes of 0.1 s.
    auto h = ToValue(1, 0.1f).SetLoops(-1, LoopType::Yoyo);
    f.Steps(600);
    EXPECT_TRUE(h.IsActive());
    h.Kill();
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillCompleteJumpsToTheEnd) {
    int completions = 0;
    auto stopped = ToValue(1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    f.Steps(30);
    stopped.Kill();
    f.Steps(60);
    EXPECT_NEAR(value, 0.5f, 1e-3);
    EXPECT_EQ(completions, 0);

    // This tween starts from the 0.5 the killed one left behind. Kill(true) writes the end value
    // and calls the completion callback at once, without another step.
    auto completed = ToValue(4, 1).OnComplete([&] { ++completions; });
    f.Steps(10);
    completed.Kill(true);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(completions, 1);
    completed.Kill(true);  // already over
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LinkedTweenDiesSilentlyWithItsOwner) {
    auto owner = std::make_unique<Lifetime>();
    int writesAfterDeath = 0, completions = 0;
    bool dead = false;
    // The setter counts a write only once dead is set, so the writes of the first 10 frames don't
    // matter. No frame runs between the owner's destruction and the flag, and the 120 frames after
    // it would cover the whole duration.
    f.tweens
        .To([] { return 0.0f; }, [&](float) { writesAfterDeath += dead ? 1 : 0; }, 1.0f, 1)
        .SetLink(owner->Token())
        .OnComplete([&] { ++completions; });
    f.Steps(10);
    owner.reset();
    dead = true;
    f.Steps(120);
    EXPECT_EQ(writesAfterDeath, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(f.tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, RealTimeTweensPlayAtTimeScaleZero) {
    float scaled = 0;
    f.tweens.To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
    ToValue(1, 0.5f).SetUpdate(TimeKind::Real);
    // The scale drops to zero after both tweens exist, so the update kind alone decides which one
    // moves.
    f.time.SetTimeScale(0);
    f.Steps(30);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(scaled, 0);
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthFadesAndComesBackToRest) {
    const Vector3 rest{2, 3, 5};
    Vector3 p = rest;
    f.tweens.Shake([&] { return p; }, [&](Vector3 v) { p = v; }, 1.0f, 0.5f);
    float earlyPeak = 0, latePeak = 0;  // largest offset in the first third, in the rest
    for (int i = 0; i < 60; ++i) {
        f.Step();
        float offset = (p - rest).Magnitude();
        EXPECT_LE(offset, 0.5f + 1e-4f);
        EXPECT_EQ(p.z, rest.z);  // a float strength leaves the draw order alone
        float& peak = i < 20 ? earlyPeak : latePeak;
        peak = std::max(peak, offset);
    }
    float early = earlyPeak, late = latePeak;
    // The lower bound keeps the test from passing on a shake that hardly moves, since the other
    // checks would accept an offset of zero.
    EXPECT_GT(early, 0.2f);
    EXPECT_LT(late, early);
    EXPECT_EQ(p, rest);
}

TEST_F(TweenTest, ShutdownKillsEverythingAndRefusesNewTweens) {
    auto h = ToValue(1, 1);
    EXPECT_TRUE(f.tweens.IsAlive());
    f.tweens.Shutdown();
    EXPECT_FALSE(f.tweens.IsAlive());
    EXPECT_FALSE(h.IsActive());
    // A refused tween still yields a handle that can be queried. The value stays 0, so shutdown
    // neither jumps the first tween to its end nor lets the second one play.
    auto late = ToValue(5, 0.1f);
    f.Steps(20);
    EXPECT_FALSE(late.IsActive());
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, HandleOutlivingItsManagerIsHarmless) {
    TweenHandle h;
    {
        Time time;
        // Declared after the clock it refers to, so it is destroyed first. The handle lives
        // outside the block and must notice that its manager is gone, even when options are
        // chained onto it.
        TweenManager tweens(time);
        h = tweens.To([] { return 0.0f; }, [](float) {}, 1.0f, 1);
    }
    EXPECT_FALSE(h.IsActive());
    h.SetEase(Ease::Linear).Kill(true);
}

}  // namespace
