/*
 * Judges generated meshes mostly by their total area instead of their vertices, so the tests hold
 * however a shape is split into triangles. Fills are also checked for their triangle count,
 * strokes against the area of the band they should cover, and the outline generators through
 * SignedArea, where a positive result also fixes the winding direction.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Geometry2D.h"

using namespace Engine;

namespace {

// Each triangle adds its unsigned area, so overlaps or triangles of opposite winding can't cancel
// out and hide a wrong mesh.
float TriangleArea(const Geometry2D& g) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        Vector2 a = g.vertices[static_cast<std::size_t>(g.indices[i])].position;
        Vector2 b = g.vertices[static_cast<std::size_t>(g.indices[i + 1])].position;
        Vector2 c = g.vertices[static_cast<std::size_t>(g.indices[i + 2])].position;
        area += std::abs(Vector2::Cross(b - a, c - a)) * 0.5f;
    }
    return area;
}

struct FillCase {
    const char* name;
    std::vector<Vector2> outline;
    float area;
};

class Fill : public ::testing::TestWithParam<FillCase> {};

// Triangles that exactly cover the outline add up to its area; overlapping or missing ones do not.
TEST_P(Fill, TrianglesCoverThePolygonExactly) {
    Geometry2D g;
    ASSERT_TRUE(AppendFill(g, GetParam().outline, Color::White()));
    // A simple polygon of n points splits into n - 2 triangles: the comb's 12 points give 10
    // triangles and 30 indices. A point in the middle of a straight edge counts too.
    EXPECT_EQ(g.indices.size(), (GetParam().outline.size() - 2) * 3);
    EXPECT_NEAR(TriangleArea(g), GetParam().area, 1e-3f);
}

// Expected areas by hand: the L is 3 + 2 = 5; the arrow is a triangle of 8 less a notch of 2; the
// comb is a base of 5 plus three teeth of 2, which makes 11. Both squares must give 4, whichever
// way they wind.
INSTANTIATE_TEST_SUITE_P(
    Outlines, Fill,
    ::testing::Values(FillCase{"Square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4},
                      FillCase{"ClockwiseSquare", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 4},
                      FillCase{"ConcaveL", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 5},
                      FillCase{"Arrow", {{0, 0}, {2, 1}, {4, 0}, {2, 4}}, 6},
                      FillCase{"Comb", {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 11},
                      FillCase{"CollinearPoint", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Fill, DegenerateOutlinesDrawNothing) {
    Geometry2D g;
    EXPECT_FALSE(AppendFill(g, std::vector<Vector2>{{0, 0}, {1, 1}}, Color::White()));
    // Four points are enough in number, but the path goes out and back along one line and encloses
    // nothing.
    EXPECT_FALSE(AppendFill(g, std::vector<Vector2>{{0, 0}, {1, 1}, {1, 1}, {0, 0}}, Color::White()));
    // Both rejected calls shared g, so a refused outline may leave no partial geometry behind.
    EXPECT_TRUE(g.Empty());
}

TEST(Stroke, OpenLineIsABandOfTheGivenWidth) {
    Geometry2D g;
    const std::vector<Vector2> line{{0, 0}, {4, 0}};
    AppendStroke(g, line, false, 0.5f, Color::White());
    // 4 long by 0.5 wide is 2, which leaves no room for caps beyond the two ends.
    EXPECT_NEAR(TriangleArea(g), 2.0f, 1e-4f);
}

TEST(Stroke, ClosedSquareOutlineIsMitredAtTheCorners) {
    Geometry2D g;
    AppendStroke(g, Outline::Box({2, 2}), true, 0.2f, Color::White());
    // A band from 0.9 to 1.1 out of the centre: 2.2^2 - 1.8^2.
    EXPECT_NEAR(TriangleArea(g), 2.2f * 2.2f - 1.8f * 1.8f, 1e-3f);
}

TEST(Outlines, RoundedBoxClampsItsRadiusAndStaysInsideItsSize) {
    // A radius of 5 can't fit a box 1 high, so it has to shrink to 0.5. That leaves a 1 by 1
    // middle and two half circles, the 1 + Pi / 4 expected below.
    for (Vector2 p : Outline::RoundedBox({2, 1}, 5, 4)) {
        EXPECT_LE(std::abs(p.x), 1.0f + 1e-5f);
        EXPECT_LE(std::abs(p.y), 0.5f + 1e-5f);
    }
    // With the radius clamped to 0.5 the short side is a full half circle.
    EXPECT_NEAR(SignedArea(Outline::RoundedBox({2, 1}, 5, 32)), 1.0f + Pi * 0.25f, 1e-2f);
    EXPECT_NEAR(SignedArea(Outline::Circle(1, 96)), Pi, 0.01f);
    // 1 wide and 3 high leaves a straight part of 2 between two half circles of radius 0.5. The
    // tolerance allows for arcs made of straight pieces.
    EXPECT_NEAR(SignedArea(Outline::Capsule({1, 3}, 64)), 2.0f + Pi * 0.25f, 1e-2f);
}

}  // namespace
