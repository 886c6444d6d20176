// Bodies in a real world stepped by the runtime: resting on decomposed outlines, child colliders,
// kinematic followers, simulation switches, forces, joints and refused input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "tests/engine/physics/OutlineShapes.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

using namespace PhysicsTest;

// Builds small scenes with the fixture's helpers, advances them with Steps, and compares two views
// of each object: its transform and its physics body. One step is 0.02 seconds, so 50 steps make a
// second, and most expected positions follow from that. Impulses show in the velocity at once,
// while transform changes are checked after a step has carried them to the body. Two suites are
// driven by tables, one of outlines and one of refused calls; the other tests each build a scene
// of their own.
constexpr float inf = std::numeric_limits<float>::infinity();
// At namespace scope the captureless lambdas in the table of refused calls can use it, and inside
// this namespace it hides the C library function of the same name.
const float nan = std::numeric_limits<float>::quiet_NaN();

// Joins the world fixture with a gtest parameter, so each outline gets a fresh world.
class OutlineBodyTest : public PhysicsWorldTest, public ::testing::WithParamInterface<NamedOutline> {};

TEST_P(OutlineBodyTest, ABoxDroppedOnIt_ComesToRest) {
    const NamedOutline& shape = GetParam();
    GameObject& solid = Object("Solid", {0, 0});
    solid.AddComponent<PolygonCollider2D>().SetPath(shape.points);
    // The box is 0.2 high and its centre starts 0.6 above the surface, so it falls 0.5 before
    // touching.
    GameObject& box = Box("Box", shape.top + Vector2{0, 0.6f}, {0.2f, 0.2f});
    Steps(300);
    Rigidbody2D& body = Body(box);
    EXPECT_LT(body.Velocity().Magnitude(), 0.05f);
    // The margin of a whole unit leaves room for the box to slide or tip a little on uneven
    // outlines; falling past the shape for six seconds would go far beyond it.
    EXPECT_GT(Pos(box).y, shape.top.y - 1.0f) << "fell through";
    // Straight below the box, just under its bottom, is the outline.
    auto hits = physics.RaycastAll(Pos(box), {0, -1}, 0.3f);
    // The ray starts at the box's own centre, so the outline only has to be among the hits, not
    // the first of them. A length of 0.3 reaches 0.2 below the bottom of a level box.
    EXPECT_TRUE(std::any_of(hits.begin(), hits.end(),
                            [&](const RaycastHit2D& h) { return h.collider == solid.GetComponent<Collider2D>(); }));
}

// The outline's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Outlines, OutlineBodyTest, ::testing::ValuesIn(SolidOutlines()),
                         [](const auto& info) { return info.param.name; });

// What a finished stroke becomes: a dynamic body of its band, weighing 0.5 per stroke point.
TEST_F(PhysicsWorldTest, AStrokeBodyFallsAndRestsOnTheGround) {
    Ground(-1);
    std::vector<Vector2> points;
    for (int i = 0; i <= 60; ++i) points.push_back({-1.5f + 0.05f * i, 0.3f * std::sin(0.1f * i)});
    const auto outline = StrokeBand(points, 0.025f);
    GameObject& stroke = Object("Line", {0, 0}, "Line");
    stroke.AddComponent<PolygonCollider2D>().SetPath(outline);
    auto& body = stroke.AddComponent<Rigidbody2D>();
    body.SetCollisionDetection(CollisionDetectionMode2D::Continuous);
    // The band has two outline points for each stroke point, so a quarter per outline point is a
    // half per stroke point: 61 points give 122 * 0.25 = 30.5.
    body.SetMass(outline.size() * 0.25f);
    EXPECT_FLOAT_EQ(body.Mass(), 61 * 0.5f);
    // The wavy band is concave, so one path has to be cut into several convex pieces.
    EXPECT_GT(stroke.GetComponent<Collider2D>()->ShapeCount(), 1);
    Steps(300);
    EXPECT_LT(body.Velocity().Magnitude(), 0.05f);
    const Bounds b = stroke.GetComponent<Collider2D>()->Bounds();
    // However the stroke has tipped over, the lowest point of its bounds must be at the ground's
    // top, y = -1.
    EXPECT_NEAR(b.Min().y, -1, 0.05f);
}

TEST_F(PhysicsWorldTest, ChildCollidersMoveAndTurnWithTheirBody) {
    GameObject& arm = Object("Arm", {0, 5});
    auto& body = arm.AddComponent<Rigidbody2D>();
    GameObject& hand = rt.CreateGameObject("Hand");
    // Passing false keeps the local pose, so the hand's place is measured from the arm.
    hand.GetTransform().SetParent(&arm.GetTransform(), false);
    hand.GetTransform().SetLocalPosition({1, 0, 0});
    auto& handCollider = hand.AddComponent<BoxCollider2D>();
    handCollider.SetSize({0.2f, 0.2f});
    // The hand has no body of its own, so its collider belongs to the one on its parent, before
    // any step has run.
    EXPECT_EQ(handCollider.AttachedRigidbody(), &body);
    EXPECT_EQ(body.AttachedColliderCount(), 1);

    // Without gravity and drag the spin stays at 90 degrees a second and the centre of mass stays
    // where it is.
    body.SetGravityScale(0);
    body.SetAngularDrag(0);
    body.SetAngularVelocity(90);
    Steps(50);  // one second: a quarter turn about the centre of mass, which is the hand
    EXPECT_NEAR(body.Rotation(), 90, 1);
    EXPECT_NEAR(arm.GetTransform().EulerAngles().z, 90, 1);
    // The arm's origin starts one unit left of the centre of mass at (1, 5). A quarter turn swings
    // that offset from (-1, 0) to (0, -1), which puts the arm at (1, 4).
    EXPECT_NEAR(Pos(arm).x, 1, 0.02f);
    EXPECT_NEAR(Pos(arm).y, 4, 0.02f);
    const Vector3 center = handCollider.Bounds().center;
    EXPECT_NEAR(center.x, hand.GetTransform().Position().x, 1e-3f);
    EXPECT_NEAR(center.y, hand.GetTransform().Position().y, 1e-3f);

    body.SetGravityScale(1);
    Steps(20);
    // The spin goes on during these 0.4 seconds: another 36 degrees lifts the arm by about 0.19
    // relative to the hand, so the fall has to outweigh that.
    EXPECT_LT(Pos(arm).y, 3.5f);
    EXPECT_TRUE(handCollider.OverlapPoint(hand.GetTransform().Position().XY()));
}

TEST_F(PhysicsWorldTest, AddingABodyAboveAStaticColliderTakesItOver) {
    GameObject& crate = Object("Crate", {0, 3});
    GameObject& lid = rt.CreateGameObject("Lid");
    lid.GetTransform().SetParent(&crate.GetTransform(), false);
    auto& collider = lid.AddComponent<BoxCollider2D>();
    Steps(5);
    // With no body on it or above it the collider is static, so the crate does not fall.
    EXPECT_EQ(collider.AttachedRigidbody(), nullptr);
    EXPECT_NEAR(Pos(crate).y, 3, 1e-6f);

    auto& body = crate.AddComponent<Rigidbody2D>();
    // The takeover happens when the component is added, not at the next step.
    EXPECT_EQ(collider.AttachedRigidbody(), &body);
    Steps(20);
    EXPECT_LT(Pos(crate).y, 2.9f);
    // The lid sits at the crate's origin, so both heights must agree if the collider really moves
    // with the new body.
    EXPECT_NEAR(collider.Bounds().center.y, Pos(crate).y, 1e-4f);
}

TEST_F(PhysicsWorldTest, KinematicChildFollowsItsMovingParentAndCarriesWhatLiesOnIt) {
    GameObject& platform = Object("Platform", {0, 0});
    GameObject& deck = rt.CreateGameObject("Deck");
    deck.GetTransform().SetParent(&platform.GetTransform(), false);
    deck.AddComponent<BoxCollider2D>().SetSize({4, 0.2f});
    auto& deckBody = deck.AddComponent<Rigidbody2D>();
    deckBody.SetBodyType(RigidbodyType2D::Kinematic);
    // Deck top 0.1 plus half the rider's height 0.25 is 0.35, so the rider starts just resting on
    // the deck.
    GameObject& rider = Box("Rider", {0, 0.35f}, {0.5f, 0.5f});
    Steps(20);
    // Measured after the settling steps, so that only the ride counts.
    const float riderStart = Pos(rider).x;
    for (int i = 1; i <= 40; ++i) {
        // Only the grandparent-style link is moved here, never the deck itself; 0.02 per step is
        // one unit a second.
        platform.GetTransform().SetPosition({0.02f * i, 0, 0});
        Steps(1);
        // The deck must arrive within the same step; a lag of one step would be 0.02, far beyond
        // the tolerance.
        ASSERT_NEAR(deckBody.Position().x, 0.02f * i, 1e-4f) << "step " << i;
    }
    // Following the parent does not show up as the body's own velocity, although it does carry the
    // rider.
    EXPECT_EQ(deckBody.Velocity(), Vector2{});
    // The deck travels 0.8 in all. The rider is dragged by friction and may lag, so a little over
    // half is enough.
    EXPECT_GT(Pos(rider).x - riderStart, 0.5f);
}

// When the physics moves a body, a dynamic body below it stays a body of its own and a kinematic
// one rides along, whatever order the bodies entered the world in.
TEST_F(PhysicsWorldTest, NestedBodiesUnderAMovingBody) {
    // Both children are created before their carrier, so a parent's body does not come first in
    // creation order.
    GameObject& loose = Box("Loose", {0, 0}, {0.2f, 0.2f});
    GameObject& held = Box("Held", {0.5f, 0}, {0.2f, 0.2f}, RigidbodyType2D::Kinematic);
    GameObject& carrier = Box("Carrier", {0, 0}, {0.5f, 0.5f});
    for (GameObject* o : {&loose, &held}) {
        o->GetTransform().SetParent(&carrier.GetTransform());
        Body(*o).SetGravityScale(0);
    }
    Body(carrier).SetGravityScale(0);
    Body(carrier).SetVelocity({2, 0});
    // The loose body is inside the carrier's box; keep them from pushing each other apart.
    physics.SetLayerCollision(9, 0, false);
    // The carrier stays on layer 0, so the pair switched off above covers both children.
    loose.SetLayer(9);
    held.SetLayer(9);
    Steps(30);
    // Two units a second for 30 steps of 0.02 seconds is 1.2.
    EXPECT_NEAR(Pos(carrier).x, 1.2f, 0.05f);
    // The loose body's world position must hold although its parent's transform has moved by 1.2;
    // inheriting that move would drag it along.
    EXPECT_NEAR(Pos(loose).x, 0, 1e-3f);
    EXPECT_NEAR(Body(loose).Position().x, 0, 1e-3f);
    // The tolerance admits a lag of one step, which at this speed is 0.04.
    EXPECT_NEAR(Body(held).Position().x, Pos(carrier).x + 0.5f, 0.05f);
}

TEST_F(PhysicsWorldTest, EdgesAndCapsulesAreSolid) {
    GameObject& floor = Object("Floor", {0, 0});
    const std::vector<Vector2> line{{-3, 0}, {0, -0.5f}, {3, 0}};
    floor.AddComponent<EdgeCollider2D>().SetPoints(line);
    GameObject& pill = Object("Pill", {0, 1});
    auto& capsule = pill.AddComponent<CapsuleCollider2D>();
    // Lying flat, the capsule reaches 0.3 to each side and 0.1 up and down. The two probes below
    // rely on that: 0.28 sideways is inside, 0.15 upwards is outside.
    capsule.SetSize({0.6f, 0.2f});
    capsule.SetDirection(CapsuleDirection2D::Horizontal);
    pill.AddComponent<Rigidbody2D>();
    EXPECT_TRUE(capsule.OverlapPoint({0.28f, 1}));
    EXPECT_FALSE(capsule.OverlapPoint({0, 1.15f}));
    Steps(200);
    EXPECT_NEAR(Pos(pill).x, 0, 0.1f) << "it rolls to the bottom of the V";
    // The lowest point of the V is at -0.5, and the capsule's thickness keeps its centre above
    // that.
    EXPECT_GT(Pos(pill).y, -0.5f);
    EXPECT_LT(Pos(pill).y, 0);
    // Three points make two segments, each a shape of its own.
    EXPECT_EQ(floor.GetComponent<Collider2D>()->ShapeCount(), 2);
}

TEST_F(PhysicsWorldTest, NotSimulatedBodiesStayPutTouchNothingAndAreNotFound) {
    Ground();
    GameObject& frozen = Box("Frozen", {0, 2}, {0.5f, 0.5f});
    auto& frozenLog = frozen.AddComponent<ContactLog>();
    Body(frozen).SetSimulated(false);
    GameObject& faller = Box("Faller", {0, 4}, {0.5f, 0.5f});
    Steps(100);
    // Compared exactly: a body that is not simulated must not drift at all.
    EXPECT_EQ(Pos(frozen).y, 2);
    EXPECT_NEAR(Pos(faller).y, 0.25f, 0.03f) << "fell through the frozen body";
    EXPECT_TRUE(frozenLog.entries.empty());
    EXPECT_EQ(physics.OverlapPoint({0, 2}), nullptr);
    auto down = physics.Raycast({0, 3}, {0, -1}, 5);
    ASSERT_TRUE(down.has_value());
    // The ray starts above the frozen box and passes through its place, yet the first hit is the
    // box lying on the ground.
    EXPECT_EQ(&down->collider->GetGameObject(), &faller);

    Body(frozen).SetSimulated(true);
    // Queries find the body again at once, before the next step.
    EXPECT_EQ(physics.OverlapPoint({0, 2}), frozen.GetComponent<Collider2D>());
    Steps(100);
    EXPECT_EQ(frozenLog.Count("Enter"), 1);
    // The other box is 0.5 high and lies on the ground at 0, so this one's centre comes to rest at
    // 0.5 + 0.25.
    EXPECT_NEAR(Pos(frozen).y, 0.75f, 0.05f) << "now it lands on the other box";
}

TEST_F(PhysicsWorldTest, ImpulsesForcesAndTorqueUseTheBodysMass) {
    GameObject& box = Box("Box", {0, 0}, {1, 1});
    Rigidbody2D& body = Body(box);
    body.SetGravityScale(0);
    body.SetMass(2);
    body.SetAngularDrag(0);
    // A box has inertia m * (w * w + h * h) / 12, here 2 * 2 / 12, about 0.333.
    EXPECT_NEAR(body.Inertia(), 2.0f * 2 / 12, 1e-4f);

    body.AddForce({1, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(body.Velocity().x, 0.5f, 1e-6f) << "an impulse changes the velocity at once";
    body.AddForce({2, 0});
    Steps(1);
    // A plain force acts over the step: 2 / 2 * 0.02 adds 0.02 to the 0.5 from the impulse.
    EXPECT_NEAR(body.Velocity().x, 0.5f + 2.0f / 2 * 0.02f, 1e-5f);

    body.AddTorque(1, ForceMode2D::Impulse);
    // Impulse over inertia is in radians a second, while the body reports degrees: 1 / 0.333 is 3
    // radians, about 172 degrees.
    EXPECT_NEAR(body.AngularVelocity(), 1 / body.Inertia() * Rad2Deg, 0.01f);

    // The mass is the body's, whatever the size of its shape; the inertia follows the shape.
    box.GetComponent<BoxCollider2D>()->SetSize({2, 2});
    EXPECT_FLOAT_EQ(body.Mass(), 2);
    // At 2 by 2 the sum of squares is 8, so the inertia grows fourfold while the mass stays.
    EXPECT_NEAR(body.Inertia(), 2.0f * 8 / 12, 1e-4f);
}

TEST_F(PhysicsWorldTest, TeleportsAndMoves) {
    GameObject& box = Box("Box", {0, 0}, {1, 1});
    box.GetTransform().SetPosition({5, 5, 2});
    Steps(1);
    EXPECT_NEAR(Body(box).Position().x, 5, 1e-5f);
    // Looser than x because gravity already acts during the step that carries out the teleport.
    EXPECT_NEAR(Body(box).Position().y, 5, 0.01f);
    EXPECT_EQ(box.GetTransform().Position().z, 2) << "z is kept";

    GameObject& wall = Box("Wall", {0, -3}, {1, 1}, RigidbodyType2D::Kinematic);
    Body(wall).MovePosition({2, -3});
    Body(wall).MoveRotation(90);
    Steps(1);
    // A requested move is completed in a single step, whatever its distance, and the transform
    // must follow in the same step.
    EXPECT_NEAR(Body(wall).Position().x, 2, 1e-5f);
    EXPECT_NEAR(Pos(wall).x, 2, 1e-5f);
    EXPECT_NEAR(Body(wall).Rotation(), 90, 1e-3f);
    EXPECT_NEAR(wall.GetTransform().EulerAngles().z, 90, 1e-2f);
    EXPECT_EQ(Body(wall).Velocity(), Vector2{}) << "a move leaves the body's own velocity alone";
}

TEST_F(PhysicsWorldTest, FrozenAxesHold) {
    GameObject& box = Box("Box", {0, 2}, {0.5f, 0.5f});
    Body(box).SetConstraints(RigidbodyConstraints2D::FreezePositionY | RigidbodyConstraints2D::FreezeRotation);
    Body(box).SetVelocity({1, 0});
    // With rotation frozen this must leave no spin behind; the check below is for exactly zero.
    Body(box).AddTorque(5, ForceMode2D::Impulse);
    Steps(50);
    EXPECT_NEAR(Pos(box).y, 2, 1e-5f);
    // One unit a second for 50 steps.
    EXPECT_NEAR(Pos(box).x, 1, 0.02f);
    EXPECT_EQ(Body(box).AngularVelocity(), 0);

    // The new constraints replace the old ones: y is free again, and x must now hold at 1 although
    // the body was moving along it.
    Body(box).SetConstraints(RigidbodyConstraints2D::FreezePositionX);
    Steps(25);
    EXPECT_NEAR(Pos(box).x, 1, 0.02f);
    EXPECT_LT(Pos(box).y, 1);
}

TEST_F(PhysicsWorldTest, HingeHoldsTheBodyAtItsAnchorAndItsMotorTurnsIt) {
    GameObject& bar = Box("Bar", {1, 0}, {1, 0.2f});
    auto& hinge = bar.AddComponent<HingeJoint2D>();
    // The anchor is local to the bar: half a unit left of its centre at x = 1, so the pivot is at
    // (0.5, 0) in the world. With no connected body the bar hangs from the world itself.
    hinge.SetAnchor({-0.5f, 0});
    Steps(50);
    ASSERT_TRUE(hinge.IsConnected());
    EXPECT_GT(std::fabs(hinge.JointAngle()), 10) << "it swings";
    // Converting the local anchor through the swung transform shows whether the pivot stayed put
    // while the bar turned.
    const Vector3 anchor = bar.GetTransform().TransformPoint({-0.5f, 0, 0});
    EXPECT_NEAR(anchor.x, 0.5f, 0.01f);
    EXPECT_NEAR(anchor.y, 0, 0.01f);

    GameObject& wheel = Box("Wheel", {5, 0}, {1, 1});
    Body(wheel).SetGravityScale(0);
    auto& motor = wheel.AddComponent<HingeJoint2D>();
    motor.SetUseMotor(true);
    motor.SetMotor({90, 1000});
    Steps(50);
    // The motor runs at 90 degrees a second for 50 steps, one second.
    EXPECT_NEAR(motor.JointAngle(), 90, 5);
    EXPECT_NEAR(Pos(wheel).x, 5, 0.01f);
}

TEST_F(PhysicsWorldTest, HingeToAnotherBodyKeepsThemTogether) {
    GameObject& post = Box("Post", {0, 0}, {0.2f, 0.2f}, RigidbodyType2D::Static);
    GameObject& door = Box("Door", {1, 0}, {2, 0.1f});
    auto& hinge = door.AddComponent<HingeJoint2D>();
    hinge.SetConnectedBody(&Body(post));
    // The door is 2 long with its centre at x = 1, so its left end meets the post's centre at the
    // origin.
    hinge.SetAnchor({-1, 0});
    Steps(60);
    ASSERT_TRUE(hinge.IsConnected());
    // Nobody sets the connected anchor; it is worked out in the post's own coordinates, where the
    // shared point is 0.
    EXPECT_NEAR(hinge.ConnectedAnchor().x, 0, 1e-4f);
    const Vector3 end = door.GetTransform().TransformPoint({-1, 0, 0});
    EXPECT_NEAR(Vector2::Distance(end.XY(), {0, 0}), 0, 0.01f);

    // Losing the connected body leaves the door pinned to the world where it hangs.
    rt.Destroy(post);
    Steps(2);
    EXPECT_EQ(hinge.ConnectedBody(), nullptr);
    EXPECT_TRUE(hinge.IsConnected());
    // Taken after the post is gone, so the test asks only that the end stays where it was pinned,
    // without assuming an exact place.
    const Vector2 pinned = door.GetTransform().TransformPoint({-1, 0, 0}).XY();
    Steps(30);
    EXPECT_NEAR(Vector2::Distance(door.GetTransform().TransformPoint({-1, 0, 0}).XY(), pinned), 0, 0.01f);
}

// One refused call: the name becomes the test's suffix, apply makes the call on the crate, and
// logged is a fragment that the log must then contain.
struct BadInput {
    std::string name;
    std::function<void(GameObject&)> apply;
    std::string logged;
};

class BadInputTest : public PhysicsWorldTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadInputTest, IsRefusedWithALineNamingTheObjectAndTheWorldStaysFinite) {
    GameObject& crate = Box("Crate", {0, 1}, {0.5f, 0.5f});
    GameObject& other = Box("Other", {3, 1}, {0.5f, 0.5f});
    // The world runs before and after the bad call, so a non-finite value that got into the solver
    // would have time to show up in positions and velocities.
    Steps(2);
    GetParam().apply(crate);
    Steps(10);
    EXPECT_TRUE(rt.GetLog().Contains("'Crate'")) << "log: " << (rt.GetLog().Lines().empty() ? "" : rt.GetLog().Lines().back().text);
    EXPECT_TRUE(rt.GetLog().Contains(GetParam().logged));
    EXPECT_TRUE(Body(crate).Position().IsFinite());
    EXPECT_TRUE(Body(crate).Velocity().IsFinite());
    // In the TransformPosition row the transform itself was given the NaN, so this also demands
    // that it end up at a finite place again.
    EXPECT_TRUE(Pos(crate).IsFinite());
    EXPECT_TRUE(Body(other).Position().IsFinite());
    // The untouched box must have gone on falling, so refusing one call may not stop the
    // simulation.
    EXPECT_LT(Pos(other).y, 1) << "the world goes on";
}

// Each row goes through a public setter of the body, the collider or the transform. Force and
// impulse are separate rows because the mode selects a different effect, yet both must be reported
// as a force.
INSTANTIATE_TEST_SUITE_P(
    Refused, BadInputTest,
    ::testing::Values(
        BadInput{"Velocity", [](GameObject& o) { o.GetComponent<Rigidbody2D>()->SetVelocity({nan, 0}); }, "velocity"},
        BadInput{"Force", [](GameObject& o) { o.GetComponent<Rigidbody2D>()->AddForce({inf, 0}); }, "force"},
        BadInput{"Impulse",
                 [](GameObject& o) { o.GetComponent<Rigidbody2D>()->AddForce({0, nan}, ForceMode2D::Impulse); }, "force"},
        BadInput{"Torque", [](GameObject& o) { o.GetComponent<Rigidbody2D>()->AddTorque(inf); }, "torque"},
        BadInput{"AngularVelocity", [](GameObject& o) { o.GetComponent<Rigidbody2D>()->SetAngularVelocity(nan); },
                 "angular velocity"},
        BadInput{"GravityScale", [](GameObject& o) { o.GetComponent<Rigidbody2D>()->SetGravityScale(nan); },
                 "gravity scale"},
        BadInput{"MovePosition", [](GameObject& o) { o.GetComponent<Rigidbody2D>()->MovePosition({nan, nan}); },
                 "move position"},
        BadInput{"TransformPosition", [](GameObject& o) { o.GetTransform().SetPosition({nan, 0, 0}); },
                 "out-of-range position"},
        BadInput{"BoxSize", [](GameObject& o) { o.GetComponent<BoxCollider2D>()->SetSize({inf, 1}); }, "size"},
        BadInput{"Offset", [](GameObject& o) { o.GetComponent<BoxCollider2D>()->SetOffset({nan, 1}); }, "offset"}),
    [](const auto& info) { return info.param.name; });

TEST_F(PhysicsWorldTest, UnusableGeometryLeavesTheColliderWithoutAShape) {
    // The last argument leaves the box without a body, so its zero width is met by a static
    // collider.
    GameObject& box = Box("Flat", {0, 0}, {0, 1}, std::nullopt);
    EXPECT_EQ(box.GetComponent<Collider2D>()->ShapeCount(), 0);
    EXPECT_TRUE(rt.GetLog().Contains("BoxCollider2D on 'Flat': size must be positive"));

    GameObject& dot = Object("Dot", {0, 0});
    auto& polygon = dot.AddComponent<PolygonCollider2D>();
    const std::vector<Vector2> twoPoints{{0, 0}, {1, 1}};
    polygon.SetPath(twoPoints);
    EXPECT_EQ(polygon.ShapeCount(), 0);
    EXPECT_TRUE(rt.GetLog().Contains("PolygonCollider2D on 'Dot': the outline has fewer than three usable points"));

    GameObject& shrunk = Box("Shrunk", {0, 3}, {1, 1});
    // The size is still valid here; it is the transform's scale that makes the box flat, and that
    // is noticed at the next step.
    shrunk.GetTransform().SetLocalScale({0, 1, 1});
    Steps(1);
    EXPECT_EQ(shrunk.GetComponent<Collider2D>()->ShapeCount(), 0);
    shrunk.GetTransform().SetLocalScale({1, 1, 1});
    Steps(1);
    // The collider is not given up for good: once the scale is usable again, the next step
    // rebuilds its shape.
    EXPECT_EQ(shrunk.GetComponent<Collider2D>()->ShapeCount(), 1);
}

TEST_F(PhysicsWorldTest, MassMustBePositive) {
    GameObject& box = Box("Light", {0, 0}, {1, 1});
    Body(box).SetMass(0);
    EXPECT_FLOAT_EQ(Body(box).Mass(), Rigidbody2D::DefaultMass);
    EXPECT_TRUE(rt.GetLog().Contains("Rigidbody2D on 'Light': mass 0"));
    Body(box).SetMass(3);
    Body(box).SetMass(-1);
    // A refused mass keeps the last good value. The first check could not tell that from a reset
    // to the default, since nothing else had been set before it.
    EXPECT_FLOAT_EQ(Body(box).Mass(), 3);
}

// A tiny shape far from its body's origin (a short stroke drawn far from the centre) must not trip
// Box2D's inertia check.
TEST_F(PhysicsWorldTest, SmallShapesFarFromTheOriginKeepAUsableInertia) {
    // Inertia about the centre comes from subtracting mass times distance squared from the inertia
    // about the origin. At 900 that term is 0.5 * 1620000 = 810000, where neighbouring floats lie
    // 0.0625 apart, while the stroke's own inertia is only about 0.0001, so rounding can swallow
    // it or turn it negative.
    for (float far : {5.0f, 80.0f, 900.0f}) {
        GameObject& stroke = Object("Line", {0, 0});
        stroke.AddComponent<PolygonCollider2D>().SetPath(StrokeBand({{far, far}, {far + 0.011f, far}}, 0.025f));
        auto& body = stroke.AddComponent<Rigidbody2D>();
        body.SetMass(0.5f);
        Steps(2);
        EXPECT_GT(body.Inertia(), 0) << far;
        EXPECT_TRUE(body.Position().IsFinite());
    }
}

}  // namespace

namespace {

using namespace PhysicsTest;

// A long wavy band: many more pieces than an ordinary collider has.
std::vector<Vector2> LongBand(float x0, float y, int points) {
    std::vector<Vector2> line;
    // The wave repeats about every 21 points, so the band bends back and forth along its whole
    // length and cannot be covered by a few convex pieces. With 200 points it is 3.98 long.
    for (int i = 0; i < points; ++i) line.push_back({x0 + 0.02f * i, y + 0.1f * std::sin(0.3f * i)});
    return StrokeBand(line, 0.025f);
}

// As a drawn stroke is made: collider and body added to an inactive object, which then becomes
// active. The shapes go straight onto the body, which carries its own mass and inertia.
TEST_F(PhysicsWorldTest, AColliderAndItsBodyActivatedTogetherBuildOnTheBody) {
    Ground(-1);
    GameObject& stroke = Object("Line", {0, 0});
    // Must come before the components are added, so that collider and body wake together rather
    // than one after the other.
    stroke.SetActive(false);
    auto& collider = stroke.AddComponent<PolygonCollider2D>();
    collider.SetPath(LongBand(-2, 0, 200));
    auto& body = stroke.AddComponent<Rigidbody2D>();
    body.SetMass(5);
    stroke.SetActive(true);
    EXPECT_EQ(collider.AttachedRigidbody(), &body);
    // No step has run yet: the shapes exist as soon as the object is active.
    EXPECT_GT(collider.ShapeCount(), 20);
    body.SetGravityScale(0);
    body.AddForce({1, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(body.Velocity().x, 0.2f, 1e-5f) << "the body's mass, not the shapes'";
    // The message is evaluated only when the check fails, and then there is a first line to read.
    EXPECT_TRUE(rt.GetLog().Lines().empty()) << rt.GetLog().Lines().front().text;
}

// A many-piece collider leaving a body that keeps another one: the body keeps its mass and its other
// collider's contact goes on without an Exit.
TEST_F(PhysicsWorldTest, AManyPieceColliderLeavesItsBodyWithoutDisturbingTheRest) {
    Ground(0);
    GameObject& holder = Box("Holder", {0, 0.25f}, {1, 0.5f});
    auto& log = holder.AddComponent<ContactLog>();
    GameObject& band = Object("Band", {0, 2});
    // Passing true keeps the band's world place at height 2, well clear of the ground, so the only
    // ground contact is the holder's box.
    band.GetTransform().SetParent(&holder.GetTransform(), true);
    auto& collider = band.AddComponent<PolygonCollider2D>();
    collider.SetPath(LongBand(-1, 0, 100));
    Rigidbody2D& body = Body(holder);
    body.SetMass(3);
    // Without this many pieces the case the test is meant for would not be reached.
    ASSERT_GT(collider.ShapeCount(), 16);
    Steps(300);
    // The body must be asleep, so that the collider is removed from a resting body whose contact
    // is already established.
    ASSERT_TRUE(body.IsSleeping());
    ASSERT_EQ(log.Count("Enter"), 1);

    collider.SetEnabled(false);
    Steps(5);
    EXPECT_EQ(log.Count("Exit"), 0) << "the box still lies on the ground";
    body.SetGravityScale(0);
    body.AddForce({0, 1}, ForceMode2D::Impulse);
    // An impulse of 1 gives 1 / 3, so the mass that was set survives the loss of most of the
    // shapes.
    EXPECT_NEAR(body.Velocity().y, 1.0f / 3, 1e-5f);
    Steps(30);
    // The same contact does end once the box rises, which shows that the earlier zero was not just
    // a missing report.
    EXPECT_EQ(log.Count("Exit"), 1) << "lifted off";
}

}  // namespace

// The step looks only at what game code changed since the last one: every way of moving a body's
// or a static collider's object, directly or through any ancestor, at rest or not, and a layer
// change, must still reach the world. Each change is made once the world has settled asleep, and
// twice in a row without anyone reading the poses in between.
TEST_F(PhysicsWorldTest, EveryChangeFromGameCodeReachesTheWorldAfterAQuietStretch) {
    GameObject& holder = Object("Holder", {0, 0});
    GameObject& mount = Object("Mount", {0, 0});
    mount.GetTransform().SetParent(&holder.GetTransform(), false);
    GameObject& crate = Box("Crate", {0, 0}, {0.5f, 0.5f});
    crate.GetTransform().SetParent(&mount.GetTransform(), false);
    crate.GetTransform().SetLocalPosition({1, 0, 0});
    // Without gravity the crate stays where it is put and can fall asleep between the rows.
    Body(crate).SetGravityScale(0);
    GameObject& handle = Object("Handle", {0, 0});
    handle.GetTransform().SetParent(&crate.GetTransform(), false);
    handle.GetTransform().SetLocalPosition({0, 0.4f, 0});
    // The handle has no body, so its circle is part of the crate's body, and sliding the handle
    // must move that shape within the body.
    auto& handleCollider = handle.AddComponent<CircleCollider2D>();
    handleCollider.SetRadius(0.1f);
    // No body here: the wall stands for static colliders, which must follow their ancestors too.
    GameObject& wall = Box("Wall", {0, 0}, {0.4f, 0.4f}, std::nullopt);
    wall.GetTransform().SetParent(&holder.GetTransform(), false);
    wall.GetTransform().SetLocalPosition({-2, 0, 0});
    auto& wallCollider = *wall.GetComponent<BoxCollider2D>();
    struct Row {
        const char* change;
        std::function<void()> apply;
    };
    // The order matters: each row starts from the poses the rows before it left, and the wall is a
    // root only after it has left the holder. Rows that set a fixed value change nothing the
    // second time, while those that translate or rotate move twice.
    const std::vector<Row> rows = {
        {"the holder moves", [&] { holder.GetTransform().SetPosition({3, 2, 0}); }},
        {"the mount turns", [&] { mount.GetTransform().SetLocalEulerAngles({0, 0, 90}); }},
        {"the holder grows", [&] { holder.GetTransform().SetLocalScale({2, 2, 1}); }},
        {"the crate itself is put back", [&] { crate.GetTransform().SetLocalPosition({0.5f, 0, 0}); }},
        {"the mount moves under a moved holder", [&] { mount.GetTransform().SetLocalPosition({0, -1, 0}); }},
        {"the wall leaves the holder", [&] { wall.GetTransform().SetParent(nullptr); }},
        {"the holder moves again", [&] { holder.GetTransform().Translate({-1, 0, 0}); }},
        {"the wall, a root now, moves", [&] { wall.GetTransform().Translate({0.5f, 0.25f, 0}); }},
        {"the crate turns on its own", [&] { crate.GetTransform().Rotate({0, 0, 20}); }},
        {"the handle slides along the crate",
         [&] { handle.GetTransform().SetLocalPosition(handle.GetTransform().LocalPosition() + Vector3{0.15f, 0, 0}); }},
        {"the crate turns, a step, then its handle slides",
         [&] {
             // The step in between lets the world take in the turn first; the slide that follows
             // must then neither undo it nor be missed.
             crate.GetTransform().Rotate({0, 0, 10});
             Steps(1);
             handle.GetTransform().SetLocalPosition(handle.GetTransform().LocalPosition() + Vector3{-0.1f, 0, 0});
         }},
        {"the holder moves once more", [&] { holder.GetTransform().Translate({0, 0.5f, 0}); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.change);
        Steps(80);  // long enough for the crate to sleep
        ASSERT_FALSE(Body(crate).IsAwake());
        row.apply();
        Steps(1);
        row.apply();
        Steps(1);
        const Vector2 cratePlace = crate.GetTransform().Position().XY(), wallPlace = wall.GetTransform().Position().XY();
        EXPECT_NEAR(Body(crate).Position().x, cratePlace.x, 1e-4f);
        EXPECT_NEAR(Body(crate).Position().y, cratePlace.y, 1e-4f);
        // The two angles may differ by whole turns, so the difference is reduced first: 370
        // against 10 leaves 360, which becomes 0.
        EXPECT_NEAR(std::remainder(Body(crate).Rotation() - crate.GetTransform().EulerAngles().z, 360.0f), 0, 1e-2f);
        EXPECT_TRUE(crate.GetComponent<BoxCollider2D>()->OverlapPoint(cratePlace));
        const Vector2 handlePlace = handle.GetTransform().Position().XY();
        // The circle grows with the holder: at scale 2 the radius is 0.2, so the probe at 0.16
        // must be inside and the one at 0.26 outside. Testing both sides catches a shape that
        // moved but kept its old size.
        const float radius = 0.1f * handle.GetTransform().LossyScale().x;
        EXPECT_TRUE(handleCollider.OverlapPoint(handlePlace + Vector2{radius * 0.8f, 0}));
        EXPECT_FALSE(handleCollider.OverlapPoint(handlePlace + Vector2{radius * 1.3f, 0}));
        EXPECT_TRUE(wallCollider.OverlapPoint(wallPlace));
        // The wall's box follows the holder's scale while it is the holder's child.
        const float half = 0.2f * wall.GetTransform().LossyScale().x;
        // At scale 2 the half width is 0.4, so the probes are at 0.36 and 0.48.
        EXPECT_TRUE(wallCollider.OverlapPoint(wallPlace + Vector2{half * 0.9f, 0}));
        EXPECT_FALSE(wallCollider.OverlapPoint(wallPlace + Vector2{half * 1.2f, 0}));
    }
    // A layer change alone is no move, but contacts filter by it: a box resting on the wall falls
    // through once the wall is on a layer that the box's layer ignores.
    const Vector2 top = wall.GetTransform().Position().XY() + Vector2{0, 0.2f * wall.GetTransform().LossyScale().y + 0.1f};
    GameObject& box = Box("Box", top, {0.2f, 0.2f});
    Steps(100);
    // The box has to be resting on the wall first, or its later fall would prove nothing about the
    // layer.
    ASSERT_NEAR(Pos(box).y, top.y, 0.05f);
    physics.IgnoreLayerCollision(9, 0);
    wall.SetLayer(9);
    Body(box).WakeUp();  // Box2D lets a sleeping body float on a contact that no longer counts
    Steps(30);
    // Half a unit is more than settling could explain, so the box has really gone through.
    EXPECT_LT(Pos(box).y, top.y - 0.5f);
}
