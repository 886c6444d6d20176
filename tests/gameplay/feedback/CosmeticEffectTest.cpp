// The cosmetic components: charring, wings, spins and the towel.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "gameplay/feedback/AngelWingEffectPresenter.h"
#include "gameplay/feedback/ButterflyWingEffectPresenter.h"
#include "gameplay/feedback/CharredPresenter.h"
#include "gameplay/feedback/LadyBugWingEffectPresenter.h"
#include "gameplay/feedback/RotatePresenter.h"
#include "gameplay/feedback/VirusRotationPresenter.h"
#include "tests/gameplay/player/CharacterWorld.h"

using namespace GameplayTesting;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

// Degrees between two rotations.
::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float toleranceDegrees = 0.05f) {
    // Comparing the angle rather than the four components matters because q and -q describe the
    // same rotation. A NaN angle fails the test below, so a broken rotation is reported as
    // different.
    const float angle = Quaternion::Angle(actual, expected);
    if (angle <= toleranceDegrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

// Each object in the pad covers one rule: the root has its own renderer, Smoke has particles,
// Barrel has several material slots and Hidden is inactive.
TEST(CharredPresenter, CharsEveryActiveRendererAndEverySlotButLeavesParticlesAlone) {
    CharacterWorld world("");
    Engine::GameObject* pad = Engine::Instantiate(world.rt, *world.Parse(R"({ "name": "Pad",
      "components": [ { "type": "ShapeRenderer" }, { "type": "CharredPresenter", "_material": { "$asset": "Materials/Charred" } } ],
      "children": [
        { "name": "Smoke", "components": [ { "type": "ParticleSystem", "playOnAwake": false } ] },
        { "name": "Barrel", "components": [ { "type": "MeshFilter" }, { "type": "MeshRenderer" } ] },
        { "name": "Hidden", "active": false, "components": [ { "type": "ShapeRenderer" } ] } ] })"));
    ASSERT_TRUE(pad);
    // The expectations compare shared pointers, so they hold only if Load returns the same
    // instance that the "$asset" reference resolved to.
    auto charred = world.resources.Load<Engine::Material>("Materials/Charred");
    auto paint = std::make_shared<Engine::Material>(Engine::Color{1, 0, 0});
    auto* barrel = pad->GetTransform().Find("Barrel")->GetGameObject().GetComponent<Engine::MeshRenderer>();
    // Two slots share one material and the third has its own, so replacing just the first slot, or
    // just one material, would fail the loop below.
    barrel->SetSharedMaterials({paint, paint, std::make_shared<Engine::Material>()});
    auto* smoke = pad->GetTransform().Find("Smoke")->GetGameObject().GetComponent<Engine::ParticleSystem>();
    // A known material on the smoke lets the test tell "left alone" apart from both "charred" and
    // "never set".
    smoke->SetSharedMaterial(paint);

    pad->GetComponent<VCT::Presenter::CharredPresenter>()->ApplyEffect();

    EXPECT_EQ(pad->GetComponent<Engine::ShapeRenderer>()->SharedMaterial(), charred);
    // The size is asserted first because the loop over an empty list would check nothing and pass.
    ASSERT_EQ(barrel->SharedMaterials().size(), 3u) << "the renderer keeps its number of slots";
    for (const auto& slot : barrel->SharedMaterials()) EXPECT_EQ(slot, charred);
    EXPECT_EQ(barrel->SharedMaterial(), charred);
    EXPECT_EQ(smoke->SharedMaterial(), paint);
    // Hidden was never given a material, so null shows that ApplyEffect skipped it.
    EXPECT_EQ(pad->GetTransform().Find("Hidden")->GetGameObject().GetComponent<Engine::ShapeRenderer>()->SharedMaterial(), nullptr);
    EXPECT_EQ(world.Problems(), "");
}

// One wing component and the formula for its pose. The formulas call the component's own static
// angle functions, so the cases check how an angle is applied to the two wings, not the curve
// itself.
struct WingCase {
    // Used twice: spliced into the JSON as the component type, and as the test name suffix, which
    // GoogleTest limits to letters, digits and underscores.
    const char* type;
    // Expected local rotations of the left and right wing at t seconds of real time.
    std::function<std::pair<Quaternion, Quaternion>(double)> expected;
};

// The wings mirror each other about z. At angle 0 they stand at 30 and -30 degrees, at angle 78 at
// -48 and 48.
std::pair<Quaternion, Quaternion> Angel(double t) {
    float a = VCT::Presenter::AngelWingEffectPresenter::Angle(t);
    return {Quaternion::AngleAxis(30 - a, {0, 0, 1}), Quaternion::AngleAxis(a - 30, {0, 0, 1})};
}
// Both wings share the -90 degree tilt about x and open in opposite directions about z: an opening
// of 0 leaves them together, 1 puts them at -90 and 90.
std::pair<Quaternion, Quaternion> Butterfly(double t) {
    float f = VCT::Presenter::ButterflyWingEffectPresenter::Opening(t);
    return {Quaternion::Euler(-90, 0, -90 * f), Quaternion::Euler(-90, 0, 90 * f)};
}
// Unlike the other two kinds, both wings take the same rotation, about the negative x axis.
std::pair<Quaternion, Quaternion> LadyBug(double t) {
    Quaternion q = Quaternion::AngleAxis(VCT::Presenter::LadyBugWingEffectPresenter::Angle(t), {-1, 0, 0});
    return {q, q};
}

class Wings : public ::testing::TestWithParam<WingCase> {};

TEST_P(Wings, FlapOnRealTimeEvenWhileGameTimeStandsStill) {
    CharacterWorld world("");
    Engine::GameObject* bug = Engine::Instantiate(world.rt, *world.Parse(std::string(R"({ "name": "Bug",
      "components": [ { "type": ")") + GetParam().type + R"(", "_leftWing": { "$ref": "L" }, "_rightWing": { "$ref": "R" } } ],
      "children": [ { "name": "L" }, { "name": "R" } ] })"));
    ASSERT_TRUE(bug);
    Engine::Transform& left = *bug->GetTransform().Find("L");
    Engine::Transform& right = *bug->GetTransform().Find("R");
    // With a scale of 0 only unscaled time advances, so wings driven by game time would freeze and
    // miss the expected pose.
    world.rt.GetTime().SetTimeScale(0);
    Quaternion first;
    for (int frame = 1; frame <= 30; ++frame) {
        world.rt.Step();
        // Read after the step, so the formula must be given the same time the component saw during
        // that frame.
        const double t = world.rt.GetTime().UnscaledTimeSeconds();
        auto [l, r] = GetParam().expected(t);
        ASSERT_TRUE(SameRotation(left.LocalRotation(), l)) << "frame " << frame;
        ASSERT_TRUE(SameRotation(right.LocalRotation(), r)) << "frame " << frame;
        // Taken after the first step, so the reference is a pose the component has set and not the
        // authored one.
        if (frame == 1) first = left.LocalRotation();
    }
    // A constant angle function would satisfy every comparison above, because the expectation uses
    // it too. This check demands more than one degree between frames 1 and 30.
    EXPECT_FALSE(SameRotation(left.LocalRotation(), first, 1.0f)) << "the wings moved";
}

INSTANTIATE_TEST_SUITE_P(Kinds, Wings,
                         ::testing::Values(WingCase{"AngelWingEffectPresenter", Angel},
                                           WingCase{"ButterflyWingEffectPresenter", Butterfly},
                                           WingCase{"LadyBugWingEffectPresenter", LadyBug}),
                         [](const auto& info) { return std::string(info.param.type); });

TEST(WingAngles, TheAngelRestsAtBothEndsAndTheLadyBugStaysBetween70And120) {
    int open = 0, closed = 0;
    // Both start far outside the expected range, so the first sample replaces them.
    float lowest = 1000, highest = -1000;
    for (int i = 0; i < 10000; ++i) {
        // Steps of half a millisecond cover five seconds in 10000 samples.
        const double t = i * 0.0005;
        const float a = VCT::Presenter::AngelWingEffectPresenter::Angle(t);
        // Exact comparison counts only samples resting at an end of the range. The sine is at
        // least 0.5 from 30 to 150 degrees, 120 of 360, hence the third expected below.
        open += a == 78.0f;
        closed += a == 0.0f;
        const float b = VCT::Presenter::LadyBugWingEffectPresenter::Angle(t);
        lowest = std::min(lowest, b);
        highest = std::max(highest, b);
    }
    // sin + 0.5 is at least 1 a third of the time and at most 0 another third.
    EXPECT_NEAR(open / 10000.0, 1.0 / 3, 0.02);
    EXPECT_NEAR(closed / 10000.0, 1.0 / 3, 0.02);
    EXPECT_GE(lowest, 70.0f);
    EXPECT_LE(highest, 120.0f);
    // The bounds above would also accept a constant 90, so these two require the swing to come
    // within half a degree of both ends.
    EXPECT_LT(lowest, 70.5f);
    EXPECT_GT(highest, 119.5f);
}

// The expected turn is 300 degrees times axis times time scale. The axis length counts: {0, 2, 0}
// gives 600 degrees, which as a rotation equals 240 and so differs from the 300 a normalised axis
// would give.
struct SpinCase {
    const char* name;
    Vector3 axis;
    float timeScale;
    Vector3 eulerAfterOneSecond;
};

class Spin : public ::testing::TestWithParam<SpinCase> {};

TEST_P(Spin, TurnsThreeHundredDegreesASecondTimesTheAxisOnGameTime) {
    Engine::Runtime rt;
    Engine::GameObject& wheel = rt.CreateGameObject("Wheel");
    wheel.AddComponent<VCT::Presenter::RotatePresenter>().SetAxis(GetParam().axis);
    rt.GetTime().SetTimeScale(GetParam().timeScale);
    // The sixty frames stand for the one second in the expected values, so these depend on the
    // runtime's default frame time.
    rt.RunFrames(60);
    EXPECT_TRUE(SameRotation(wheel.GetTransform().LocalRotation(), Quaternion::Euler(GetParam().eulerAfterOneSecond)));
}

INSTANTIATE_TEST_SUITE_P(Axes, Spin,
                         ::testing::Values(SpinCase{"DefaultZ", {0, 0, 1}, 1, {0, 0, 300}},
                                           SpinCase{"DoubleY", {0, 2, 0}, 1, {0, 600, 0}},
                                           SpinCase{"HalfTime", {0, 0, 1}, 0.5f, {0, 0, 150}},
                                           SpinCase{"Paused", {0, 2, 0}, 0, {0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VirusRotation, TurnsAFixedStepEveryFrameWhateverTheFrameTime) {
    // The second frame time is six times the first, yet both must give the same result after three
    // frames. A turn scaled by elapsed time could not match both.
    for (double frameSeconds : {1.0 / 60, 0.1}) {
        Engine::RuntimeOptions options;
        // The options own the clock and are moved into the runtime, so each pass builds new ones.
        options.clock = std::make_unique<Engine::ManualClock>(frameSeconds);
        Engine::Runtime rt(std::move(options));
        Engine::GameObject& virus = rt.CreateGameObject("Virus");
        virus.AddComponent<VCT::Presenter::VirusRotationPresenter>();
        rt.RunFrames(3);
        // The step is multiplied out because turns about different axes do not commute: three
        // steps of (10, 10, 10) are not Euler(30, 30, 30).
        const Quaternion step = Quaternion::Euler(10, 10, 10);
        EXPECT_TRUE(SameRotation(virus.GetTransform().LocalRotation(), step * step * step)) << frameSeconds;
    }
}

// Rig is moved and turned, and Mesh is turned by 90 degrees, so copying local positions from
// control points to bones would put them in the wrong place.
TEST(TowelPresenter, BonesFollowTheirControlPointsAndTurnAgainstTheirRoll) {
    CharacterWorld world("");
    Engine::GameObject* towel = Engine::Instantiate(world.rt, *world.Parse(R"({ "name": "Towel",
      "components": [ { "type": "TowelPresenter",
                        "_controlPoints": [ { "$ref": "Rig/C0" }, { "$ref": "Rig/C1" }, { "$ref": "Rig/C2" } ],
                        "_bonePoints": [ { "$ref": "Mesh/B0" }, { "$ref": "Mesh/B1" } ] } ],
      "children": [
        { "name": "Rig", "transform": { "position": [1, 2], "rotation": [0, 0, 10] },
          "children": [ { "name": "C0", "transform": { "position": [0, 0], "rotation": [0, 0, 20] } },
                        { "name": "C1", "transform": { "position": [0.5, -1], "rotation": [0, 0, -50] } },
                        { "name": "C2", "transform": { "position": [1, -2] } } ] },
        { "name": "Mesh", "transform": { "rotation": [0, 0, 90] },
          "children": [ { "name": "B0" }, { "name": "B1" } ] } ] })"));
    ASSERT_TRUE(towel);
    world.rt.Step();
    for (int i = 0; i < 2; ++i) {
        Engine::Transform& control = *towel->GetTransform().Find("Rig/C" + std::to_string(i));
        Engine::Transform& bone = *towel->GetTransform().Find("Mesh/B" + std::to_string(i));
        Vector3 d = bone.Position() - control.Position();
        EXPECT_LT(d.Magnitude(), 1e-4f) << i;
        // World roll adds the parent's 10 degrees: C0 gives 10 + 20 = 30, and C1 gives 10 - 50 =
        // -40, read as 320.
        const float roll = control.EulerAngles().z;  // 30 and 320 degrees
        // The control's roll about z becomes an opposite turn about the bone's own x axis. For C1,
        // -320 degrees is the same rotation as 40.
        EXPECT_TRUE(SameRotation(bone.LocalRotation(), Quaternion::Euler(-roll, 0, 0))) << i;
    }
    EXPECT_EQ(world.rt.GetLog().Count("3 control points but only 2 bones"), 1);
}

// The shipped pieces that carry the cosmetic animations: the stage decor and the angel's wings. Each
// moves by itself, loads without a word in the log, and holds no body or collider, so it never
// touches play.
TEST(ShippedCosmetics, MoveByThemselvesAndHoldNothingThatPlays) {
    struct Case {
        const char* path;
        const char* moving;  // the object whose pose must change
    };
    for (const Case& c : {Case{"Prefabs/Decor/Butterfly", "Flight/LeftWing"}, Case{"Prefabs/Decor/LadyBug", "RightWing"},
                          Case{"Prefabs/Decor/Towel", "Cloth/B2"}, Case{"Prefabs/Decor/Virus", "Spikes/Knob3"},
                          Case{"CharacterSkins/Angel", "spine/WingL"}}) {
        // Names the piece in any failure message. A failed ASSERT leaves the whole test, so later
        // pieces are then not run.
        SCOPED_TRACE(c.path);
        // A new world for each piece keeps its log separate, so Problems() below reports on this
        // piece alone.
        CharacterWorld world("");
        auto source = world.resources.Load<Engine::Template>(c.path);
        ASSERT_TRUE(source);
        Engine::GameObject* piece = Engine::Instantiate(world.rt, *source);
        ASSERT_TRUE(piece);
        Engine::Transform* moving = piece->GetTransform().Find(c.moving);
        ASSERT_TRUE(moving);
        // One frame runs before the pose is recorded, so a jump from the authored pose to the
        // first animated one does not count as movement.
        world.rt.Step();
        const Vector3 position = moving->Position();
        const Quaternion rotation = moving->Rotation();
        // Only the start and end poses are compared, so a motion that returns to its starting pose
        // after exactly this time would read as still.
        world.RunSeconds(0.23);
        // World pose is used, so movement inherited from a parent such as Flight counts as well.
        // Either a shift or a turn is enough.
        const bool moved = (moving->Position() - position).Magnitude() > 1e-3f || Quaternion::Angle(moving->Rotation(), rotation) > 1;
        EXPECT_TRUE(moved);
        // Checked after the run, so a collider or body added while the piece was animating would
        // be found too.
        EXPECT_TRUE(piece->GetComponentsInChildren<Engine::Collider2D>(true).empty());
        EXPECT_TRUE(piece->GetComponentsInChildren<Engine::Rigidbody2D>(true).empty());
        EXPECT_EQ(world.Problems(), "");
    }
}

}  // namespace
