/*
 * Keeps the polygon's paths and a cache of the convex pieces cut from them. SetPath stores a path
 * and decomposes at once, while SetPathCount only marks the cache stale, so Pieces rebuilds it on
 * the next read. BuildShapes turns each cached piece into a collider shape.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <string>

namespace Engine {

void PolygonCollider2D::SetPathCount(int count) {
    // Path 0 lives in _points, so a count of 3 keeps two extra paths; zero or less is raised to 1.
    _extraPaths.resize(static_cast<std::size_t>(std::max(count, 1) - 1));
    _piecesValid = false;
    ShapesChanged();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    static const std::vector<Vector2> none;
    if (index == 0) return _points;
    if (index < 0 || index >= PathCount()) return none;
    return _extraPaths[static_cast<std::size_t>(index - 1)];
}

void PolygonCollider2D::SetPath(int index, std::span<const Vector2> points) {
    if (index < 0) {
        Log("path index " + std::to_string(index) + " is negative");
        return;
    }
    if (Refused(std::all_of(points.begin(), points.end(), [](Vector2 p) { return p.IsFinite(); }), "path point"))
        return;
    // With one path, index 3 grows the extras to three, leaving paths 1 and 2 empty.
    if (index >= PathCount()) _extraPaths.resize(static_cast<std::size_t>(index));
    std::vector<Vector2>& path = index == 0 ? _points : _extraPaths[static_cast<std::size_t>(index - 1)];
    path.assign(points.begin(), points.end());
    Decompose();
    ShapesChanged();
}

const std::vector<ConvexPiece>& PolygonCollider2D::Pieces() const {
    if (!_piecesValid) Decompose();
    return _pieces;
}

void PolygonCollider2D::Decompose() const {
    _pieces.clear();
    _piecesValid = true;
    bool usable = true;
    for (int i = 0; i < PathCount(); ++i) {
        OutlineDecomposition d = DecomposeOutline(GetPath(i));
        if (d.usablePoints < 3) {
            const std::string which = PathCount() > 1 ? "path " + std::to_string(i) : "the outline";
            ReportProblem(which + " has fewer than three usable points; no shape");
            usable = false;
        }
        _pieces.insert(_pieces.end(), d.pieces.begin(), d.pieces.end());
    }
    // A later good path must not erase an earlier path's report, so this waits until all have
    // passed.
    if (usable) ClearProblem();
}

void PolygonCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    for (const ConvexPiece& piece : Pieces()) {
        ColliderShape s;
        s.count = piece.count;
        // The offset goes into this copy only; the cached pieces stay without it.
        for (int i = 0; i < piece.count; ++i) s.points[i] = piece.points[i] + _offset;
        out.push_back(s);
    }
}

}  // namespace Engine
