// The moving and redirecting stage parts: hammer, moving wall, portal, spring, water surface.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MechanismTestSupport.h"
#include "engine/physics/BoxCollider2D.h"
#include "gameplay/mechanism/HummerPresenter.h"
#include "gameplay/mechanism/MovingWallPresenter.h"
#include "gameplay/mechanism/PortalPresenter.h"
#include "gameplay/mechanism/SpringPresenter.h"

namespace MechanismTest {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// Stages with one moving or redirecting part are built from JSON and stepped until a polled
// condition holds; positions, angles and velocities are then compared with worked-out values. The
// hammer is started through the fixture's fake stroke and the moving wall through its body being
// simulated, while the portal and the spring act on boxes sent into them. Where the moment of a
// turn or a throw matters, the polled condition records the time itself. The hammer and the wall
// must also show next to no linear velocity, because the judge would otherwise take them for
// moving bodies.
constexpr float Near = 1e-3f;

// --- hammer -------------------------------------------------------------------------------------

using Hammer = MechanismFixture;

// RotateClockwise() tells the two halves of the swing apart: it is false on the way out and turns
// true when the hammer starts back, so waiting for each change catches the angle at a turning
// point.
TEST_F(Hammer, StaysStillUntilAStrokeIsFinishedThenSwingsOnItsPinnedPivot) {
    Engine::GameObject& stageObject = Build(R"({ "name": "Stage", "children": [
      { "name": "Hammer", "transform": { "position": [0, 2] }, "template": { "$asset": "Prefabs/Mechanisms/Hammer" } } ] })");
    Engine::GameObject& hammer = stageObject.GetTransform().Find("Hammer")->GetGameObject();
    auto& presenter = Get<VCT::Presenter::HummerPresenter>(hammer);
    drawLine->StartStroke();
    RunSeconds(0.5);
    EXPECT_FALSE(presenter.Moving()) << "a press is not a finished stroke";
    EXPECT_NEAR(hammer.GetTransform().EulerAngles().z, 0, Near);

    drawLine->FinishStroke();
    // No frame runs between the finish and this check, so the hammer has to react within the call
    // itself.
    EXPECT_TRUE(presenter.Moving());
    // Counter-clockwise first, into the band 60..180 where it turns.
    ASSERT_TRUE(RunUntil([&] { return presenter.RotateClockwise(); }, 5));
    const float turned = hammer.GetTransform().EulerAngles().z;
    EXPECT_GT(turned, 60);
    EXPECT_LT(turned, 180);
    ASSERT_TRUE(RunUntil([&] { return !presenter.RotateClockwise(); }, 5));
    // Angles read from 0 to 360, so the swing past zero on the clockwise side shows up near 360
    // and goes down from there: -70 degrees, for instance, reads as 290.
    const float back = hammer.GetTransform().EulerAngles().z;
    EXPECT_GT(back, 180);
    EXPECT_LT(back, 300);
    const Vector3 p = hammer.GetTransform().Position();
    EXPECT_NEAR(p.x, 0, Near);
    EXPECT_NEAR(p.y, 2, Near);
    // The body's position is the pivot, so swinging changes its angle but leaves its linear
    // velocity near zero.
    EXPECT_LT(Get<Engine::Rigidbody2D>(hammer).Velocity().Magnitude(), 1.0f) << "the judge sees a pinned hammer at rest";
}

// --- moving wall --------------------------------------------------------------------------------

using MovingWall = MechanismFixture;

// The stage is put together as text, so the bool has to become the JSON word true or false and the
// number its decimal form: (2.5, true) gives a target at [2.500000, 0] and a wall that goes back
// and forth.
std::string WallStage(float targetX, bool repeat) {
    return R"({ "name": "Stage", "children": [
      { "name": "Wall", "transform": { "position": [0, 0] }, "template": { "$asset": "Prefabs/Mechanisms/MovingWall" },
        "components": [ { "type": "MovingWallPresenter", "_targetPoint": { "$ref": "Target" }, "_repetitiveMovement": )" +
           std::string(repeat ? "true" : "false") + R"( } ] },
      { "name": "Target", "transform": { "position": [)" + std::to_string(targetX) + R"(, 0] } } ] })";
}

TEST_F(MovingWall, APassOfTwoAndAHalfUnitsAtFiveTakesHalfASecondAndTheJudgeSeesItAtRest) {
    Engine::GameObject& stageObject = Build(nlohmann::json::parse(WallStage(2.5f, true)));
    Engine::GameObject& wallObject = stageObject.GetTransform().Find("Wall")->GetGameObject();
    auto& wall = Get<VCT::Presenter::MovingWallPresenter>(wallObject);
    auto& body = Get<Engine::Rigidbody2D>(wallObject);

    body.SetSimulated(false);  // as the stage holds it until the first stroke
    RunSeconds(0.5);
    EXPECT_EQ(wall.Progress(), 0) << "no move before its body is simulated";
    body.SetSimulated(true);

    float highest = 0;
    double turnedAt = -1;
    const double start = Now();
    // The condition collects while it waits: the highest progress, the velocity at each poll and
    // the first time the wall is seen going back.
    ASSERT_TRUE(RunUntil([&] {
        highest = std::max(highest, wall.Progress());
        EXPECT_LE(body.Velocity().Magnitude(), 1e-4f);
        if (!wall.MoveForward() && turnedAt < 0) turnedAt = Now();
        return turnedAt >= 0;
    }, 2));
    // The pass takes 2.5 / 5 = 0.5 s; one physics step of 0.02 s and one polled frame are allowed
    // on top.
    EXPECT_NEAR(turnedAt - start, 0.5, 0.02 + FrameSeconds());
    EXPECT_GT(highest, 1.0f) << "its progress runs past 1 before it turns";
    // A step of 0.02 s at speed 5 covers 0.1 units, which is 0.1 / 2.5 = 0.04 of progress, so a
    // single step past the end stays below 1.05. The same 0.1 units explain the position tolerance
    // of 0.15.
    EXPECT_LT(highest, 1.05f);
    EXPECT_NEAR(wallObject.GetTransform().Position().x, 2.5f, 0.15f);
    ASSERT_TRUE(RunUntil([&] { return wall.MoveForward(); }, 1));
    EXPECT_NEAR(wallObject.GetTransform().Position().x, 0, 0.15f);
}

TEST_F(MovingWall, OnceOnlyItStaysAtTheTargetAndWithNoDistanceItStaysStill) {
    {
        Engine::GameObject& wallObject = Build(nlohmann::json::parse(WallStage(1.0f, false))).GetTransform().Find("Wall")->GetGameObject();
        // One unit at speed 5 takes 0.2 s, so a full second leaves ample time for a way back that
        // must not come.
        RunSeconds(1.0);
        EXPECT_NEAR(wallObject.GetTransform().Position().x, 1.0f, Near);
        EXPECT_TRUE(Get<VCT::Presenter::MovingWallPresenter>(wallObject).MoveForward());
    }
    // Wall and target share one point here, where dividing by the distance would be 0 / 0, which
    // is NaN. The position must stay exactly zero and the log free of NaN.
    Engine::GameObject& still = Build(nlohmann::json::parse(WallStage(0.0f, true))).GetTransform().Find("Wall")->GetGameObject();
    RunSeconds(1.0);
    const Vector3 p = still.GetTransform().Position();
    EXPECT_TRUE(p.IsFinite());
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    EXPECT_FALSE(Logged("NaN")) << "no refused move";
    // A wall that stands still must set this value on its renderer all the same.
    EXPECT_TRUE(Get<Engine::RendererComponent>(still).GetPropertyBlock().HasVector(VCT::Presenter::MovingWallPresenter::UvRoot));
}

// --- portal -------------------------------------------------------------------------------------

using Portal = MechanismFixture;

struct TurnCase {
    float exitRotation;  // degrees about z of the exit
    Vector2 velocityOut;  // for a body entering at (2, 0)
    // In degrees from 0 to 360. The body enters at 0 and leaves at the exit's rotation plus 180,
    // wrapped: 90 gives 270, and 180 gives 360, that is 0.
    float rotationOut;
};

class PortalTurn : public MechanismFixture, public ::testing::WithParamInterface<TurnCase> {};

// The entrance is not rotated, so the velocity turns by the exit's own angle: with the exit at 90
// degrees, (2, 0) comes out as (0, 2). The speed stays the same.
TEST_P(PortalTurn, TurnsTheVelocityByTheAngleBetweenTheRightAxesAndMovesTheBodyToTheExit) {
    const TurnCase& c = GetParam();
    Engine::GameObject& stageObject = Build(nlohmann::json::parse(R"({ "name": "Stage", "children": [
      { "name": "Portal", "transform": { "position": [0, 0] }, "template": { "$asset": "Prefabs/Mechanisms/Portal" },
        "components": [ { "type": "PortalPresenter", "_exit": { "$ref": "Exit" }, "_skin": { "$asset": "Prefabs/Mechanisms/PortalSkin" } } ] },
      { "name": "Exit", "transform": { "position": [0, 5], "rotation": [0, 0, )" + std::to_string(c.exitRotation) + R"(] },
        "template": { "$asset": "Prefabs/Mechanisms/PortalExit" } } ] })"));
    EXPECT_FALSE(stageObject.GetTransform().Find("Portal")->GetGameObject().GetComponent<Engine::RendererComponent>()->Enabled());
    EXPECT_EQ(stageObject.GetTransform().Find("Exit")->ChildCount(), 1) << "the exit wears the skin too";

    Engine::GameObject& ball = Box({-0.6f, 0}, {0.1f, 0.1f});
    auto& body = Get<Engine::Rigidbody2D>(ball);
    body.SetGravityScale(0);
    body.SetVelocity({2, 0});
    // Without gravity the ball flies level at y = 0, so being above 2 can only mean that it was
    // moved to the exit at y = 5.
    ASSERT_TRUE(RunUntil([&] { return ball.GetTransform().Position().y > 2; }, 1));
    EXPECT_NEAR(body.Velocity().x, c.velocityOut.x, 0.05f);
    EXPECT_NEAR(body.Velocity().y, c.velocityOut.y, 0.05f);
    // Both sides are shifted by 0.01 because a rotation a hair below zero would wrap to almost
    // 360: -0.001 becomes 0.009 this way and compares well with 0.01.
    EXPECT_NEAR(Engine::Repeat360(body.Rotation() + 0.01f), c.rotationOut + 0.01f, 0.05f);
}

// Test names may not contain a decimal point, hence the cast to int: the cases are called Exit0,
// Exit90 and Exit180.
INSTANTIATE_TEST_SUITE_P(Angles, PortalTurn,
                         ::testing::Values(TurnCase{0, {2, 0}, 180}, TurnCase{90, {0, 2}, 270}, TurnCase{180, {-2, 0}, 0}),
                         [](const auto& info) { return "Exit" + std::to_string(static_cast<int>(info.param.exitRotation)); });

TEST(PortalAngle, SignedAngleIsCounterClockwiseAndZeroForAZeroAxis) {
    using VCT::Presenter::PortalPresenter;
    EXPECT_NEAR(PortalPresenter::SignedAngle({1, 0}, {0, 1}), 90, Near);
    EXPECT_NEAR(PortalPresenter::SignedAngle({1, 0}, {0, -1}), -90, Near);
    // A zero vector has no direction to measure from, so the answer must be exactly 0, whichever
    // of the two axes is zero.
    EXPECT_EQ(PortalPresenter::SignedAngle({0, 0}, {0, 1}), 0);
    EXPECT_EQ(PortalPresenter::SignedAngle({1, 0}, {0, 0}), 0);
}

// --- spring -------------------------------------------------------------------------------------

using Spring = MechanismFixture;

// The targets differ in distance and height, -2 and 1 against 2.5 and 0.5, so a throw to the wrong
// side cannot pass by symmetry.
constexpr const char* SpringStage = R"({ "name": "Stage", "children": [
  { "name": "Spring", "transform": { "position": [0, 0] }, "template": { "$asset": "Prefabs/Mechanisms/Spring" },
    "components": [ { "type": "SpringPresenter", "_animation": { "$ref": "Spring" },
                      "_targetPointLeft": { "$ref": "Left" }, "_targetPointRight": { "$ref": "Right" } } ] },
  { "name": "Left", "transform": { "position": [-2, 1] } },
  { "name": "Right", "transform": { "position": [2.5, 0.5] } } ] })";

TEST_F(Spring, ABodyDroppedOnItLandsOnTheFarTargetOneSecondLater) {
    Build(SpringStage);
    Engine::GameObject& ball = Box({0, 1.0f}, {0.1f, 0.1f});  // exactly above: thrown to the right
    Engine::Rigidbody2D& body = Get<Engine::Rigidbody2D>(ball);
    double thrownAt = -1;
    ASSERT_TRUE(RunUntil([&] {
        // A straight fall has no sideways speed, so the first x velocity above 1 marks the throw.
        if (thrownAt < 0 && body.Velocity().x > 1) thrownAt = Now();
        return thrownAt >= 0;
    }, 2));
    const Vector2 from = ball.GetTransform().Position().XY();
    // The flight lasts one second, so the sideways speed equals the distance left to the target.
    EXPECT_NEAR(body.Velocity().x, 2.5f - from.x, 0.05f);
    // Stopping half a frame early keeps the end off a frame boundary, where rounding could add a
    // frame; at 2.5 units per second that is 0.04 units, nearly the whole tolerance in x.
    RunSeconds(1.0 - FrameSeconds() / 2);
    const Vector2 at = ball.GetTransform().Position().XY();
    // Worked out for a gravity of 9.8 and a smooth fall: the world's 9.81 in steps of 0.02 s lands
    // about 0.1 short.
    EXPECT_NEAR(at.x, 2.5f, 0.05f);
    // Falling in steps adds about 9.81 * 0.02 / 2 = 0.098 units over the second, which the 0.15
    // leaves room for.
    EXPECT_NEAR(at.y, 0.5f, 0.15f);
}

// The collider that enters belongs to a bar, while the body is on the box above it, so the spring
// has to throw the body that the collider is attached to.
TEST_F(Spring, ABoxWhoseFrameBarEntersIsThrownAsAWhole) {
    Build(SpringStage);
    Engine::GameObject& box = Build(R"({ "name": "Crate", "transform": { "position": [0.3, 1.2], "scale": [0.5, 0.5] },
                                          "template": { "$asset": "Prefabs/Mechanisms/Box" } })");
    auto& body = Get<Engine::Rigidbody2D>(box);
    ASSERT_TRUE(RunUntil([&] { return body.Velocity().x < -1; }, 2)) << "a box right of the spring goes to the left target";
    // Staying in the air for a second takes about 4.9 upwards, give or take the difference in
    // height, so 2 is a loose lower bound.
    EXPECT_GT(body.Velocity().y, 2);
}

}  // namespace
}  // namespace MechanismTest
