/*
 * Checks keyframe curves and clip timing by themselves, then plays clips through an Animation
 * component on a small Spring/Coil/Lamp hierarchy. The fixture cases add their clips first,
 * activate the root, run frames and read back what the curves wrote to transforms, active flags
 * and registered properties. Frames last 1/60 second, so RunFrames(30) stands for half a second of
 * clip time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Runtime.h"
#include "tests/engine/animation/AnimationRig.h"

using namespace Engine;

namespace {

TEST(AnimationCurveTest, InterpolatesLinearlyAndHoldsTheEnds) {
    // Between keys the value is interpolated: at 2.5 the ramp is halfway from 10 to 4, giving 7.
    // Before the first key and after the last, the nearest key's value holds.
    AnimationCurve ramp{"", "x", {{0, 0}, {1, 10}, {2, 10}, {3, 4}}};
    // Two keys at the same time make a jump. Just before 0.5 the value is still 1; at exactly 0.5
    // the later key wins and gives 0.
    AnimationCurve step{"", "x", {{0, 1}, {0.5f, 1}, {0.5f, 0}}};
    struct Case {
        const AnimationCurve* curve;
        float time, value;
    };
    const Case cases[] = {
        {&ramp, -1, 0},  {&ramp, 0, 0},    {&ramp, 0.25f, 2.5f}, {&ramp, 1, 10}, {&ramp, 1.5f, 10},
        {&ramp, 2.5f, 7}, {&ramp, 3, 4},   {&ramp, 9, 4},        {&step, 0.49f, 1}, {&step, 0.5f, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-5f) << "at " << c.time;
    // A curve without keys reads as 0, and a single key holds its value at every time.
    EXPECT_FLOAT_EQ((AnimationCurve{"", "x", {}}).Evaluate(3), 0);
    EXPECT_FLOAT_EQ((AnimationCurve{"", "x", {{2, 5}}}).Evaluate(0), 5);

    AnimationClip shuffled{"c", 0, false, {{"", "x", {{2, 20}, {0, 0}, {1, 10}}}}};
    // Prepare puts the keys in time order, so 1.5 falls between (1, 10) and (2, 20) and gives 15.
    shuffled.Prepare();
    EXPECT_FLOAT_EQ(shuffled.curves[0].Evaluate(1.5f), 15);
    EXPECT_FLOAT_EQ(shuffled.Length(), 2) << "without a length, the last key ends the clip";
}

TEST(AnimationCurveTest, SampleTimeWrapsALoopAndHoldsTheEndOtherwise) {
    AnimationClip once{"once", 2, false, {}};
    AnimationClip loop{"loop", 2, true, {}};
    EXPECT_FLOAT_EQ(once.SampleTime(1.5f), 1.5f);
    EXPECT_FLOAT_EQ(once.SampleTime(5), 2);
    EXPECT_TRUE(once.Finished(2));
    // Five seconds into a loop of two: two full rounds are dropped and 1 remains. The clip that
    // does not loop stays at 2 instead and counts as finished on reaching it.
    EXPECT_FLOAT_EQ(loop.SampleTime(5), 1);
    EXPECT_FALSE(loop.Finished(100));
}

// A stand-in for a renderer: the animation module knows nothing of it but its bindings.
struct Paint final : Component {
    Color color = Color::White();
};

// Members are built in the order written, and each needs the ones above it. The objects are
// created deferred, so a test can add clips and components before Activate.
struct ClipTest : AnimationTests::AnimationRig {
    GameObject& root = rt.CreateGameObjectDeferred("Spring");
    GameObject& coil = Child(root, "Coil");
    GameObject& lamp = Child(coil, "Lamp");
    Animation& animation = root.AddComponent<Animation>();
};

TEST_F(ClipTest, EulerAnglesOfOneObjectAreWrittenTogether) {
    // Written one at a time, each axis would re-read the rotation the others had just set, and past
    // 90 degrees of x that reads back as another triple (x 60 instead of 120, y and z turned by 180).
    animation.AddClip({"turn", 1, false,
                       {{"Coil", "localEulerAngles.y", {{0, 0}, {1, 100}}},
                        {"Coil", "localEulerAngles.x", {{0, 0}, {1, 240}}},
                        {"Coil", "localEulerAngles.z", {{0, 0}, {1, 140}}}}});
    rt.Activate(root);
    rt.RunFrames(30);
    // Halfway through, the curves give x 120, y 50 and z 70. Rotations are compared by the angle
    // between them because several Euler triples describe the same rotation.
    EXPECT_LT(Quaternion::Angle(coil.GetTransform().LocalRotation(), Quaternion::Euler(120, 50, 70)), 0.05f);
}

TEST_F(ClipTest, ActiveAndRegisteredPropertiesAreDriven) {
    std::vector<std::pair<std::string, float>> glow;
    system.Bindings().Register("Lamp.glow", [&](GameObject& g, float v) { glow.emplace_back(g.Name(), v); });
    // Registers a colour once and lets curves drive single channels through a suffix such as ".a".
    // The reader returns nothing for an object without Paint; the writer relies on that, since it
    // dereferences the component unchecked.
    system.Bindings().RegisterColor(
        "Paint.color",
        [](GameObject& g) -> std::optional<Color> {
            if (auto* p = g.GetComponent<Paint>()) return p->color;
            return std::nullopt;
        },
        [](GameObject& g, Color c) { g.GetComponent<Paint>()->color = c; });
    EXPECT_FALSE(system.Bindings().Register("localPosition.x", [](GameObject&, float) {})) << "built-ins stay built in";
    Paint& paint = lamp.AddComponent<Paint>();
    animation.AddClip({"blink", 1, false,
                       {{"Coil/Lamp", "active", {{0, 1}, {0.5f, 1}, {0.5f, 0}}},
                        {"Coil/Lamp", "Lamp.glow", {{0, 0}, {1, 2}}},
                        {"Coil/Lamp", "Paint.color.a", {{0, 1}, {1, 0}}},
                        {"Coil", "Paint.color.r", {{0, 0}, {1, 0}}}}});  // Coil has no Paint: skipped
    rt.Activate(root);
    // At 0.25 seconds the glow is a quarter of the way to 2, alpha has dropped to 0.75, and the
    // active curve has not reached its jump at 0.5.
    rt.RunFrames(15);
    EXPECT_TRUE(lamp.ActiveSelf());
    ASSERT_FALSE(glow.empty());
    EXPECT_EQ(glow.back().first, "Lamp");
    EXPECT_NEAR(glow.back().second, 0.5f, 1e-4f);
    EXPECT_NEAR(paint.color.a, 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(paint.color.g, 1) << "the other channels are kept";
    rt.RunFrames(30);
    EXPECT_FALSE(lamp.ActiveSelf());
    EXPECT_NEAR(glow.back().second, 1.5f, 1e-4f) << "an inactive target still takes its values";
}

TEST_F(ClipTest, CurvesOnMissingChildrenOrUnknownPropertiesAreReportedOnceAndSkipped) {
    animation.AddClip({"bad", 1, true,
                       {{"Coil/Bulb", "localPosition.x", {{0, 0}, {1, 1}}},
                        {"Coil", "localPosition.w", {{0, 0}, {1, 1}}},
                        {"Coil", "localPosition.y", {{0, 0}, {1, 1}}}}});
    rt.Activate(root);
    // The loop is one second long, so 90 frames pass its end once and stop at 0.5. The counts of 1
    // below show that neither further frames nor a new round repeats a report.
    rt.RunFrames(90);
    EXPECT_EQ(rt.GetLog().Count("Animation on 'Spring': clip 'bad' animates 'Coil/Bulb', which is not a child"), 1);
    EXPECT_EQ(rt.GetLog().Count("clip 'bad' animates the unknown property 'localPosition.w'"), 1);
    EXPECT_NEAR(coil.GetTransform().LocalPosition().y, 0.5f, 1e-3f) << "the good curve still plays";
}

TEST_F(ClipTest, LegacyAnimationPlaysNamedClipsToTheirEnd) {
    animation.AddClip({"bounce", 0.5f, false, {{"Coil", "localScale.y", {{0, 1}, {0.25f, 0.5f}, {0.5f, 1.5f}}}}});
    animation.AddClip({"wobble", 0.2f, true, {{"Coil", "localPosition.x", {{0, 0}, {0.2f, 1}}}}});
    // Set before Activate; otherwise the default clip would start by itself.
    animation.SetPlayAutomatically(false);
    rt.Activate(root);
    rt.RunFrames(5);
    EXPECT_FALSE(animation.IsPlaying());

    EXPECT_TRUE(animation.Play());  // the first clip added is the default
    EXPECT_TRUE(animation.IsPlaying("bounce"));
    rt.RunFrames(15);
    EXPECT_NEAR(coil.GetTransform().LocalScale().y, 0.5f, 1e-3f);
    // This makes 29 frames, one short of the clip's half second. The single step that follows
    // reaches the end.
    rt.RunFrames(14);
    EXPECT_TRUE(animation.IsPlaying());
    rt.Step();
    EXPECT_FALSE(animation.IsPlaying()) << "a clip that does not loop ends with its last key";
    EXPECT_NEAR(coil.GetTransform().LocalScale().y, 1.5f, 1e-3f);

    EXPECT_TRUE(animation.Play("wobble"));
    EXPECT_FALSE(animation.IsPlaying("bounce"));
    // Ten full rounds of a 0.2 second loop, and it is still playing.
    rt.RunFrames(120);
    EXPECT_TRUE(animation.IsPlaying("wobble"));
    animation.Stop();
    const float x = coil.GetTransform().LocalPosition().x;
    rt.RunFrames(3);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FLOAT_EQ(coil.GetTransform().LocalPosition().x, x) << "stopping keeps the pose";

    EXPECT_FALSE(animation.Play("squash"));
    EXPECT_TRUE(rt.GetLog().Contains("Animation on 'Spring' has no clip 'squash'"));
}

TEST_F(ClipTest, LegacyAnimationPlaysAutomaticallyAndMovesItsOwnObject) {
    // An empty path addresses the object that carries the Animation.
    animation.AddClip({"rise", 1, false, {{"", "localPosition.y", {{0, 0}, {1, 3}}}}});
    rt.Activate(root);
    rt.RunFrames(30);
    EXPECT_TRUE(animation.IsPlaying("rise"));
    EXPECT_NEAR(root.GetTransform().LocalPosition().y, 1.5f, 1e-3f);
    animation.SetEnabled(false);
    rt.RunFrames(30);
    EXPECT_NEAR(root.GetTransform().LocalPosition().y, 1.5f, 1e-3f) << "disabled, it does not advance";
}

}  // namespace
