/*
 * Turns a list of points into separate edge segments, joining each kept point to the next one far
 * enough away.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <algorithm>

#include "engine/physics/PolygonDecomposition.h"

namespace Engine {

void EdgeCollider2D::SetPoints(std::span<const Vector2> points) {
    // One bad point refuses the whole list, and the previous points stay.
    if (Refused(std::all_of(points.begin(), points.end(), [](Vector2 p) { return p.IsFinite(); }), "point")) return;
    _points.assign(points.begin(), points.end());
    ShapesChanged();
}

void EdgeCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    // The caller's list may already hold shapes, so success is judged by growth, not by being
    // non-empty.
    const std::size_t before = out.size();
    std::size_t from = 0;
    for (std::size_t i = 1; i < _points.size(); ++i) {
        const Vector2 a = _points[from], b = _points[i];
        // Skipping leaves from in place: x = 0, 0, 1 gives one edge from 0 to 1, with no gap.
        if (!a.IsFinite() || !b.IsFinite() || (b - a).Magnitude() < PhysicsLinearSlop) continue;
        ColliderShape edge;
        edge.kind = ColliderShape::Kind::Edge;
        edge.count = 2;
        edge.points[0] = a + _offset;
        edge.points[1] = b + _offset;
        out.push_back(edge);
        from = i;
    }
    if (out.size() == before) ReportProblem("needs two points apart; the collider has no shape");
    else ClearProblem();
}

}  // namespace Engine
