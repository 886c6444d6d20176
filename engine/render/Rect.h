/*
 * Describes a rectangle by corner and size and derives edges, centre and overlap from them,
 * without checking for negative sizes.
 */
#pragma once
// An axis-aligned rectangle: x, y is the lower-left corner (y up, like every screen and texture
// coordinate in the engine).
#include <algorithm>

#include "engine/core/Math.h"

namespace Engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr bool operator==(const Rect&) const = default;

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Size() const { return {width, height}; }
    // The right and top edges are outside, so rectangles side by side never share a point: x 0,
    // width 10 contains 9.5 but not 10.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // The negated tests make a NaN size count as empty.
    constexpr bool Empty() const { return !(width > 0) || !(height > 0); }

    // Disjoint spans give zero size: 0..10 and 20..30 yield x0 = 20, x1 = 10 and width 0.
    static Rect Intersect(const Rect& a, const Rect& b) {
        float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
};

}  // namespace Engine
