#pragma once
// Turns any closed outline (convex or not, self-touching, with repeated or collinear points, thin
// stroke bands) into convex pieces the 2D physics accepts: at most MaxPieceVertices each, none
// degenerate. Self-crossing outlines are cut where they cross and still give usable pieces.
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

inline constexpr int MaxPieceVertices = 8;
// Points closer than this count as one; it matches the physics engine's own tolerance.
inline constexpr float PhysicsLinearSlop = 0.005f;

// A convex polygon, counter-clockwise, as the physics engine will hold it.
struct ConvexPiece {
    std::array<Vector2, MaxPieceVertices> points{};
    int count = 0;
    Vector2 centroid;
    float area = 0;

    std::span<const Vector2> Points() const { return {points.data(), static_cast<std::size_t>(count)}; }
};

struct OutlineDecomposition {
    std::vector<ConvexPiece> pieces;
    // Points left after dropping repeats and collinear runs; fewer than three means no shape at all.
    int usablePoints = 0;
};

OutlineDecomposition DecomposeOutline(std::span<const Vector2> outline);

// The hull of up to MaxPieceVertices points if the physics engine would accept it: the same welding,
// hull and area checks it makes when it is given a polygon, with points closer than PhysicsLinearSlop
// merged. Empty when the points are degenerate (a line, a dot) or there are too many.
std::optional<ConvexPiece> MakeConvexPiece(std::span<const Vector2> points);

}  // namespace Engine
