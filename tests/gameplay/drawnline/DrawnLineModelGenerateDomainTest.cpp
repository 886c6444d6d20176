// The stroke mesh grows by appends only, yet after every point it must be exactly what building
// the whole band from scratch gives: the reference below is that from-scratch build.
#include "gameplay/drawnline/DrawnLineModelGenerateDomain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace {

using DLMG::DrawnLineModelGenerateDomain;
using Engine::Vector2;
using Engine::Vector3;

// Feeds strokes to the generator point by point and holds its mesh and collider outline against
// expected values. The reference path places four vertices around each point, lists the triangles,
// lets a fresh mesh work out the normals and reads the outline off the vertices. Two of the tests
// repeat that comparison after successive appends. The others check results worked out by hand, so
// they do not depend on the reference being right. Each test makes its own generator, so no state
// passes between them.
constexpr float Height = 0.05f;  // what the game draws with
constexpr float Depth = 0.5f;

// Point k owns vertices 4k to 4k+3: left near, right near, left far, right far, where near is z
// -0.25 and left is seen along the stroke. The triangle indices and the outline both rest on this
// order.
struct Band {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<Vector3> normals;
    std::vector<Vector2> outline;
};

// The whole band built again from the points, applied to a new mesh in one go.
Band Rebuild(std::span<const Vector3> points) {
    Band band;
    // One point has no segment and so no direction, and the band stays empty.
    // OnePointLeavesTheMeshUntouched expects the same of the generator.
    if (points.size() < 2) return band;
    const float halfHeight = Height * 0.5f;
    const float halfDepth = Depth * 0.5f;
    const Vector3 back{0, 0, -1};
    const Vector3 front{0, 0, 1};
    for (std::size_t k = 0; k < points.size(); ++k) {
        const std::size_t end = std::max<std::size_t>(k, 1);  // the first point takes the first segment
        // The cross product with the back axis turns the segment a quarter turn to its left:
        // (1,0,0) gives (0,1,0). A section uses only the segment that arrives at its point, so a
        // later point never moves vertices already placed.
        const Vector3 n = Vector3::Cross(points[end] - points[end - 1], back).Normalized();
        const Vector3 q = points[k];
        band.vertices.push_back(q + n * halfHeight + back * halfDepth);
        band.vertices.push_back(q - n * halfHeight + back * halfDepth);
        band.vertices.push_back(q + n * halfHeight + front * halfDepth);
        band.vertices.push_back(q - n * halfHeight + front * halfDepth);
    }
    // The first two sections make a closed box of 12 triangles, in pairs: start cap, left side,
    // near face, right side, far face, end cap.
    band.triangles = {0, 1, 3, 0, 3, 2, 0, 2, 4, 2, 6, 4, 0, 4, 1, 1, 4, 5,
                      3, 1, 7, 1, 5, 7, 2, 3, 6, 3, 7, 6, 5, 4, 7, 7, 4, 6};
    // Here s is the first vertex of the new section and s - 4 that of the one before. Each further
    // section adds four sides and its own end cap, 10 triangles. Earlier end caps stay in the
    // list, as a mesh that only grows cannot drop them.
    for (int s = 8; s < static_cast<int>(band.vertices.size()); s += 4) {
        band.triangles.insert(band.triangles.end(),
                              {s - 4, s - 2, s, s - 2, s + 2, s, s - 4, s, s - 3, s - 3, s, s + 1,
                               s - 1, s - 3, s + 3, s - 3, s + 1, s + 3, s - 2, s - 1, s + 2, s - 1, s + 3, s + 2,
                               s + 1, s, s + 3, s + 3, s, s + 2});
    }
    Engine::Mesh mesh;
    mesh.SetVertices(band.vertices);
    mesh.SetTriangles(band.triangles);
    // Normals are worked out over the whole mesh, so a new section also changes those of the
    // section it joins. An append has to update these older normals too.
    mesh.RecalculateNormals();
    band.normals = mesh.Normals();
    // The outline runs out along the left near vertices (0, 4, ...) and returns along the right
    // far ones (..., 7, 3). Near and far differ only in z, which XY drops.
    for (std::size_t v = 0; v < band.vertices.size(); v += 4) band.outline.push_back(band.vertices[v].XY());
    // Starting at the size and reading v - 1 lets the unsigned counter stop at 0 without wrapping
    // below it.
    for (std::size_t v = band.vertices.size(); v >= 4; v -= 4) band.outline.push_back(band.vertices[v - 1].XY());
    return band;
}

// Nine digits: the append path must match to the last bit.
std::string Show(Vector3 v) {
    std::ostringstream out;
    out << std::setprecision(9) << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}
std::string Show(Vector2 v) {
    std::ostringstream out;
    out << std::setprecision(9) << "(" << v.x << ", " << v.y << ")";
    return out.str();
}

template <class V>
void ExpectSame(const char* what, const std::vector<V>& actual, const std::vector<V>& expected) {
    // The sizes must agree before the loop indexes both vectors. ASSERT leaves this helper only,
    // so the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (!(actual[i] == expected[i])) {
            // Only the first difference is reported, since one wrong section would otherwise print
            // a line for every vertex after it.
            ADD_FAILURE() << what << " " << i << ": " << Show(actual[i]) << ", expected " << Show(expected[i]);
            return;
        }
    }
}

void ExpectMatchesRebuild(const DrawnLineModelGenerateDomain& generator, std::span<const Vector3> points) {
    const Band expected = Rebuild(points);
    const auto& mesh = *generator.Mesh();
    EXPECT_EQ(generator.PointCount(), static_cast<int>(points.size()));
    ExpectSame("vertex", mesh.Vertices(), expected.vertices);
    // This holds after a single point too, when the submesh is there but has no triangles.
    EXPECT_EQ(mesh.SubMeshCount(), 1);
    EXPECT_EQ(mesh.Triangles(0), expected.triangles);
    ExpectSame("normal", mesh.Normals(), expected.normals);
    ExpectSame("outline point", generator.GetPolygonColliderPath(), expected.outline);
}

std::vector<Vector3> Arc(int count) {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) {
        // The points lie on an ellipse with half-axes 2 and 1.5. With 120 points the last angle is
        // 119 * 0.07 = 8.33, more than a full turn, so the band runs over its own start.
        const float a = 0.07f * static_cast<float>(i);
        points.push_back({2.0f * std::cos(a), 1.5f * std::sin(a), 0});
    }
    return points;
}

TEST(DrawnLineModelGenerateDomain, EveryAppendEqualsARebuildFromScratch) {
    struct Stroke {
        const char* name;
        std::vector<Vector3> points;
    };
    const Stroke strokes[] = {
        {"straight", {{0, 0, 0}, {0.1f, 0, 0}, {0.2f, 0, 0}, {0.3f, 0, 0}, {0.4f, 0, 0}}},
        {"zigzag with sharp turns", {{0, 0, 0}, {1, 0, 0}, {0, 0.2f, 0}, {1, 0.4f, 0}, {0, 0.6f, 0}, {0.5f, -1, 0}}},
        {"repeated points", {{0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {1, 1, 0}, {2, 0, 0}, {2, 0, 0}}},
        {"off the drawing plane", {{-1, 2, 0.3f}, {-0.8f, 2.1f, 0.3f}, {-0.7f, 2.5f, 0.4f}, {-0.75f, 2.9f, 0.4f}}},
        {"long arc", Arc(120)},
    };
    // Reserved, as the game draws, or grown without: the same band either way.
    for (const auto& stroke : strokes) {
        // 200 is more than the longest stroke's 120 points, while 0 leaves the buffers to grow
        // during the appends.
        for (const int reserved : {0, 200}) {
            SCOPED_TRACE(stroke.name + std::string(reserved ? ", reserved" : ""));
            DrawnLineModelGenerateDomain generator(Height, Depth);
            generator.Reserve(reserved);
            // The handle is taken before the first point, so the check below shows that whoever
            // fetched the mesh early still holds the one being drawn.
            const auto mesh = generator.Mesh();
            for (std::size_t n = 1; n <= stroke.points.size(); ++n) {
                generator.AppendPoint(stroke.points[n - 1]);
                ExpectMatchesRebuild(generator, std::span(stroke.points).first(n));
                ASSERT_EQ(generator.Mesh(), mesh) << "the stroke's mesh was replaced";
                // The helper's expectations do not stop the test. Without this exit, one bad
                // append would be reported again for each later point.
                if (HasFailure()) FAIL() << "after point " << n;
            }
        }
    }
}

TEST(DrawnLineModelGenerateDomain, OnePointLeavesTheMeshUntouched) {
    DrawnLineModelGenerateDomain generator(Height, Depth);
    // An equal version after the append shows that the mesh was not written at all, which the
    // empty lists below could not tell from a write of nothing.
    const auto version = generator.Mesh()->Version();
    generator.AppendPoint({3, 4, 0});
    EXPECT_EQ(generator.PointCount(), 1);
    EXPECT_EQ(generator.Mesh()->Version(), version);
    EXPECT_TRUE(generator.Mesh()->Vertices().empty());
    EXPECT_TRUE(generator.Mesh()->Triangles(0).empty());
    EXPECT_TRUE(generator.GetPolygonColliderPath().empty());
}

TEST(DrawnLineModelGenerateDomain, TwoPointsMakeTheClosedFirstSegment) {
    DrawnLineModelGenerateDomain generator(Height, Depth);
    generator.AppendPoint({0, 0, 0});
    generator.AppendPoint({1, 0, 0});
    // The segment runs along +x, so left is +y: half the height gives y ±0.025 and half the depth
    // gives z ±0.25.
    ExpectSame("vertex", generator.Mesh()->Vertices(),
               {{0, 0.025f, -0.25f}, {0, -0.025f, -0.25f}, {0, 0.025f, 0.25f}, {0, -0.025f, 0.25f},
                {1, 0.025f, -0.25f}, {1, -0.025f, -0.25f}, {1, 0.025f, 0.25f}, {1, -0.025f, 0.25f}});
    EXPECT_EQ(generator.Mesh()->Triangles(0), (std::vector<int>{0, 1, 3, 0, 3, 2, 0, 2, 4, 2, 6, 4, 0, 4, 1, 1, 4, 5,
                                                              3, 1, 7, 1, 5, 7, 2, 3, 6, 3, 7, 6, 5, 4, 7, 7, 4, 6}));
    // These are vertices 0, 4, 7 and 3, in that order.
    ExpectSame("outline point", generator.GetPolygonColliderPath(), {{0, 0.025f}, {1, 0.025f}, {1, -0.025f}, {0, -0.025f}});
    // The near face looks at the viewer, the left side away from the stroke.
    EXPECT_LT(generator.Mesh()->Normals()[0].z, 0);
    EXPECT_GT(generator.Mesh()->Normals()[0].y, 0);
}

TEST(DrawnLineModelGenerateDomain, AThirdPointAddsFourVerticesAndTenTriangles) {
    DrawnLineModelGenerateDomain generator(Height, Depth);
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{1, 1, 0}}) generator.AppendPoint(p);
    const auto& mesh = *generator.Mesh();
    ASSERT_EQ(mesh.VertexCount(), 12);
    // 36 indices for the first segment and 30 for the added section. This must hold before the
    // next line steps 36 past the beginning.
    ASSERT_EQ(mesh.Triangles(0).size(), 66u);
    const std::vector<int> added(mesh.Triangles(0).begin() + 36, mesh.Triangles(0).end());
    EXPECT_EQ(added, (std::vector<int>{4, 6, 8, 6, 10, 8, 4, 8, 5, 5, 8, 9, 7, 5, 11,
                                       5, 9, 11, 6, 7, 10, 7, 11, 10, 9, 8, 11, 11, 8, 10}));
    // The third point's section follows the segment (1,0)->(1,1): its left is -x.
    EXPECT_EQ(mesh.Vertices()[8], Vector3(0.975f, 1, -0.25f));
    // Vertex 11 is 4 * 2 + 3, the right far corner of the third point: x is 1 + 0.025 and z is
    // +0.25.
    EXPECT_EQ(mesh.Vertices()[11], Vector3(1.025f, 1, 0.25f));
}

TEST(DrawnLineModelGenerateDomain, EqualPointsCollapseTheBandWithoutBadNormals) {
    DrawnLineModelGenerateDomain generator(Height, Depth);
    generator.AppendPoint({0.5f, 0.5f, 0});
    generator.AppendPoint({0.5f, 0.5f, 0});
    const auto& mesh = *generator.Mesh();
    ASSERT_EQ(mesh.VertexCount(), 8);
    for (int v = 0; v < 8; ++v) {
        // A segment of no length has no left, so the height offset vanishes and only the depth
        // offset is left.
        EXPECT_EQ(mesh.Vertices()[static_cast<std::size_t>(v)], Vector3(0.5f, 0.5f, v % 4 < 2 ? -0.25f : 0.25f)) << v;
        // All the triangles have no area here. The normals must come out as zero, not as the NaN
        // that dividing by a zero length would give.
        EXPECT_EQ(mesh.Normals()[static_cast<std::size_t>(v)], Vector3(0, 0, 0)) << v;
    }
    ExpectSame("outline point", generator.GetPolygonColliderPath(), std::vector<Vector2>(4, {0.5f, 0.5f}));
}

TEST(DrawnLineModelGenerateDomain, ASharpTurnFollowsTheIncomingSegmentOnly) {
    DrawnLineModelGenerateDomain generator(Height, Depth);
    // The last segment points along -x, so its left is -y: vertex 8 lands at (0, -0.025) and
    // vertex 11 at (0, 0.025), swapped against the first section.
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{0, 0, 0}}) generator.AppendPoint(p);
    // Turning straight back flips the last section, so the outline crosses itself.
    ExpectSame("outline point", generator.GetPolygonColliderPath(),
               {{0, 0.025f}, {1, 0.025f}, {0, -0.025f}, {0, 0.025f}, {1, -0.025f}, {0, -0.025f}});
}

// The generator keeps no copy of the mesh: the repair builds the whole band again from the points,
// and the appends after it carry on from the repaired mesh.
TEST(DrawnLineModelGenerateDomain, AnOutsideChangeToTheMeshIsRepairedOnTheNextAppend) {
    const std::vector<Vector3> points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2.5f, 0.5f, 0}, {3, 1, 0}};
    // After two points the mesh holds just the closed first segment, after three it already has an
    // appended section.
    for (const std::size_t changedAfter : {2u, 3u}) {
        SCOPED_TRACE("changed after point " + std::to_string(changedAfter));
        DrawnLineModelGenerateDomain generator(Height, Depth);
        for (std::size_t i = 0; i < changedAfter; ++i) generator.AppendPoint(points[i]);
        // The vertex count stays what the generator left, four for each point, so a look at the
        // count alone would not notice the change.
        generator.Mesh()->SetVertices(std::vector<Vector3>(4 * changedAfter, Vector3{9, 9, 9}));
        for (std::size_t n = changedAfter + 1; n <= points.size(); ++n) {
            generator.AppendPoint(points[n - 1]);
            ExpectMatchesRebuild(generator, std::span(points).first(n));
        }
    }
}

}  // namespace
