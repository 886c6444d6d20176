/*
 * Yields a single circle from the radius and offset, leaving the object's scale unapplied.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace Engine {

void CircleCollider2D::SetRadius(float radius) {
    if (Refused(std::isfinite(radius), "radius")) return;
    _radius = radius;
    ShapesChanged();
}

void CircleCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    // The negated comparison also catches NaN, which fails every ordering test; the second check
    // is for infinity.
    if (!(_radius > 0) || !std::isfinite(_radius)) {
        ReportProblem("radius must be positive; the collider has no shape");
        return;
    }
    ClearProblem();
    ColliderShape circle;
    circle.kind = ColliderShape::Kind::Circle;
    circle.center = _offset;
    circle.radius = _radius;
    out.push_back(circle);
}

}  // namespace Engine
