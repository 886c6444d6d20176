// Ray casts, overlaps, layers and the geometric questions a collider answers.
#include <gtest/gtest.h>

#include <limits>

#include "tests/engine/physics/OutlineShapes.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

using namespace PhysicsTest;

using QueryTest = PhysicsWorldTest;

TEST_F(QueryTest, RayFromOutsideHitsTheNearestSurface) {
    GameObject& near = Box("Near", {0, 0}, {1, 1}, std::nullopt);
    Box("Far", {3, 0}, {1, 1}, std::nullopt);
    // The direction is 2 long, yet the distance comes back in world units: from x = -3 to the near
    // face at -0.5 is 2.5, and the fraction is 2.5 / 10 = 0.25.
    auto hit = physics.Raycast({-3, 0}, {2, 0}, 10);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, near.GetComponent<Collider2D>());
    EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit->fraction, 0.25f, 1e-4f);
    EXPECT_NEAR(hit->point.x, -0.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
    EXPECT_FALSE(physics.Raycast({-3, 0}, {1, 0}, 2).has_value()) << "too short";

    auto all = physics.RaycastAll({-3, 0}, {1, 0}, 10);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->GetGameObject().Name(), "Near");
    EXPECT_EQ(all[1].collider->GetGameObject().Name(), "Far");
}

struct RayCase {
    std::string name;
    Vector2 origin, direction;
    float distance;
    bool hits;
};

class StartInsideTest : public PhysicsWorldTest, public ::testing::WithParamInterface<RayCase> {};

// A ray that starts inside a collider hits it at distance 0; rays without length or direction ask
// about their origin; none of them may upset the physics engine.
TEST_P(StartInsideTest, Answers) {
    GameObject& box = Box("Box", {0, 0}, {1, 1}, std::nullopt);
    const RayCase& c = GetParam();
    auto hit = physics.Raycast(c.origin, c.direction, c.distance);
    ASSERT_EQ(hit.has_value(), c.hits);
    if (!c.hits) return;
    EXPECT_EQ(hit->collider, box.GetComponent<Collider2D>());
    EXPECT_EQ(hit->distance, 0);
    EXPECT_EQ(hit->point, c.origin);
}

// The box covers -0.5 to 0.5 on both axes. The last row pins down the sign of the distance: from x
// = -2 the face is 1.5 ahead, so a length of -4 read as 4 would hit, and a miss is expected. In
// the zero-direction rows the length of 3 must make no difference.
INSTANTIATE_TEST_SUITE_P(
    Rays, StartInsideTest,
    ::testing::Values(RayCase{"Inside", {0.2f, 0.1f}, {1, 0}, 5, true},
                      RayCase{"InsideInfinite", {0, 0}, {0, 1}, std::numeric_limits<float>::infinity(), true},
                      RayCase{"ZeroLengthInside", {0, 0}, {0, 1}, 0, true},
                      RayCase{"ZeroLengthOutside", {2, 0}, {0, 1}, 0, false},
                      RayCase{"ZeroDirectionInside", {0.1f, 0}, {0, 0}, 3, true},
                      RayCase{"ZeroDirectionOutside", {2, 2}, {0, 0}, 3, false},
                      RayCase{"NegativeDistanceOutside", {-2, 0}, {1, 0}, -4, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(QueryTest, StrokeStartCheckSeesABodyJustAbove) {
    // The underside is at 1 - 0.1 = 0.9. A probe from 0.895 ends at 0.905 and touches it; one from
    // 0.85 ends at 0.86 and does not.
    Box("Shelf", {0, 1}, {2, 0.2f}, std::nullopt);
    EXPECT_TRUE(physics.Raycast({0, 0.895f}, {0, 1}, 0.01f).has_value());
    EXPECT_FALSE(physics.Raycast({0, 0.85f}, {0, 1}, 0.01f).has_value());
}

TEST_F(QueryTest, RaysAndOverlapsFindDecomposedOutlines) {
    GameObject& u = Object("U", {0, 0});
    // The index depends on the order of SolidOutlines(), so an outline inserted before this one
    // would silently change the shape under test.
    u.AddComponent<PolygonCollider2D>().SetPath(SolidOutlines()[3].points);  // the U
    EXPECT_EQ(physics.OverlapPoint({-2.5f, 1}), u.GetComponent<Collider2D>());
    EXPECT_EQ(physics.OverlapPoint({0, 1}), nullptr) << "inside the U's notch";
    // The ray starts in the open notch and must travel down to its floor at y = 0. If the collider
    // filled the notch, the origin would be inside and the hit point would be (0, 1.5).
    auto hit = physics.Raycast({0, 1.5f}, {0, -1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.y, 0, 1e-4f);
}

TEST_F(QueryTest, LayerMasksAndTheIgnoreRaycastLayer) {
    GameObject& box = Box("Box", {0, 0}, {1, 1}, std::nullopt);
    box.SetLayer(9);
    // Bit n of the mask admits layer n, so 1 << 9 finds the box and its complement looks
    // everywhere but there.
    EXPECT_TRUE(physics.Raycast({-3, 0}, {1, 0}, 10, 1 << 9).has_value());
    EXPECT_FALSE(physics.Raycast({-3, 0}, {1, 0}, 10, ~(1 << 9)).has_value());
    EXPECT_EQ(physics.OverlapPoint({0, 0}, ~(1 << 9)), nullptr);
    box.SetLayer(Physics2D::IgnoreRaycastLayer);
    // No mask is passed here, and the default leaves this layer out; the next call names AllLayers
    // to reach it all the same.
    EXPECT_FALSE(physics.Raycast({-3, 0}, {1, 0}, 10).has_value());
    EXPECT_TRUE(physics.Raycast({-3, 0}, {1, 0}, 10, Physics2D::AllLayers).has_value());
}

TEST_F(QueryTest, TriggersAreFoundUnlessQueriesSkipThem) {
    GameObject& zone = Box("Zone", {0, 0}, {1, 1}, std::nullopt);
    zone.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    EXPECT_TRUE(physics.Raycast({-3, 0}, {1, 0}, 10).has_value());
    physics.SetQueriesHitTriggers(false);
    EXPECT_FALSE(physics.Raycast({-3, 0}, {1, 0}, 10).has_value());
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
}

TEST_F(QueryTest, TheCollisionMatrixSeparatesLayers) {
    // Set as (9, 10) and read back as (10, 9), because the matrix is symmetric. Passing false
    // means that the pair does not collide, which GetIgnoreLayerCollision reports as true.
    physics.SetLayerCollision(9, 10, false);
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(10, 9));
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(9, 9));
    EXPECT_EQ(physics.GetLayerCollisionMask(9) & (1 << 10), 0);
    Ground().SetLayer(10);
    GameObject& ghost = Box("Ghost", {-1, 0.5f}, {0.5f, 0.5f});
    ghost.SetLayer(9);
    GameObject& solid = Box("Solid", {1, 0.5f}, {0.5f, 0.5f});
    // Fifty steps let the ghost fall below the ground slab, whose bottom is at -1, while the solid
    // box comes to rest with its centre half its height above the top, at 0.25.
    Steps(50);
    EXPECT_LT(Pos(ghost).y, -1);
    EXPECT_NEAR(Pos(solid).y, 0.25f, 0.03f);

    // Changing a layer, or the matrix, takes effect on contacts that already exist.
    solid.SetLayer(9);
    Steps(50);
    EXPECT_LT(Pos(solid).y, -1);
    GameObject& late = Box("Late", {3, 0.25f}, {0.5f, 0.5f});
    Steps(20);
    ASSERT_NEAR(Pos(late).y, 0.25f, 0.03f);
    physics.SetLayerCollision(0, 10, false);
    Steps(50);
    EXPECT_LT(Pos(late).y, -1);
}

TEST_F(QueryTest, OverlapCircleAndBox) {
    Box("A", {0, 0}, {1, 1}, std::nullopt);
    GameObject& b = Object("B", {3, 0});
    b.AddComponent<CircleCollider2D>().SetRadius(0.5f);
    // The box ends at x = 0.5 and the circle begins at 2.5, so both are 1.0 from the query centre:
    // a radius of 1.1 reaches both and 0.9 neither. Box queries take full sizes, so widths of 2.2
    // and 1.8 give the same reach.
    EXPECT_EQ(physics.OverlapCircleAll({1.5f, 0}, 1.1f).size(), 2u);
    EXPECT_EQ(physics.OverlapCircle({1.5f, 0}, 0.9f), nullptr);
    EXPECT_EQ(physics.OverlapBoxAll({1.5f, 0}, {2.2f, 0.2f}, 0).size(), 2u);
    EXPECT_EQ(physics.OverlapBox({1.5f, 0}, {1.8f, 0.2f}, 0), nullptr);
    EXPECT_EQ(physics.OverlapBox({1.5f, 0}, {1.8f, 0.2f}, 90), nullptr);
}

TEST_F(QueryTest, ClosestPointAndBoundsFollowScaleAndPose) {
    GameObject& box = Box("Box", {1, 2}, {1, 0.5f}, std::nullopt);
    // Scaling after the collider exists doubles its size to 2 by 1, so it covers x from 0 to 2 and
    // y from 1.5 to 2.5; the numbers below follow from that.
    box.GetTransform().SetLocalScale({2, 2, 1});
    Collider2D& c = *box.GetComponent<Collider2D>();
    const Bounds b = c.Bounds();
    EXPECT_NEAR(b.center.x, 1, 1e-5f);
    EXPECT_NEAR(b.center.y, 2, 1e-5f);
    EXPECT_NEAR(b.extents.x, 1, 1e-5f);
    EXPECT_NEAR(b.extents.y, 0.5f, 1e-5f);
    const Vector2 outside = c.ClosestPoint({5, 2});
    EXPECT_NEAR(outside.x, 2, 1e-4f);
    EXPECT_NEAR(outside.y, 2, 1e-4f);
    EXPECT_EQ(c.ClosestPoint({1.5f, 2.1f}), (Vector2{1.5f, 2.1f})) << "inside";
    EXPECT_TRUE(c.OverlapPoint({1.9f, 2.4f}));
    EXPECT_FALSE(c.OverlapPoint({1.9f, 2.6f}));

    GameObject& ball = Object("Ball", {0, -3});
    auto& circle = ball.AddComponent<CircleCollider2D>();
    circle.SetRadius(1);
    // The offset puts the centre at (1, -3), so with radius 1 the point nearest to (4, -3) is (2,
    // -3).
    circle.SetOffset({1, 0});
    const Vector2 p = circle.ClosestPoint({4, -3});
    EXPECT_NEAR(p.x, 2, 1e-4f);
    EXPECT_NEAR(p.y, -3, 1e-4f);
}

TEST_F(QueryTest, NonFiniteQueriesAreRefused) {
    Box("Box", {0, 0}, {1, 1}, std::nullopt);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(physics.Raycast({nan, 0}, {1, 0}).has_value());
    // The origin is inside the box, where a zero direction would count as a hit, so this shows
    // that NaN is refused and not treated as zero.
    EXPECT_FALSE(physics.Raycast({0, 0}, {nan, 0}).has_value());
    EXPECT_EQ(physics.OverlapPoint({0, nan}), nullptr);
    EXPECT_TRUE(physics.OverlapCircleAll({0, 0}, nan).empty());
    EXPECT_TRUE(rt.GetLog().Contains("non-finite"));
}

}  // namespace
