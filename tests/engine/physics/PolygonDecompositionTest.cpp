#include "engine/physics/PolygonDecomposition.h"

#include "engine/render/Geometry2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "tests/engine/physics/OutlineShapes.h"

namespace {

using Engine::ConvexPiece;
using Engine::DecomposeOutline;
using Engine::MakeConvexPiece;
using Engine::Vector2;
using PhysicsTest::NamedOutline;

// What the physics engine needs of every piece: it is its own valid hull, strictly convex and
// counter-clockwise, with no corners closer than the weld distance.
void ExpectValidPiece(const ConvexPiece& piece, const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_GE(piece.count, 3);
    ASSERT_LE(piece.count, Engine::MaxPieceVertices);
    // Feeding the corners back must keep their number; a lower count would mean that one was still
    // redundant or close enough to weld.
    auto again = MakeConvexPiece(piece.Points());
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->count, piece.count);
    EXPECT_GT(piece.area, 0);
    for (int i = 0; i < piece.count; ++i) {
        Vector2 a = piece.points[i], b = piece.points[(i + 1) % piece.count], c = piece.points[(i + 2) % piece.count];
        EXPECT_GE((b - a).Magnitude(), Engine::PhysicsLinearSlop);
        EXPECT_GT(Vector2::Cross(b - a, c - b), 0) << "corner " << i;
    }
}

// Distance from a point to a convex piece; 0 inside.
float DistanceTo(const ConvexPiece& piece, Vector2 q) {
    // For a counter-clockwise piece, a point is inside when it lies on or to the left of each
    // edge.
    bool inside = true;
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < piece.count; ++i) {
        const Vector2 a = piece.points[i], ab = piece.points[(i + 1) % piece.count] - a;
        inside = inside && Vector2::Cross(ab, q - a) >= 0;
        // t is where q projects onto the edge, clamped so that the nearest point stays between its
        // ends. The division needs an edge of non-zero length, which ExpectValidPiece checks for.
        const float t = std::clamp(Vector2::Dot(q - a, ab) / ab.SqrMagnitude(), 0.0f, 1.0f);
        best = std::min(best, (a + ab * t - q).Magnitude());
    }
    return inside ? 0 : best;
}

float DistanceTo(const std::vector<ConvexPiece>& pieces, Vector2 q) {
    // With no pieces the result stays infinite, so a check that a point is near the pieces fails
    // as it should.
    float best = std::numeric_limits<float>::infinity();
    for (const auto& p : pieces) best = std::min(best, DistanceTo(p, q));
    return best;
}

class SolidOutlineTest : public ::testing::TestWithParam<NamedOutline> {};

// Either orientation gives valid pieces inside the outline whose areas add up to the outline's: a
// little more is allowed where slightly bent pieces are kept whole, nothing may go missing.
TEST_P(SolidOutlineTest, PiecesAreValidAndCoverTheOutline) {
    const NamedOutline& shape = GetParam();
    const double expected = std::fabs(Engine::SignedArea(shape.points));
    const std::vector<Vector2> reversed(shape.points.rbegin(), shape.points.rend());
    for (const auto* outline : {&shape.points, &reversed}) {
        SCOPED_TRACE(outline == &reversed ? "clockwise" : "as given");
        auto result = DecomposeOutline(*outline);
        ASSERT_FALSE(result.pieces.empty());
        double total = 0;
        for (std::size_t i = 0; i < result.pieces.size(); ++i) {
            const ConvexPiece& piece = result.pieces[i];
            ExpectValidPiece(piece, "piece " + std::to_string(i));
            total += piece.area;
            EXPECT_TRUE(PhysicsTest::Inside(shape.points, piece.centroid)) << "piece " << i << " lies outside";
        }
        // The limits are uneven: for an outline of area 2, the pieces may add up to anything from
        // 1.9998 to 2.02.
        EXPECT_GE(total, expected * (1 - 1e-4));
        EXPECT_LE(total, expected * 1.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Outlines, SolidOutlineTest, ::testing::ValuesIn(PhysicsTest::SolidOutlines()),
                         [](const auto& info) { return info.param.name; });

TEST(PolygonDecomposition, MergesTrianglesIntoFewLargePieces) {
    // A convex 12-gon needs at least two pieces; a straight stroke band of many points is one box.
    EXPECT_LE(DecomposeOutline(PhysicsTest::RegularPolygon(12, 2)).pieces.size(), 3u);
    std::vector<Vector2> straight;
    // These are 51 points on a line of length 1. Its band has many points along the two long
    // sides, but none of them adds a corner.
    for (int i = 0; i <= 50; ++i) straight.push_back({0.02f * i, 0});
    EXPECT_EQ(DecomposeOutline(PhysicsTest::StrokeBand(straight, 0.025f)).pieces.size(), 1u);
}

struct Degenerate {
    std::string name;
    std::vector<Vector2> points;
};

class DegenerateOutlineTest : public ::testing::TestWithParam<Degenerate> {};

TEST_P(DegenerateOutlineTest, HasNoPieces) {
    auto result = DecomposeOutline(GetParam().points);
    EXPECT_TRUE(result.pieces.empty());
    EXPECT_LT(result.usablePoints, 3);
}

const float nan = std::numeric_limits<float>::quiet_NaN();

// The rows fail for different reasons: Collinear has four distinct points but no area, the square
// with sides of 0.002 collapses when its points are welded, and the NaN row keeps only two finite
// points.
INSTANTIATE_TEST_SUITE_P(
    Outlines, DegenerateOutlineTest,
    ::testing::Values(Degenerate{"Empty", {}}, Degenerate{"OnePoint", {{1, 1}}}, Degenerate{"TwoPoints", {{0, 0}, {1, 0}}},
                      Degenerate{"Collinear", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
                      Degenerate{"AllEqual", {{1, 1}, {1, 1}, {1, 1}, {1, 1}}},  // a one-point stroke's band
                      Degenerate{"Spike", {{0, 0}, {2, 0}, {0, 0}, {2, 0}}},
                      Degenerate{"WithinWeldDistance", {{0, 0}, {0.002f, 0}, {0.002f, 0.002f}, {0, 0.002f}}},
                      Degenerate{"NaNsLeaveTooFew", {{0, 0}, {nan, 1}, {1, nan}, {1, 1}}}),
    [](const auto& info) { return info.param.name; });

// Outlines that cross themselves (sharp turns of a stroke pinch its band) must still give pieces
// the physics accepts.
TEST(PolygonDecomposition, SelfCrossingOutlinesGiveValidPieces) {
    std::vector<std::vector<Vector2>> outlines = {
        {{0, 0}, {2, 2}, {2, 0}, {0, 2}},  // bow tie
        PhysicsTest::StrokeBand({{0, 0}, {1, 0}, {0.2f, 0.01f}, {1.2f, 0.03f}}, 0.025f),  // hairpins
        PhysicsTest::StrokeBand(PhysicsTest::ZigZag(30, 0.05f, 0.6f), 0.025f),           // steep zig-zag
        PhysicsTest::StrokeBand(PhysicsTest::Arc(200, 0.3f, 0, 1000), 0.025f),           // coiled spiral-ish
    };
    // No area is compared here, since the signed area of a crossing outline is not the area it
    // covers: the two halves of the bow tie cancel to 0.
    for (std::size_t k = 0; k < outlines.size(); ++k) {
        auto result = DecomposeOutline(outlines[k]);
        EXPECT_FALSE(result.pieces.empty()) << "outline " << k;
        for (std::size_t i = 0; i < result.pieces.size(); ++i)
            ExpectValidPiece(result.pieces[i], "outline " + std::to_string(k) + " piece " + std::to_string(i));
    }
}

// Random scribbles, drawn the way the stroke code draws them, never give an invalid piece.
TEST(PolygonDecomposition, RandomStrokesNeverGiveInvalidPieces) {
    // The fixed seed repeats the same strokes on each run, so a stroke number from a failure
    // message can be looked up again.
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> turn(-2.5f, 2.5f), length(0.01f, 0.2f), far(-50, 50);
    for (int stroke = 0; stroke < 200; ++stroke) {
        std::vector<Vector2> pts{{far(rng), far(rng)}};
        float heading = turn(rng);
        const int count = 2 + stroke % 60;
        for (int i = 1; i < count; ++i) {
            // Every third stroke may turn by up to 2.5 radians per point and so fold back on
            // itself; the others are limited to 0.5 and come out smoother.
            heading += turn(rng) * (stroke % 3 == 0 ? 1.0f : 0.2f);
            float l = length(rng);
            pts.push_back(pts.back() + Vector2{std::cos(heading), std::sin(heading)} * l);
        }
        // The half width is 0.025, so the limit of 0.02 below lets a drawn point lie slightly
        // outside the pieces, but by less than half the band.
        auto result = DecomposeOutline(PhysicsTest::StrokeBand(pts, 0.025f));
        for (std::size_t i = 0; i < result.pieces.size(); ++i)
            ExpectValidPiece(result.pieces[i], "stroke " + std::to_string(stroke) + " piece " + std::to_string(i));
        // However it crosses and folds, the band is solid all along the line that was drawn.
        for (std::size_t i = 0; i < pts.size(); ++i)
            ASSERT_LT(DistanceTo(result.pieces, pts[i]), 0.02f) << "stroke " << stroke << " point " << i;
    }
}

TEST(PolygonDecomposition, AStrokeThatLoopsOverItselfStaysOpenInside) {
    // From -90 to 320 is 410 degrees, so the last 50 run over the first 50.
    const auto loop = PhysicsTest::Arc(220, 0.5f, -90, 320);  // more than a full turn: it crosses itself
    auto result = DecomposeOutline(PhysicsTest::StrokeBand(loop, 0.025f));
    double area = 0;
    for (const auto& piece : result.pieces) {
        ExpectValidPiece(piece, "loop");
        area += piece.area;
    }
    const double length = 0.5 * (410 * Engine::Deg2Rad);
    // The summed area counts the overlap twice: the arc is about 3.58 long and the band 0.05 wide,
    // which gives 0.179, with 2% allowed either way.
    EXPECT_NEAR(area, length * 0.05, length * 0.05 * 0.02);
    EXPECT_GT(DistanceTo(result.pieces, {0, 0}), 0.4f) << "the inside of the loop is not solid";
    for (Vector2 p : loop) EXPECT_EQ(DistanceTo(result.pieces, p), 0);
}

// Every bit of a piece: corners, centroid, area. Two decompositions with the same fingerprint give
// the physics the same shapes.
std::uint64_t Fingerprint(const std::vector<ConvexPiece>& pieces) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    auto mix = [&h](const auto& value) {
        unsigned char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
    };
    for (const ConvexPiece& piece : pieces) {
        mix(piece.count);
        for (Vector2 p : piece.Points()) {
            mix(p.x);
            mix(p.y);
        }
        mix(piece.centroid.x);
        mix(piece.centroid.y);
        mix(piece.area);
    }
    return h;
}

// A drawn stroke's body is exactly these pieces, and recorded stage runs replay against them: work
// that makes the decomposition of a long stroke cheaper must leave every piece as it was. The
// fingerprints were taken from the decomposition as it first shipped.
TEST(PolygonDecomposition, LongStrokesKeepTheirExactPieces) {
    std::vector<Vector2> scribble;  // loops back and forth over itself, as the stroke benchmark draws
    float t = 0;
    for (int i = 0; i < 3000; ++i) {
        scribble.push_back({2.4f * std::sin(t), 2.0f + 1.5f * std::sin(1.37f * t + 0.5f)});
        const float dx = 2.4f * std::cos(t), dy = 1.5f * 1.37f * std::cos(1.37f * t + 0.5f);
        t += 0.02f / std::max(0.05f, std::sqrt(dx * dx + dy * dy));
    }
    std::mt19937 rng(77);
    std::uniform_real_distribution<float> turn(-2.5f, 2.5f), length(0.01f, 0.2f);
    std::vector<Vector2> walk{{0, 0}};  // gentle stretches broken by bursts of hairpins
    float heading = 0;
    for (int i = 1; i < 2000; ++i) {
        heading += turn(rng) * (i % 50 < 10 ? 1.0f : 0.15f);
        walk.push_back(walk.back() + Vector2{std::cos(heading), std::sin(heading)} * length(rng));
    }
    struct Case {
        const char* name;
        const std::vector<Vector2>& points;
        std::size_t pieces;
        std::uint64_t fingerprint;
    };
    for (const Case& c : {Case{"scribble", scribble, 562, 0xf43bd4428d461ee2ull},
                          Case{"walk with hairpins", walk, 1761, 0x4a372fb21a208cdaull}}) {
        const auto result = DecomposeOutline(PhysicsTest::StrokeBand(c.points, 0.025f));
        EXPECT_EQ(result.pieces.size(), c.pieces) << c.name;
        EXPECT_EQ(Fingerprint(result.pieces), c.fingerprint) << c.name << ": a piece changed";
    }
}

TEST(PolygonDecomposition, RandomPointCloudsNeverGiveInvalidPieces) {
    std::mt19937 rng(99);
    std::uniform_real_distribution<float> coord(-1, 1);
    for (int k = 0; k < 300; ++k) {
        std::vector<Vector2> pts(3 + k % 17);
        for (auto& p : pts) p = {coord(rng), coord(rng)};
        // With only 3 points this leaves two distinct ones. The outline may then give no pieces,
        // and that is accepted: the loop below has nothing to check.
        if (k % 5 == 0) pts[pts.size() / 2] = pts[0];  // touch itself
        for (const auto& piece : DecomposeOutline(pts).pieces) ExpectValidPiece(piece, "cloud " + std::to_string(k));
    }
}

struct PieceCase {
    std::string name;
    std::vector<Vector2> points;
    int corners;  // 0: refused
};

class ConvexPieceTest : public ::testing::TestWithParam<PieceCase> {};

TEST_P(ConvexPieceTest, AcceptsWhatThePhysicsAccepts) {
    auto piece = MakeConvexPiece(GetParam().points);
    if (GetParam().corners == 0) {
        EXPECT_FALSE(piece.has_value());
        return;
    }
    ASSERT_TRUE(piece.has_value());
    EXPECT_EQ(piece->count, GetParam().corners);
    ExpectValidPiece(*piece, GetParam().name);
}

// ClockwiseSquare shows that the order of the corners is corrected and not refused. In
// CloseCornersWelded two corners are 0.003 apart and merge, which leaves a triangle. Nine points
// are refused whole; splitting is the work of DecomposeOutline.
INSTANTIATE_TEST_SUITE_P(
    Pieces, ConvexPieceTest,
    ::testing::Values(PieceCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 4},
                      PieceCase{"ClockwiseSquare", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 4},
                      PieceCase{"InteriorPointDropped", {{0, 0}, {1, 0}, {0.5f, 0.2f}, {1, 1}, {0, 1}}, 4},
                      PieceCase{"MidEdgePointDropped", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}}, 4},
                      PieceCase{"CloseCornersWelded", {{0, 0}, {1, 0}, {1.003f, 0}, {1, 1}}, 3},
                      PieceCase{"Line", {{0, 0}, {1, 0}, {2, 0}}, 0},
                      PieceCase{"TooSmall", {{0, 0}, {0.004f, 0}, {0, 0.004f}}, 0},
                      PieceCase{"NinePoints", PhysicsTest::RegularPolygon(9, 1), 0},
                      PieceCase{"NonFinite", {{0, 0}, {1, 0}, {nan, 1}}, 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
