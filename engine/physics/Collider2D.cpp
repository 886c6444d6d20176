/*
 * Connects a collider component to the physics world through its record, which it asks for when
 * enabled and gives up when disabled or destroyed. Changes to geometry only mark the record dirty,
 * and queries flush pending changes before they read the fixtures. A null record means the
 * collider is not in the world, and each query then has its own fallback answer.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/ComponentLog.h"
#include "engine/physics/detail/Physics2DImpl.h"

namespace Engine {

using namespace PhysicsDetail;

// Covers a collider destroyed while still registered, so the world does not keep a record of a
// dead component.
Collider2D::~Collider2D() {
    if (_record) _record->impl->RemoveCollider(*_record);
}

void Collider2D::OnEnable() {
    // Already registered; adding it again would duplicate it.
    if (_record) return;
    auto* physics = GetRuntime().GetSystem<Physics2D>();
    if (!physics) {
        ReportProblem("there is no Physics2D in the runtime; the collider does nothing");
        return;
    }
    physics->_impl->AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (_record) _record->impl->RemoveCollider(*_record);
}

void Collider2D::ShapesChanged() {
    if (_record) _record->impl->MarkDirty(*_record);
}

void Collider2D::Log(std::string_view text) const { Warn(*this, text); }

void Collider2D::ReportProblem(std::string_view problem) const {
    // Only consecutive repeats are muted: problems A, A, B, A give three log lines.
    if (problem == _lastProblem) return;
    _lastProblem = problem;
    Log(problem);
}

// The qualified name is needed because this member hides the free function of the same name.
bool Collider2D::Refused(bool finite, std::string_view what) const { return PhysicsDetail::Refused(*this, finite, what); }

void Collider2D::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    ShapesChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
    // A refused value leaves the old offset and the built shapes untouched.
    if (Refused(PhysicsDetail::InRange(offset), "offset")) return;
    _offset = offset;
    ShapesChanged();
}

void Collider2D::SetSharedMaterial(PhysicsMaterial2D material) {
    if (Refused(std::isfinite(material.friction) && std::isfinite(material.bounciness), "material")) return;
    _material = material;
    if (!_record) return;
    // Friction and bounciness can be set on existing fixtures, so no rebuild is needed. Negative
    // values are clamped here only: a friction of -0.5 is kept in the material but reaches the
    // fixtures as 0.
    for (b2Fixture* f : _record->fixtures) {
        f->SetFriction(std::max(0.0f, material.friction));
        f->SetRestitution(std::max(0.0f, material.bounciness));
    }
}

// While registered, the answer is the body the record is attached to, null for a static collider.
// Otherwise the object hierarchy is searched.
Rigidbody2D* Collider2D::AttachedRigidbody() const {
    if (_record) {
        if (_record->dirty) _record->impl->Flush();
        return _record->attached ? _record->attached->component : nullptr;
    }
    return GetGameObject().GetComponentInParent<Rigidbody2D>();
}

int Collider2D::ShapeCount() const {
    if (!_record) return 0;
    _record->impl->Flush();
    return static_cast<int>(_record->fixtures.size());
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!_record || !point.IsFinite()) return false;
    _record->impl->Flush();
    for (const b2Fixture* f : _record->fixtures)
        if (f->TestPoint(ToB2(point))) return true;
    return false;
}

// Measures the distance from the point to each child shape of each fixture and keeps the nearest
// result. Without a record, or for a point that is not finite, the input comes back unchanged;
// with a record but no shapes, the object's position does.
Vector2 Collider2D::ClosestPoint(Vector2 point) const {
    if (!_record || !point.IsFinite()) return point;
    _record->impl->Flush();
    if (_record->fixtures.empty()) return GetTransform().Position().XY();
    Vector2 best = point;
    float bestDistance = std::numeric_limits<float>::infinity();
    b2DistanceProxy pointProxy;
    const b2Vec2 target = ToB2(point);
    // The proxy keeps a pointer to the target rather than a copy, so the target must live as long
    // as the loop below. One vertex with no radius makes it a plain point.
    pointProxy.m_vertices = &target;
    pointProxy.m_count = 1;
    pointProxy.m_radius = 0;
    for (const b2Fixture* f : _record->fixtures) {
        if (f->TestPoint(target)) return point;
        const b2Shape& shape = *f->GetShape();
        for (int child = 0; child < shape.GetChildCount(); ++child) {
            b2DistanceInput input;
            input.proxyA.Set(&shape, child);
            input.proxyB = pointProxy;
            input.transformA = f->GetBody()->GetTransform();
            // The target is already in world space.
            input.transformB.SetIdentity();
            // A polygon's skin is a collision margin, not part of its outline; a circle is its radius.
            input.useRadii = shape.GetType() == b2Shape::e_circle;
            b2SimplexCache cache;
            // Marks the cache as empty so that b2Distance starts afresh instead of reading
            // uninitialised contents.
            cache.count = 0;
            b2DistanceOutput output;
            b2Distance(&output, &cache, &input);
            // Also catches a point lying exactly on an edge, which TestPoint does not report.
            if (output.distance <= 0) return point;
            if (output.distance < bestDistance) {
                bestDistance = output.distance;
                best = FromB2(output.pointA);
            }
        }
    }
    return best;
}

Engine::Bounds Collider2D::Bounds() const {
    const Vector3 position = GetTransform().Position();
    // Without a record, or without shapes, the box has no size and sits at the object's position.
    if (!_record) return {position, {}};
    _record->impl->Flush();
    if (_record->fixtures.empty()) return {position, {}};
    b2AABB total;
    bool first = true;
    for (const b2Fixture* f : _record->fixtures) {
        const b2Shape& shape = *f->GetShape();
        b2AABB box;
        if (shape.GetType() == b2Shape::e_polygon) {
            // The outline itself: Box2D's box would include the polygon skin.
            const auto& polygon = static_cast<const b2PolygonShape&>(shape);
            const b2Transform& xf = f->GetBody()->GetTransform();
            // The first corner seeds the box, so the loop starts at the second. Corners are
            // transformed before comparing, which keeps the box tight around a rotated polygon.
            box.lowerBound = box.upperBound = b2Mul(xf, polygon.m_vertices[0]);
            for (int i = 1; i < polygon.m_count; ++i) {
                const b2Vec2 v = b2Mul(xf, polygon.m_vertices[i]);
                box.lowerBound = b2Min(box.lowerBound, v);
                box.upperBound = b2Max(box.upperBound, v);
            }
            // Only the radius beyond Box2D's default skin is real rounding: an excess of 0.2
            // widens 0 to 1 into -0.2 to 1.2, and the default radius adds nothing.
            const float rounding = polygon.m_radius - b2_polygonRadius;
            box.lowerBound -= b2Vec2(rounding, rounding);
            box.upperBound += b2Vec2(rounding, rounding);
        } else {
            shape.ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
        }
        // The total starts uninitialised, so the first box must be copied, not combined.
        if (first) total = box;
        else total.Combine(box);
        first = false;
    }
    // Extents are half sizes: a box from (0, 0) to (4, 2) has centre (2, 1) and extents (2, 1).
    const b2Vec2 c = total.GetCenter(), e = total.GetExtents();
    return {{c.x, c.y, position.z}, {e.x, e.y, 0}};
}

}  // namespace Engine
