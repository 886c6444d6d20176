// The stage's passive mechanisms: wind, balloons, box frames, bursting and laid-out walls, falling
// floors, on the real 2D physics and the cosmetic 3D integrator.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MechanismTestSupport.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody3D.h"
#include "frame/state/GameSettings.h"
#include "gameplay/mechanism/BalloonPresenter.h"
#include "gameplay/mechanism/BlockGrid.h"
#include "gameplay/mechanism/BrokenWallPresenter.h"
#include "gameplay/mechanism/FallingFloorPresenter.h"
#include "gameplay/mechanism/PartOfRigidBodyPresenter.h"

namespace MechanismTest {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// Stages written as JSON are built into the fixture's runtime, stepped forward in time and then
// inspected for velocities, colliders, children and log lines. Contacts are provoked by dropping
// boxes, and their arrival is awaited with a polled condition and a time limit, since the moment
// of impact depends on the physics. The wind tests also need StartSimulation, because pushes are
// held back before it, and they put their bodies in the shared holder list that the wind goes
// through. The block layout is first checked alone and then reused to predict the burst.
constexpr float Near = 1e-4f;

// --- wind ---------------------------------------------------------------------------------------

using WindArea = MechanismFixture;

// A 2 x 2 area centred on (0, 1), blowing left; a weightless body (mass 1, no gravity) per test point.
constexpr const char* WindStage = R"({ "name": "Stage", "children": [
  { "name": "Wind", "transform": { "position": [0, 1] }, "template": { "$asset": "Prefabs/Mechanisms/Wind" } } ] })";

// Gravity is switched off, so a velocity seen later can come only from the wind or from a contact.
// The returned reference is good only until the game object is destroyed. The caller still has to
// add the body to the holder's list for the wind to reach it.
Engine::Rigidbody2D& FloatingBody(HazardTest::HazardFixture& f, Engine::Runtime& rt, Vector2 at) {
    Engine::GameObject& box = rt.CreateGameObject("Floating");
    box.GetTransform().SetPosition({at.x, at.y, 0});
    auto& body = box.AddComponent<Engine::Rigidbody2D>();
    body.SetGravityScale(0);
    box.AddComponent<Engine::BoxCollider2D>().SetSize({0.1f, 0.1f});
    (void)f;
    return body;
}

// The same five bodies go through three phases: half a second before the start, one push by hand
// for exact values, then ten frames for the rate. Velocities are set back to zero in between, so
// each phase is measured from rest.
TEST_F(WindArea, PushesBodiesInsideAndOnTheEdgeEveryFrameOnceTheSimulationHasStarted) {
    Build(WindStage);
    ASSERT_EQ(Wind().Winds().size(), 1u);
    struct Case {
        Vector2 at;
        bool pushed;
    };
    // The area spans x from -1 to 1 and y from 0 to 2, so (1, 2) and (-1, 0) are corners and count
    // as inside. The box of the body at 1.05 has a half width of 0.05 and just reaches x = 1, yet
    // no push is expected: the body's position counts, not its collider.
    const std::vector<Case> cases = {{{0, 1}, true}, {{1, 2}, true}, {{-1, 0}, true}, {{1.05f, 1}, false}, {{0, 2.2f}, false}};
    std::vector<Engine::Rigidbody2D*> bodies;
    for (const Case& c : cases) {
        bodies.push_back(&FloatingBody(*this, rt, c.at));
        holder->bodies.emplace_back(bodies.back());
    }
    // Even a single push would leave a velocity of 0.2 behind, so an exact zero afterwards shows
    // that none was made.
    RunSeconds(0.5);  // before the first stroke the wind is still
    for (auto* body : bodies) EXPECT_EQ(body->Velocity(), Vector2(0, 0));

    StartSimulation();
    // Push one frame by hand so no physics step moves a body off the edge first.
    for (auto* body : bodies) body->SetVelocity({});
    Wind().Push();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Vector2 v = bodies[i]->Velocity();
        if (cases[i].pushed) {
            EXPECT_NEAR(v.x, -0.2f, Near) << "body at " << cases[i].at.x << ", " << cases[i].at.y;
            EXPECT_NEAR(v.y, 0, Near);
        } else {
            EXPECT_EQ(v, Vector2(0, 0)) << "body at " << cases[i].at.x << ", " << cases[i].at.y;
        }
    }
    // Per frame, not per physics step: ten frames of 1/60 s add ten impulses.
    for (auto* body : bodies) body->SetVelocity({});
    const float before = bodies[0]->Velocity().x;
    // The tiny amount taken off keeps rounding from adding an eleventh frame, which would give
    // -2.2 and miss the tolerance.
    RunSeconds(10.0 / 60.0 - 1e-9);
    // Ten pushes of -0.2 make -2. The first body starts at the centre and drifts less than 0.2
    // units meanwhile, so it stays inside the area for all ten.
    EXPECT_NEAR(bodies[0]->Velocity().x - before, -2.0f, 0.05f);
}

// Turning the area by 90 degrees takes its right axis from (1, 0) to (0, 1), so the wind has to
// point to (0, -1).
TEST_F(WindArea, BlowsAgainstTheAreasRightAxisHidesItsMarkerAndSkipsDestroyedBodies) {
    Engine::GameObject& stageObject = Build(R"({ "name": "Stage", "children": [
      { "name": "Wind", "transform": { "rotation": [0, 0, 90] }, "template": { "$asset": "Prefabs/Mechanisms/Wind" } } ] })");
    ASSERT_EQ(Wind().Winds().size(), 1u);
    EXPECT_NEAR(Wind().Winds()[0].Direction().x, 0, Near);
    EXPECT_NEAR(Wind().Winds()[0].Direction().y, -1, Near);
    EXPECT_FALSE(stageObject.GetTransform().Find("Wind/Area")->GetGameObject().ActiveSelf());

    auto& gone = FloatingBody(*this, rt, {0, 0});
    holder->bodies.emplace_back(&gone);
    // A frame runs after the destroy, so the push meets a reference whose body is really gone.
    // Alive, this body would stand in the middle of the area and be pushed.
    rt.Destroy(gone.GetGameObject());
    rt.RunFrames(1);
    StartSimulation();
    Wind().Push();  // the dead entry is skipped
    // Reading entry 0 relies on the push leaving the dead entry in the list: it tests false but is
    // not removed.
    EXPECT_FALSE(holder->bodies[0]);
}

// --- balloon ------------------------------------------------------------------------------------

using Balloon = MechanismFixture;

// The crate stands 0.8 below the balloon and is named as its target. It is a plain body with no
// support under it, so being held kinematic is what keeps it up.
constexpr const char* BalloonStage = R"({ "name": "Stage", "children": [
  { "name": "Balloon", "transform": { "position": [0, 2] }, "template": { "$asset": "Prefabs/Mechanisms/Balloon" },
    "components": [ { "type": "BalloonPresenter", "_skin": { "$ref": "Balloon/Skin" }, "_breakParticle": { "$ref": "Balloon/PopEffect" },
                      "_target": { "$ref": "Crate" } } ] },
  { "name": "Crate", "transform": { "position": [0, 1.2] },
    "components": [ { "type": "Rigidbody2D" }, { "type": "BoxCollider2D", "size": [0.4, 0.4] } ] } ] })";

// The untagged box has to come first: once popped, the balloon has its collider off and nothing
// could touch it any more.
TEST_F(Balloon, HoldsItsTargetUntilAStrokeTouchesItAndIgnoresUntaggedObjects) {
    Engine::GameObject& stageObject = Build(BalloonStage);
    auto& balloon = Get<VCT::Presenter::BalloonPresenter>(stageObject.GetTransform().Find("Balloon")->GetGameObject());
    auto* crate = stageObject.GetTransform().Find("Crate")->GetGameObject().GetComponent<Engine::Rigidbody2D>();
    EXPECT_TRUE(crate->IsKinematic());

    Engine::GameObject& untagged = Box({0, 3}, {0.2f, 0.2f});
    RunSeconds(1.0);  // it lands on the balloon and stays there
    EXPECT_FALSE(balloon.Popped());
    EXPECT_TRUE(crate->IsKinematic());
    // Left in place, this box would lie between the balloon and the stroke that is dropped next at
    // nearly the same x.
    rt.Destroy(untagged);

    Box({0.05f, 3.2f}, {0.2f, 0.05f}, "Line");
    ASSERT_TRUE(RunUntil([&] { return balloon.Popped(); }, 2));
    // Popping hands the crate back to the physics. The balloon's object itself stays and loses
    // only its look and its collider, which is why it can still be found below.
    EXPECT_FALSE(crate->IsKinematic());
    EXPECT_FALSE(stageObject.GetTransform().Find("Balloon/Skin")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(stageObject.GetTransform().Find("Balloon")->GetGameObject().GetComponent<Engine::CircleCollider2D>()->Enabled());
}

// --- box frame ----------------------------------------------------------------------------------

using BoxFrame = MechanismFixture;

// The frame is open at the top: its children are the bottom, left and right bars, in that order.
// They stay 0.05 thick in world units however the box is stretched.
TEST_F(BoxFrame, ThreeBarsFromTheBoxScaleAllPartsOfTheBoxBody) {
    Engine::GameObject& stageObject = Build(R"({ "name": "Stage", "children": [
      { "name": "Box", "transform": { "position": [1, 2], "scale": [2, 1] }, "template": { "$asset": "Prefabs/Mechanisms/Box" } } ] })");
    Engine::Transform* box = stageObject.GetTransform().Find("Box");
    Engine::Transform* frame = box->Find("Frame");
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->ChildCount(), 3);
    struct Bar {
        Vector3 scale, offset;
    };
    // For a box 2 wide and 1 high, the bottom bar's centre is at -(1 / 2 - 0.05 / 2) = -0.475 and
    // the side bars' are at 2 / 2 - 0.05 / 2 = 0.975 to either side, so their outer faces line up
    // with the edge of the box.
    const Bar expected[] = {{{2, 0.05f, 0.1f}, {0, -0.475f, 0}}, {{0.05f, 1, 0.1f}, {-0.975f, 0, 0}}, {{0.05f, 1, 0.1f}, {0.975f, 0, 0}}};
    auto* body = box->GetGameObject().GetComponent<Engine::Rigidbody2D>();
    for (int i = 0; i < 3; ++i) {
        Engine::Transform* bar = frame->GetChild(i);
        // LossyScale includes the scales of the parents. The local scale would not do here, as the
        // box itself is scaled by 2 and 1.
        const Vector3 s = bar->LossyScale(), p = bar->Position() - Vector3(1, 2, 0);
        EXPECT_NEAR(s.x, expected[i].scale.x, Near) << "bar " << i;
        EXPECT_NEAR(s.y, expected[i].scale.y, Near) << "bar " << i;
        EXPECT_NEAR(p.x, expected[i].offset.x, Near) << "bar " << i;
        EXPECT_NEAR(p.y, expected[i].offset.y, Near) << "bar " << i;
        auto* part = bar->GetGameObject().GetComponent<InGame::Presenter::PartOfRigidBodyPresenter>();
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->Rigidbody(), body);
        // A bar's collider must resolve to the box's body, so that whatever touches one bar acts
        // on the whole box.
        EXPECT_EQ(bar->GetGameObject().GetComponent<Engine::Collider2D>()->AttachedRigidbody(), body);
    }
    // A few frames pass before the lookup, so the placeholder need not be gone the moment the
    // stage is built.
    RunSeconds(0.05);
    EXPECT_EQ(box->Find("DummySkin"), nullptr) << "the placeholder look is dropped";
}

TEST_F(BoxFrame, TheBoxOnAnAxisPutsItsHingeOnTheAxis) {
    Engine::GameObject& stageObject = Build(R"({ "name": "Stage", "children": [
      { "name": "Bucket", "transform": { "position": [0, 2], "scale": [1, 0.8] }, "template": { "$asset": "Prefabs/Mechanisms/BoxWithAxis" } } ] })");
    auto* hinge = stageObject.GetTransform().Find("Bucket")->GetGameObject().GetComponent<Engine::HingeJoint2D>();
    // The hinge has to be on the bucket's own object, not on a child; without one the test stops
    // before reading its anchor.
    ASSERT_NE(hinge, nullptr);
    EXPECT_NEAR(hinge->Anchor().x, 0, Near);
    EXPECT_NEAR(hinge->Anchor().y, 0.7f, Near);
}

// --- walls --------------------------------------------------------------------------------------

using Walls = MechanismFixture;

// Blocks are 0.25 apart and centred on the given point. For 3 by 2 around (1, 2), column 0 has x =
// 1 - 0.25 = 0.75 and its rows have y = 2 - 0.125 and 2 + 0.125. Block i is in column i / 2 and
// row i % 2; the burst test depends on this order when it pairs blocks with random numbers.
TEST_F(Walls, BlocksAreLaidOutColumnByColumnFromTheLowerLeftAtDepthZero) {
    const auto centres = VCT::Presenter::BlockGrid::Centres({1, 2}, 3, 2);
    ASSERT_EQ(centres.size(), 6u);
    const Vector3 expected[] = {{0.75f, 1.875f, 0}, {0.75f, 2.125f, 0}, {1, 1.875f, 0}, {1, 2.125f, 0}, {1.25f, 1.875f, 0}, {1.25f, 2.125f, 0}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(centres[i].x, expected[i].x, Near) << i;
        EXPECT_NEAR(centres[i].y, expected[i].y, Near) << i;
        EXPECT_EQ(centres[i].z, 0) << i;
    }
    // No columns means no blocks even with a height of 3: the answer is an empty list.
    EXPECT_TRUE(VCT::Presenter::BlockGrid::Centres({0, 0}, 0, 3).empty());
}

// The wall's z of 0.5 differs from the blocks' 0, which makes the depth part of the push visible.
// The _collider reference points at the wall itself, the object that carries the trigger.
constexpr const char* BurstStage = R"({ "name": "Stage", "children": [
  { "name": "Wall", "transform": { "position": [1, 2, 0.5] }, "template": { "$asset": "Prefabs/Mechanisms/BurstWall" },
    "components": [ { "type": "BrokenWallPresenter", "_width": 3, "_height": 2,
                      "_brokenWallBase": { "$asset": "Prefabs/Mechanisms/WallBlock" }, "_collider": { "$ref": "Wall" } } ] } ] })";

TEST_F(Walls, TheBurstingWallBurstsOnceIntoDebrisWithSeededImpulses) {
    Engine::GameObject& stageObject = Build(BurstStage);
    Engine::GameObject& wallObject = stageObject.GetTransform().Find("Wall")->GetGameObject();
    auto& wall = Get<VCT::Presenter::BrokenWallPresenter>(wallObject);
    auto& trigger = Get<Engine::BoxCollider2D>(wallObject);
    // Three columns and two rows of 0.25 give a trigger of 0.75 by 0.5, just covering the blocks.
    EXPECT_NEAR(trigger.Size().x, 0.75f, Near);
    EXPECT_NEAR(trigger.Size().y, 0.5f, Near);
    ASSERT_EQ(wall.WallParts().size(), 6u);
    EXPECT_NEAR(wall.WallParts()[0]->GetTransform().Position().x, 0.75f, Near);
    EXPECT_NEAR(wall.WallParts()[0]->GetTransform().Position().y, 1.875f, Near);
    EXPECT_EQ(wall.WallParts()[0]->GetTransform().Position().z, 0) << "blocks stand at z = 0 whatever the wall's z";

    // Seeding comes after the build and before the contact, so the burst's draws open the
    // sequence. Any other draw from the runtime's generator in between would shift all the
    // expected numbers.
    rt.GetRandom().Seed(1234);
    // This second generator replays the wall's numbers, provided it draws them in the same order:
    // five for each block.
    Engine::Random same(1234);
    Box({1, 3}, {0.2f, 0.2f});
    ASSERT_TRUE(RunUntil([&] { return wall.Broken(); }, 2));
    EXPECT_FALSE(trigger.Enabled());
    // Each block leaves along its offset from the wall's centre, up by 3 r1 and away by
    // 3 r2; the 3D step that may follow the burst in the same frame adds a little gravity.
    const auto offsets = VCT::Presenter::BlockGrid::Centres({0, 0}, 3, 2);
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        auto* body = wall.WallParts()[i]->GetComponent<Engine::Rigidbody3D>();
        ASSERT_NE(body, nullptr);
        const float r1 = same.Value(), r2 = same.Value();
        // These are drawn only to keep in step; without them the next block's r1 would be a torque
        // number of this one.
        same.Value(), same.Value(), same.Value();  // the torque's three
        const Vector3 v = body->Velocity();
        EXPECT_NEAR(v.x, offsets[i].x, 1e-3f) << "block " << i;
        // The blocks stand at z = 0 and the wall at 0.5: that depth is part of the push.
        EXPECT_NEAR(v.z, -0.5f - 3 * r2, 1e-3f) << "block " << i;
        const float up = offsets[i].y + 3 * r1;
        EXPECT_LE(v.y, up + 1e-3f) << "block " << i;
        // One step of 0.02 s takes off 9.81 * 0.02, about 0.2, so the speed may lie between up -
        // 0.2 and up.
        EXPECT_GE(v.y, up - 9.81f * Engine::Time::FixedDeltaTime() - 1e-3f) << "block " << i;
    }
    // Later entries do nothing more.
    const int before = physics3d.BodyCount();
    Box({1.1f, 3}, {0.2f, 0.2f});
    RunSeconds(1);
    // A second set of debris would raise the count. Equality also requires that no debris is
    // removed within this second.
    EXPECT_EQ(physics3d.BodyCount(), before);
}

// Two columns of four make eight blocks, counted right after the build without running a frame. No
// log line may mention the component.
TEST_F(Walls, TheLaidOutWallOnlyLaysOutItsBlocks) {
    Engine::GameObject& stageObject = Build(R"({ "name": "Stage", "children": [
      { "name": "Stack", "transform": { "position": [0, 0.5] }, "template": { "$asset": "Prefabs/Mechanisms/FallingWall" },
        "components": [ { "type": "FallingWallPresenter", "_width": 2, "_height": 4, "_brokenWallBase": { "$asset": "Prefabs/Mechanisms/FallingWallBlock" } } ] } ] })");
    EXPECT_EQ(stageObject.GetTransform().Find("Stack")->ChildCount(), 8);
    EXPECT_FALSE(Logged("FallingWallPresenter"));
}

// --- falling floor ------------------------------------------------------------------------------

using FallingFloor = MechanismFixture;

constexpr const char* FloorStage = R"({ "name": "Stage", "children": [
  { "name": "Floor", "transform": { "position": [0, 0] }, "template": { "$asset": "Prefabs/Mechanisms/FallingFloor" } } ] })";

// FallDown() turns true at the first touch, but the fall itself begins later, when the floor is
// given a Rigidbody2D. The test times the gap between the two.
TEST_F(FallingFloor, FallsOnceHalfASecondAfterItsFirstTouch) {
    Engine::GameObject& floorObject = Build(FloorStage).GetTransform().Find("Floor")->GetGameObject();
    auto& floor = Get<VCT::Presenter::FallingFloorPresenter>(floorObject);
    RunSeconds(0.5);
    EXPECT_FALSE(floor.FallDown());
    Box({-0.3f, 0.5f}, {0.2f, 0.2f});
    ASSERT_TRUE(RunUntil([&] { return floor.FallDown(); }, 2));
    const double touched = Now();
    Box({0.3f, 0.5f}, {0.2f, 0.2f});  // a second touch while it shakes
    ASSERT_TRUE(RunUntil([&] { return floorObject.GetComponent<Engine::Rigidbody2D>() != nullptr; }, 2));
    // The second box needs about 0.3 s to come down, so it lands within the wait; had it restarted
    // the wait, the gap would be too long. One frame is allowed because the condition is polled.
    EXPECT_NEAR(Now() - touched, 0.5, FrameSeconds() + 1e-6);
    EXPECT_FALSE(Get<Engine::BoxCollider2D>(floorObject).Enabled());
    RunSeconds(1);
    EXPECT_EQ(floorObject.GetComponents<Engine::Rigidbody2D>().size(), 1u) << "it falls once";
    EXPECT_LT(floorObject.GetTransform().Position().y, -1.0f);
}

TEST_F(FallingFloor, DestroyedWhileItShakesItNeverFalls) {
    Engine::GameObject& stageObject = Build(FloorStage);
    // Unlike the plain reference to the presenter, which must not be used after the destroy, this
    // one can still be asked whether its object exists.
    Engine::Ref<Engine::GameObject> floorObject = &stageObject.GetTransform().Find("Floor")->GetGameObject();
    auto& floor = Get<VCT::Presenter::FallingFloorPresenter>(*floorObject);
    Box({0, 0.5f}, {0.2f, 0.2f});
    ASSERT_TRUE(RunUntil([&] { return floor.FallDown(); }, 2));
    rt.Destroy(*floorObject);
    // One second outlasts the half-second wait, so the moment of the fall does pass.
    RunSeconds(1);  // the fall's continuation is dropped: nothing touches the freed floor
    EXPECT_FALSE(floorObject);
    EXPECT_FALSE(Logged("unobserved"));
}

}  // namespace
}  // namespace MechanismTest
