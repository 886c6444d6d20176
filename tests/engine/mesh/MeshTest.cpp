// Mesh normals: the area weighting, the degenerate cases, and the append path giving exactly what
// a full recalculation gives, whatever the order of sub-meshes and appends.
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <iomanip>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::Mesh;
using Engine::Vector3;

// Nine digits: the append path must match to the last bit.
std::string Show(Vector3 v) {
    std::ostringstream out;
    out << std::setprecision(9) << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

// The size check returns from this helper only, so the calling test goes on after a mismatch. It
// also keeps the loop from indexing past the shorter list.
void ExpectNear(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected, float tolerance) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_LE(Vector3::Distance(actual[i], expected[i]), tolerance)
            << "vertex " << i << ": " << Show(actual[i]) << " vs " << Show(expected[i]);
    }
}

void ExpectSame(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        // Reports the first difference only, since one wrong step can spoil many normals at once.
        if (!(actual[i] == expected[i])) {
            ADD_FAILURE() << "vertex " << i << ": " << Show(actual[i]) << " vs " << Show(expected[i]);
            return;
        }
    }
}

// The normals of the same data, recalculated from scratch in a mesh of its own.
std::vector<Vector3> FullNormals(const Mesh& mesh) {
    // Vertices go in first because SetTriangles refuses indices past the vertex count. The new
    // mesh has no history of appends or replacements, which makes its result an independent
    // reference.
    Mesh fresh;
    fresh.SetVertices(mesh.Vertices());
    for (int s = 0; s < mesh.SubMeshCount(); ++s) fresh.SetTriangles(mesh.Triangles(s), s);
    fresh.RecalculateNormals();
    return fresh.Normals();
}

// The cross product of two edges is twice the area long, so summing it unnormalised gives the
// weighting. The first triangle adds (0, 0, 4) and the second (1, 0, 0), so the shared vertex 0
// gets (1, 0, 4) divided by the square root of 17. With equal weights it would lean evenly between
// x and z. The two triangles lie in different sub-meshes, so the sum has to cross that border.
TEST(MeshNormals, AreAreaWeightedOverEverySubMesh) {
    Mesh mesh;
    const std::vector<Vector3> vertices = {
        {0, 0, 0}, {2, 0, 0}, {0, 2, 0},  // area 2, facing +z
        {0, 1, 0}, {0, 0, 1},             // with vertex 0: area 0.5, facing +x
        {5, 5, 5},                        // in no triangle
    };
    mesh.SetVertices(vertices);
    mesh.SetTriangles(std::vector<std::int32_t>{0, 1, 2}, 0);
    mesh.SetTriangles(std::vector<std::int32_t>{0, 3, 4}, 1);
    mesh.RecalculateNormals();

    const float n = std::sqrt(17.0f);
    ExpectNear(mesh.Normals(), {{1 / n, 0, 4 / n}, {0, 0, 1}, {0, 0, 1}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}}, 1e-6f);
}

// A sum of length zero must stay zero instead of being divided by its length, which would give
// NaN. In the cancelling case the same corners are wound both ways, so (0, 0, 1) and (0, 0, -1)
// add up to nothing.
TEST(MeshNormals, AreZeroWhereThereIsNoDirection) {
    struct Case {
        const char* name;
        std::vector<Vector3> vertices;
        std::vector<std::int32_t> triangles;
    };
    const Case cases[] = {
        {"zero-area triangle", {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}, {0, 1, 2}},
        {"coincident corners", {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, {0, 1, 2}},
        {"faces that cancel out", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2, 0, 2, 1}},
        {"no triangles", {{0, 0, 0}, {1, 0, 0}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        mesh.SetVertices(c.vertices);
        mesh.SetTriangles(c.triangles);
        mesh.RecalculateNormals();
        ExpectSame(mesh.Normals(), std::vector<Vector3>(c.vertices.size()));
    }
}

// Grows a random mesh the way the append path is meant to be used, with the awkward cases mixed
// in: a lower sub-mesh growing behind a higher one, triangles among old vertices only, vertices
// appended without a triangle, repeated indices, and a first vertex below the appended ones.
TEST(MeshNormals, AppendPathEqualsFullRecalculationExactly) {
    // The fixed seed makes a failing round repeatable with the same standard library; the float
    // distribution may give other coordinates with another one.
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> coordinate(-3.0f, 3.0f);
    Mesh mesh;
    for (int round = 0; round < 200; ++round) {
        const int oldCount = mesh.VertexCount();
        // Zero to four vertices are added, so some rounds append an empty list and leave the count
        // as it was.
        std::vector<Vector3> added(static_cast<std::size_t>(random() % 5));
        for (auto& v : added) v = {coordinate(random), coordinate(random), coordinate(random)};
        mesh.AppendVertices(added);
        const int count = mesh.VertexCount();
        if (count >= 3) {
            std::vector<std::int32_t> triangles;
            const int triangleCount = static_cast<int>(random() % 4);
            for (int t = 0; t < 3 * triangleCount; ++t) {
                // About half of the indices are drawn from the new vertices alone, the rest from
                // the whole mesh. With oldCount 10 and count 12, low is 10 for the first kind,
                // giving 10 or 11, and 0 for the second, giving 0 to 11.
                const bool useNew = count > oldCount && random() % 2 == 0;
                const int low = useNew ? oldCount : 0;
                triangles.push_back(low + static_cast<std::int32_t>(random() % static_cast<unsigned>(count - low)));
            }
            mesh.AppendTriangles(triangles, static_cast<int>(random() % 3));
        }
        // Usually this is the first appended vertex; when nothing was appended it equals the
        // vertex count, which must be accepted too. About one round in four picks an older vertex
        // instead, and the oldCount test comes before the modulo so that it never divides by zero.
        const int firstVertex = random() % 4 == 0 && oldCount > 0 ? static_cast<int>(random() % oldCount) : oldCount;
        mesh.RecalculateNormals(firstVertex);
        ExpectSame(mesh.Normals(), FullNormals(mesh));
        // The mesh carries over from round to round, so going on after a mismatch would mostly
        // repeat it.
        if (HasFailure()) FAIL() << "round " << round;
    }
}

// Deferred, the append path gives the same normals when they are finally read, after any number
// of appends (a stroke that grows by many points in one frame).
TEST(MeshNormals, DeferredAppendPathEqualsFullRecalculationWhenRead) {
    std::mt19937 random(99);
    std::uniform_real_distribution<float> coordinate(-3.0f, 3.0f);
    Mesh mesh;
    for (int round = 0; round < 120; ++round) {
        const int oldCount = mesh.VertexCount();
        std::vector<Vector3> added(1 + static_cast<std::size_t>(random() % 4));
        for (auto& v : added) v = {coordinate(random), coordinate(random), coordinate(random)};
        mesh.AppendVertices(added);
        const int count = mesh.VertexCount();
        if (count >= 3) {
            std::vector<std::int32_t> triangles;
            for (int t = 0; t < 6; ++t)
                triangles.push_back(static_cast<std::int32_t>(random() % static_cast<unsigned>(count)));
            mesh.AppendTriangles(triangles);
        }
        mesh.RecalculateNormalsLater(oldCount);
        if (round % 9 != 8) continue;
        ExpectSame(mesh.Normals(), FullNormals(mesh));
        if (HasFailure()) FAIL() << "round " << round;
    }
    mesh.RecalculateNormalsLater(mesh.VertexCount());
    mesh.Clear();
    EXPECT_TRUE(mesh.Normals().empty()) << "a clear drops the deferred work";
}

TEST(MeshNormals, AppendPathAfterAReplaceStillEqualsFullRecalculation) {
    Mesh mesh;
    mesh.SetVertices(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}});
    mesh.SetTriangles(std::vector<std::int32_t>{0, 1, 2, 1, 3, 2});
    mesh.RecalculateNormals();

    // Move an old vertex, then append: the old neighbours must follow the move.
    mesh.SetVertices(std::vector<Vector3>{{0, 0, 0}, {1, 0, 2}, {0, 1, 0}, {1, 1, 1}});
    mesh.AppendVertices(std::vector<Vector3>{{2, 0, 0}});
    mesh.AppendTriangles(std::vector<std::int32_t>{1, 4, 3});
    mesh.RecalculateNormals(4);
    ExpectSame(mesh.Normals(), FullNormals(mesh));

    // Replace the triangles with fewer, then append.
    mesh.RecalculateNormals();
    // Vertices 3 and 4 lose their faces here, and the appended triangle 0, 2, 5 does not bring
    // them back. Results kept from the earlier recalculation would leave a stale normal on them.
    mesh.SetTriangles(std::vector<std::int32_t>{0, 1, 2});
    mesh.AppendVertices(std::vector<Vector3>{{0, 0, 3}});
    mesh.AppendTriangles(std::vector<std::int32_t>{0, 2, 5});
    mesh.RecalculateNormals(5);
    ExpectSame(mesh.Normals(), FullNormals(mesh));
    EXPECT_EQ(mesh.Normals()[3], Vector3(0, 0, 0)) << "vertex 3 lost its triangles";
}

// The changes run in order on one mesh and build on each other: AppendTriangles uses index 3,
// which exists only after AppendVertices, and Clear comes last. SetVertices passes the data
// already there, so the version counts calls that write, not differences in content.
TEST(MeshVersion, ChangesWithEveryChangeAndOnlyThen) {
    Mesh mesh;
    mesh.SetVertices(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    const std::vector<std::pair<const char*, std::function<void(Mesh&)>>> changes = {
        {"SetVertices", [](Mesh& m) { m.SetVertices(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}); }},
        {"SetTriangles", [](Mesh& m) { m.SetTriangles(std::vector<std::int32_t>{0, 1, 2}); }},
        {"RecalculateNormals", [](Mesh& m) { m.RecalculateNormals(); }},
        {"AppendVertices", [](Mesh& m) { m.AppendVertices(std::vector<Vector3>{{1, 1, 0}}); }},
        {"AppendTriangles", [](Mesh& m) { m.AppendTriangles(std::vector<std::int32_t>{1, 3, 2}, 1); }},
        {"RecalculateNormals(first)", [](Mesh& m) { m.RecalculateNormals(3); }},
        {"Clear", [](Mesh& m) { m.Clear(); }},
    };
    for (const auto& [name, change] : changes) {
        const auto before = mesh.Version();
        (void)mesh.Vertices();
        (void)mesh.Normals();
        (void)mesh.Triangles(0);
        EXPECT_EQ(mesh.Version(), before) << "a read changed the version";
        change(mesh);
        EXPECT_GT(mesh.Version(), before) << name;
    }
    EXPECT_EQ(mesh.VertexCount(), 0);
    // AppendTriangles had created sub-mesh 1, so Clear goes back to a single empty sub-mesh rather
    // than to none, and Triangles(0) stays readable.
    EXPECT_EQ(mesh.SubMeshCount(), 1);
    EXPECT_TRUE(mesh.Triangles(0).empty());
}

// A growing stroke reserves its whole length up front: the appends after that must not move the
// data (a renderer holding on to it would read freed memory, and growth would copy it again), and
// the reserve itself is no change a renderer should upload for.
TEST(MeshReserve, KeepsAppendsInPlaceAndChangesNothingVisible) {
    Mesh mesh;
    mesh.AppendVertices(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.AppendTriangles(std::vector<std::int32_t>{0, 1, 2});
    mesh.RecalculateNormals(0);
    const auto version = mesh.Version();
    const std::vector<Vector3> normals = mesh.Normals();
    mesh.Reserve(3 + 300, 3 + 300);
    EXPECT_EQ(mesh.Version(), version);
    EXPECT_EQ(mesh.VertexCount(), 3);
    EXPECT_EQ(mesh.Triangles(0), (std::vector<std::int32_t>{0, 1, 2}));
    ExpectSame(mesh.Normals(), normals);

    const Vector3* vertices = mesh.Vertices().data();
    const std::int32_t* triangles = mesh.Triangles(0).data();
    for (int i = 0; i < 100; ++i) {
        const float x = static_cast<float>(i);
        const int v = mesh.VertexCount();
        mesh.AppendVertices(std::vector<Vector3>{{x, 2, 0}, {x + 1, 2, 0}, {x, 3, 1}});
        mesh.AppendTriangles(std::vector<std::int32_t>{v, v + 1, v + 2});
    }
    EXPECT_EQ(mesh.Vertices().data(), vertices);
    EXPECT_EQ(mesh.Triangles(0).data(), triangles);
    mesh.RecalculateNormals(3);
    ExpectSame(mesh.Normals(), FullNormals(mesh));
}

// Appended vertices get their normals when they are recalculated; read before that, there is one
// per vertex all the same, zero for the new ones.
TEST(MeshNormals, AppendedVerticesReadAsZeroUntilRecalculated) {
    Mesh mesh;
    mesh.AppendVertices(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.AppendTriangles(std::vector<std::int32_t>{0, 1, 2});
    mesh.RecalculateNormals(0);
    const Vector3 up = mesh.Normals()[0];
    mesh.AppendVertices(std::vector<Vector3>{{5, 5, 5}, {6, 5, 5}});
    ExpectSame(mesh.Normals(), {up, up, up, {}, {}});
}

TEST(MeshErrors, RefuseBadDataAndLeaveTheMeshAsItWas) {
    struct Case {
        const char* name;
        std::function<void(Mesh&)> call;
        bool outOfRange;  // else invalid_argument
    };
    const Case cases[] = {
        {"index past the vertices", [](Mesh& m) { m.SetTriangles(std::vector<std::int32_t>{0, 1, 3}); }, true},
        {"negative index", [](Mesh& m) { m.AppendTriangles(std::vector<std::int32_t>{0, -1, 2}); }, true},
        {"count not a multiple of 3", [](Mesh& m) { m.AppendTriangles(std::vector<std::int32_t>{0, 1}); }, false},
        {"negative sub-mesh", [](Mesh& m) { m.SetTriangles(std::vector<std::int32_t>{0, 1, 2}, -1); }, true},
        {"shrinking under the triangles", [](Mesh& m) { m.SetVertices(std::vector<Vector3>{{0, 0, 0}}); }, false},
        {"first vertex past the end", [](Mesh& m) { m.RecalculateNormals(4); }, true},
        {"negative first vertex", [](Mesh& m) { m.RecalculateNormals(-1); }, true},
        {"missing sub-mesh", [](Mesh& m) { (void)m.Triangles(1); }, true},
        {"negative reserve", [](Mesh& m) { m.Reserve(-1, 3); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        mesh.SetVertices(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mesh.SetTriangles(std::vector<std::int32_t>{0, 1, 2});
        const auto version = mesh.Version();
        if (c.outOfRange) {
            EXPECT_THROW(c.call(mesh), std::out_of_range);
        } else {
            EXPECT_THROW(c.call(mesh), std::invalid_argument);
        }
        EXPECT_EQ(mesh.Version(), version);
        EXPECT_EQ(mesh.VertexCount(), 3);
        EXPECT_EQ(mesh.SubMeshCount(), 1);
        EXPECT_EQ(mesh.Triangles(0), (std::vector<std::int32_t>{0, 1, 2}));
    }
}

}  // namespace
