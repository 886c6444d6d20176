#pragma once
// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its object or an
// ancestor, placed at its pose relative to that body; with none it is static. Its shapes follow the
// object's scale. Geometry that cannot make a shape (zero sizes, too few points) is logged and the
// collider simply has no shape.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Named.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

class Physics2D;
class Rigidbody2D;
namespace PhysicsDetail {
struct ColliderRecord;
}

// One convex part of a collider in its object's local space, before the object's scale.
struct ColliderShape {
    enum class Kind { Polygon, Circle, Edge };
    Kind kind = Kind::Polygon;
    std::array<Vector2, 8> points{};  // polygon corners, or the two ends of an edge
    int count = 0;
    Vector2 center;    // circle
    float radius = 0;  // circle radius; rounding of a polygon's corners
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    const PhysicsMaterial2D& SharedMaterial() const { return _material; }
    void SetSharedMaterial(PhysicsMaterial2D material);

    Rigidbody2D* AttachedRigidbody() const;
    // Physics shapes currently built: 0 while disabled or when the geometry is unusable.
    int ShapeCount() const;

    // The point of the collider nearest to `point`; the point itself when it lies inside.
    Vector2 ClosestPoint(Vector2 point) const;
    bool OverlapPoint(Vector2 point) const;
    // World-space box around the shapes (z from the transform, no depth).
    Engine::Bounds Bounds() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void BuildShapes(std::vector<ColliderShape>& out) const = 0;
    // The geometry changed: shapes are rebuilt before the next step or query.
    void ShapesChanged();
    // One log line naming the object; repeated only when the problem changes.
    void ReportProblem(std::string_view problem) const;
    // The geometry is usable again: the next problem is reported even if it is the same as before.
    void ClearProblem() const { _lastProblem.clear(); }
    // Logs and answers true for NaN or infinite input.
    bool Refused(bool finite, std::string_view what) const;
    void Log(std::string_view text) const;

    template <class F>
    void ColliderFields(F& f) {
        f("isTrigger", _isTrigger);
        f("offset", _offset);
        f("friction", _material.friction);
        f("bounciness", _material.bounciness);
    }

    bool _isTrigger = false;
    Vector2 _offset;
    PhysicsMaterial2D _material;

private:
    friend class Physics2D;
    friend struct PhysicsDetail::ColliderRecord;
    PhysicsDetail::ColliderRecord* _record = nullptr;
    mutable std::string _lastProblem;
};

// Supplies TypeName() from the derived collider's static TypeName.
template <class Derived>
using NamedCollider2D = Named<Derived, Collider2D>;

}  // namespace Engine
