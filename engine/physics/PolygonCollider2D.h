#pragma once
// Any outline: decomposed into convex pieces when it is set (or first built after loading).
#include <span>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonDecomposition.h"

namespace Engine {

class PolygonCollider2D final : public NamedCollider2D<PolygonCollider2D> {
public:
    static constexpr std::string_view TypeName = "PolygonCollider2D";

    int PathCount() const { return 1 + static_cast<int>(_extraPaths.size()); }
    // Several paths are separate solid outlines.
    void SetPathCount(int count);
    const std::vector<Vector2>& GetPath(int index) const;
    void SetPath(int index, std::span<const Vector2> points);
    void SetPath(std::span<const Vector2> points) { SetPath(0, points); }
    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::span<const Vector2> points) { SetPath(0, points); }

    // The convex pieces of every path, in the object's local space.
    const std::vector<ConvexPiece>& Pieces() const;

    template <class F>
    void Fields(F& f) {
        ColliderFields(f);
        f("points", _points);
        _piecesValid = false;
    }

protected:
    void BuildShapes(std::vector<ColliderShape>& out) const override;

private:
    void Decompose() const;

    std::vector<Vector2> _points;
    std::vector<std::vector<Vector2>> _extraPaths;
    mutable std::vector<ConvexPiece> _pieces;
    mutable bool _piecesValid = false;
};

}  // namespace Engine
