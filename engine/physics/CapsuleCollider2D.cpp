/*
 * Builds a capsule from up to three convex parts: a rectangle for the straight middle and a circle
 * at each end. Direction picks which side of the size is the length and which gives the radius.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void CapsuleCollider2D::SetSize(Vector2 size) {
    if (Refused(size.IsFinite(), "size")) return;
    _size = size;
    ShapesChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    _direction = direction;
    ShapesChanged();
}

void CapsuleCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    if (!_size.IsFinite() || !(_size.x > 0) || !(_size.y > 0)) {
        ReportProblem("size must be positive; the collider has no shape");
        return;
    }
    ClearProblem();
    const bool vertical = _direction == CapsuleDirection2D::Vertical;
    // A vertical (1, 3) has radius 0.5 and half 1.5 - 0.5 = 1, so the circles sit 1 above and
    // below the offset and the total height is 3.
    const float radius = (vertical ? _size.x : _size.y) * 0.5f;
    const float half = (vertical ? _size.y : _size.x) * 0.5f - radius;
    ColliderShape end;
    end.kind = ColliderShape::Kind::Circle;
    end.radius = radius;
    // No straight part is left, and a rectangle here would have no area.
    if (half <= 0) {
        end.center = _offset;
        out.push_back(end);
        return;
    }
    const Vector2 axis = vertical ? Vector2{0, half} : Vector2{half, 0};
    const Vector2 side = vertical ? Vector2{radius, 0} : Vector2{0, radius};
    ColliderShape body;
    body.count = 4;
    body.points = {_offset - axis - side, _offset - axis + side, _offset + axis + side, _offset + axis - side};
    out.push_back(body);
    end.center = _offset + axis;
    out.push_back(end);
    end.center = _offset - axis;
    out.push_back(end);
}

}  // namespace Engine
