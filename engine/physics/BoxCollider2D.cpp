/*
 * Describes a box as one four-cornered polygon around the collider's offset. The setters only
 * store a value and announce the change; the corners are worked out when BuildShapes is called.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace Engine {

void BoxCollider2D::SetSize(Vector2 size) {
    if (Refused(size.IsFinite(), "size")) return;
    _size = size;
    ShapesChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    if (Refused(std::isfinite(radius), "edge radius")) return;
    _edgeRadius = radius;
    ShapesChanged();
}

void BoxCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    // SetSize lets finite zero or negative sizes through, so they are turned away here.
    if (!_size.IsFinite() || !(_size.x > 0) || !(_size.y > 0)) {
        ReportProblem("size must be positive; the collider has no shape");
        return;
    }
    ClearProblem();
    const Vector2 h = _size * 0.5f;
    ColliderShape box;
    box.count = 4;
    // Size (2, 1) at offset (0, 0) runs from (-1, -0.5) counter-clockwise to (-1, 0.5).
    box.points = {_offset + Vector2{-h.x, -h.y}, _offset + Vector2{h.x, -h.y}, _offset + Vector2{h.x, h.y},
                  _offset + Vector2{-h.x, h.y}};
    box.radius = std::isfinite(_edgeRadius) ? std::max(0.0f, _edgeRadius) : 0.0f;
    out.push_back(box);
}

}  // namespace Engine
