#pragma once
// Outlines the physics tests share: hand-made shapes and the band a drawn stroke becomes.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace PhysicsTest {

using Engine::Vector2;

// The closed outline of a stroke band: the left side of every point first to last, then the right
// side last to first, each side taken from the segment that ends at the point (no joins at bends).
inline std::vector<Vector2> StrokeBand(const std::vector<Vector2>& points, float halfWidth) {
    std::vector<Vector2> left, right;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Vector2 d = i == 0 ? points[1] - points[0] : points[i] - points[i - 1];
        Vector2 n = Vector2{-d.y, d.x}.Normalized();
        left.push_back(points[i] + n * halfWidth);
        right.push_back(points[i] - n * halfWidth);
    }
    std::vector<Vector2> outline = left;
    outline.insert(outline.end(), right.rbegin(), right.rend());
    return outline;
}

// A band along a polyline with mitred corners, so that it never crosses itself.
inline std::vector<Vector2> MitredBand(const std::vector<Vector2>& points, float halfWidth) {
    std::vector<Vector2> left, right;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 din = i == 0 ? points[1] - points[0] : points[i] - points[i - 1];
        Vector2 dout = i + 1 == n ? din : points[i + 1] - points[i];
        Vector2 nin = Vector2{-din.y, din.x}.Normalized(), nout = Vector2{-dout.y, dout.x}.Normalized();
        Vector2 m = (nin + nout).Normalized();
        float scale = halfWidth / Vector2::Dot(m, nin);
        left.push_back(points[i] + m * scale);
        right.push_back(points[i] - m * scale);
    }
    std::vector<Vector2> outline = left;
    outline.insert(outline.end(), right.rbegin(), right.rend());
    return outline;
}

inline std::vector<Vector2> ZigZag(int corners, float step, float amplitude) {
    std::vector<Vector2> pts;
    for (int i = 0; i <= corners; ++i) pts.push_back({i * step, (i % 2) ? amplitude : 0.0f});
    return pts;
}

inline std::vector<Vector2> Arc(int count, float radius, float fromDegrees, float toDegrees) {
    std::vector<Vector2> pts;
    for (int i = 0; i < count; ++i) {
        float a = (fromDegrees + (toDegrees - fromDegrees) * i / (count - 1)) * Engine::Deg2Rad;
        pts.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return pts;
}

inline std::vector<Vector2> RegularPolygon(int sides, float radius) {
    std::vector<Vector2> pts;
    for (int i = 0; i < sides; ++i) {
        float a = 2 * Engine::Pi * i / sides;
        pts.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return pts;
}

// Even-odd point-in-polygon test.
inline bool Inside(const std::vector<Vector2>& poly, Vector2 p) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vector2 a = poly[i], b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

struct NamedOutline {
    std::string name;
    std::vector<Vector2> points;
    // A point on the top surface a box can be dropped onto.
    Vector2 top;
};

inline std::vector<NamedOutline> SolidOutlines() {
    std::vector<NamedOutline> table;
    table.push_back({"ConvexSquare", {{-2, -1}, {2, -1}, {2, 0}, {-2, 0}}, {0, 0}});
    table.push_back({"ConvexTwelveGon", RegularPolygon(12, 2), {0, 2}});
    table.push_back({"ConcaveL", {{-2, -1}, {2, -1}, {2, 0}, {0, 0}, {0, 2}, {-2, 2}}, {1, 0}});
    table.push_back({"ConcaveU", {{-3, -1}, {3, -1}, {3, 2}, {2, 2}, {2, 0}, {-2, 0}, {-2, 2}, {-3, 2}}, {0, 0}});
    // Two squares meeting at one corner, outlined in one pass through that corner.
    table.push_back({"SelfTouching", {{-2, -2}, {0, -2}, {0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}, {-2, 0}}, {1, 2}});
    table.push_back({"RepeatedPoints",
                     {{-2, -1}, {-2, -1}, {2, -1}, {2, -1}, {2, -1}, {2, 0}, {-2, 0}, {-2, 0}, {-2, -1}},
                     {0, 0}});
    std::vector<Vector2> collinear;
    for (int i = 0; i <= 20; ++i) collinear.push_back({-2.0f + 0.2f * i, -1});
    for (int i = 0; i <= 20; ++i) collinear.push_back({2.0f - 0.2f * i, 0});
    table.push_back({"CollinearRuns", collinear, {0, 0}});
    // A two-point stroke: two parallel edges 0.05 apart.
    table.push_back({"TwoPointStroke", StrokeBand({{-2, 0}, {2, 0}}, 0.025f), {0, 0.025f}});
    std::vector<Vector2> gentle;
    for (int i = 0; i <= 200; ++i) gentle.push_back({-3.0f + 0.03f * i, 0.2f * std::sin(0.01f * i)});
    table.push_back({"LongStroke", StrokeBand(gentle, 0.025f), {-3.0f, 0.025f}});
    table.push_back({"ZigZagBand", MitredBand(ZigZag(16, 0.4f, 0.3f), 0.025f), {0.8f, 0.03f}});  // a valley
    table.push_back({"ArcBand", MitredBand(Arc(120, 3, 200, 340), 0.025f), {0.0f, -3.0f + 0.025f}});
    return table;
}

}  // namespace PhysicsTest
