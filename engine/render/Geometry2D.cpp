/*
 * Builds triangle lists for 2D shapes from lists of points. The functions in Outline only make
 * points; AppendFill and AppendStroke turn points into vertices and indices and add them to a
 * Geometry2D. New indices start from the vertex count found on entry, so several shapes can share
 * one Geometry2D. Both first drop points within about 1e-6 of the one before, because an edge
 * without length has no direction.
 */
#include "engine/render/Geometry2D.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace Outline {

std::vector<Vector2> Box(Vector2 size) {
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    return {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
}

std::vector<Vector2> RoundedBox(Vector2 size, float cornerRadius, int segmentsPerCorner) {
    const float hx = std::abs(size.x) * 0.5f, hy = std::abs(size.y) * 0.5f;
    const float r = std::clamp(cornerRadius, 0.0f, std::min(hx, hy));
    if (r <= 0) return Box(size);
    segmentsPerCorner = std::max(1, segmentsPerCorner);
    std::vector<Vector2> out;
    out.reserve(static_cast<std::size_t>(segmentsPerCorner + 1) * 4);
    // Runs counter-clockwise from the lower right, to match arcs that start at -90, 0, 90 and 180
    // degrees.
    const Vector2 centres[4] = {{hx - r, -hy + r}, {hx - r, hy - r}, {-hx + r, hy - r}, {-hx + r, -hy + r}};
    for (int corner = 0; corner < 4; ++corner) {
        const float start = (-90.0f + 90.0f * static_cast<float>(corner)) * Deg2Rad;
        // Both ends of the arc are included; the straight sides come from joining one arc to the
        // next.
        for (int i = 0; i <= segmentsPerCorner; ++i) {
            float a = start + (Pi * 0.5f) * static_cast<float>(i) / static_cast<float>(segmentsPerCorner);
            out.push_back(centres[corner] + Vector2{std::cos(a), std::sin(a)} * r);
        }
    }
    return out;
}

std::vector<Vector2> Circle(float radius, int segments) {
    segments = std::max(3, segments);
    std::vector<Vector2> out(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        float a = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(segments);
        out[static_cast<std::size_t>(i)] = {std::cos(a) * radius, std::sin(a) * radius};
    }
    return out;
}

// A radius of half the shorter side makes each end a half circle of two corners, so 16 segments
// per end become 8 per corner.
std::vector<Vector2> Capsule(Vector2 size, int segmentsPerEnd) {
    return RoundedBox(size, std::min(std::abs(size.x), std::abs(size.y)) * 0.5f, std::max(1, segmentsPerEnd / 2));
}

}  // namespace Outline

// Grows with the square root of the radius: 25 pixels give 20 segments, 100 give 40, and from 576
// on the limit of 96 holds.
int CircleSegments(float radiusPixels) {
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(std::max(radiusPixels, 0.0f)) * 4.0f)), 8, 96);
}

// Positive for counter-clockwise outlines, negative for clockwise ones. The modulo adds the
// closing edge.
float SignedArea(std::span<const Vector2> outline) {
    float area = 0;
    for (std::size_t i = 0, n = outline.size(); i < n; ++i) area += Vector2::Cross(outline[i], outline[(i + 1) % n]);
    return area * 0.5f;
}

namespace {

// Expects a, b, c counter-clockwise; points on an edge count as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    float d1 = Vector2::Cross(b - a, p - a), d2 = Vector2::Cross(c - b, p - b), d3 = Vector2::Cross(a - c, p - c);
    return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

}  // namespace

bool AppendFill(Geometry2D& out, std::span<const Vector2> outline, Color color) {
    // Drop repeated points (and a closing point equal to the first).
    std::vector<Vector2> pts;
    pts.reserve(outline.size());
    for (Vector2 p : outline)
        if (pts.empty() || (p - pts.back()).SqrMagnitude() > 1e-12f) pts.push_back(p);
    while (pts.size() > 1 && (pts.front() - pts.back()).SqrMagnitude() <= 1e-12f) pts.pop_back();
    // Checked before anything is written, so a refused outline leaves out unchanged.
    if (pts.size() < 3) return false;
    // The turn tests and InTriangle below rely on counter-clockwise order.
    if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());

    const auto base = static_cast<std::int32_t>(out.vertices.size());
    for (Vector2 p : pts) out.vertices.push_back({p, color, {}});

    // Convex outlines (most shapes) are a fan, which the software backend fills as one polygon.
    bool convex = true;
    for (std::size_t k = 0, n = pts.size(); k < n && convex; ++k)
        convex = Vector2::Cross(pts[(k + 1) % n] - pts[k], pts[(k + 2) % n] - pts[(k + 1) % n]) >= 0;
    if (convex) {
        // Five points give (0,1,2), (0,2,3) and (0,3,4), shifted by base.
        for (std::size_t k = 1; k + 1 < pts.size(); ++k)
            out.indices.insert(out.indices.end(), {base, base + static_cast<std::int32_t>(k), base + static_cast<std::int32_t>(k + 1)});
        return true;
    }

    // Points not yet cut off, in outline order. Cutting an ear removes its middle point until one
    // triangle is left.
    std::vector<std::int32_t> ring(pts.size());
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<std::int32_t>(i);
    auto at = [&](std::size_t i) { return pts[static_cast<std::size_t>(ring[i])]; };
    std::size_t guard = 0;
    std::size_t i = 0;
    while (ring.size() > 3) {
        const std::size_t n = ring.size();
        const std::size_t prev = (i + n - 1) % n, next = (i + 1) % n;
        const Vector2 a = at(prev), b = at(i), c = at(next);
        // An ear needs a true left turn at b and no other remaining point in its triangle.
        bool ear = Vector2::Cross(b - a, c - b) > 0;
        for (std::size_t k = 0; ear && k < n; ++k) {
            if (k == prev || k == i || k == next) continue;
            Vector2 p = at(k);
            // Where the outline touches itself, another entry can share a corner's position; it
            // must not block the ear.
            if (p == a || p == b || p == c) continue;
            ear = !InTriangle(p, a, b, c);
        }
        // A self-touching or degenerate outline can leave no clean ear: cut one anyway.
        if (ear || guard > n) {
            out.indices.insert(out.indices.end(), {base + ring[prev], base + ring[i], base + ring[next]});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            guard = 0;
            // The erase moved the next point into place i, unless the last one was cut.
            if (i >= ring.size()) i = 0;
        } else {
            // Counts refusals in a row. Past n, every remaining point has been tried, and the
            // forced cut keeps the loop from running forever.
            ++guard;
            i = (i + 1) % n;
        }
    }
    out.indices.insert(out.indices.end(), {base + ring[0], base + ring[1], base + ring[2]});
    return true;
}

// Places two vertices per point, one on either side of the line, and joins neighbouring pairs with
// two triangles. Open lines end flat at their end points.
void AppendStroke(Geometry2D& out, std::span<const Vector2> input, bool closed, float width, Color color) {
    // Written this way round so that NaN is turned away too.
    if (!(width > 0)) return;
    std::vector<Vector2> pts;
    pts.reserve(input.size());
    for (Vector2 p : input)
        if (pts.empty() || (p - pts.back()).SqrMagnitude() > 1e-12f) pts.push_back(p);
    if (closed)
        while (pts.size() > 1 && (pts.front() - pts.back()).SqrMagnitude() <= 1e-12f) pts.pop_back();
    const std::size_t n = pts.size();
    if (n < 2) return;
    const float half = width * 0.5f;
    // Direction of the edge turned 90 degrees to the left.
    auto normal = [&](std::size_t from, std::size_t to) {
        Vector2 d = (pts[to] - pts[from]).Normalized();
        return Vector2{-d.y, d.x};
    };
    const auto base = static_cast<std::int32_t>(out.vertices.size());
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 offset;
        const bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        if (hasPrev && hasNext) {
            Vector2 n0 = normal((i + n - 1) % n, i), n1 = normal(i, (i + 1) % n);
            Vector2 m = (n0 + n1).Normalized();
            // Cosine of half the turn. Dividing by it keeps the band's width through the corner:
            // at a right angle, half = 1 gives an offset of about 1.41. The limit of 0.25 keeps a
            // mitre within 4 * half.
            float cosHalf = Vector2::Dot(m, n0);
            if (m.SqrMagnitude() < 0.5f || cosHalf < 0.25f) {
                offset = n1 * half;  // too sharp to mitre: square it off
            } else {
                offset = m * (half / cosHalf);
            }
        } else {
            offset = (hasNext ? normal(i, i + 1) : normal(i - 1, i)) * half;
        }
        out.vertices.push_back({pts[i] + offset, color, {}});
        out.vertices.push_back({pts[i] - offset, color, {}});
    }
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t s = 0; s < segments; ++s) {
        // Point s owns vertices 2s and 2s + 1. On a closed line of 4 points the last segment wraps
        // from pair 3 to pair 0.
        auto a = base + static_cast<std::int32_t>(2 * s), b = base + static_cast<std::int32_t>(2 * ((s + 1) % n));
        out.indices.insert(out.indices.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
}

}  // namespace Engine
