// Ray casts and overlap queries over the world's broad phase.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/Physics2DImpl.h"

namespace Engine {

using namespace PhysicsDetail;

namespace {

// Longest ray handed to Box2D; "infinite" rays stop here.
constexpr float MaxRayDistance = 1e5f;

// Lets a lambda serve as Box2D's callback interface. Its result goes straight back to Box2D: true
// continues the query, false stops it.
template <class Fn>
class QueryCallback final : public b2QueryCallback {
public:
    explicit QueryCallback(Fn fn) : _fn(std::move(fn)) {}
    bool ReportFixture(b2Fixture* fixture) override { return _fn(fixture); }

private:
    Fn _fn;
};

// Box2D compares only the bounding boxes of its broad phase, which are larger than the shapes, so
// fn has to do the exact test itself.
template <class Fn>
void QueryAabb(b2World& world, const b2AABB& box, Fn fn) {
    QueryCallback<Fn> callback(std::move(fn));
    world.QueryAABB(&callback, box);
}

// Here the result steers the ray: -1 skips the fixture, 0 stops, a fraction shortens the ray to
// that point, and 1 goes on at full length.
template <class Fn>
class RayCallback final : public b2RayCastCallback {
public:
    explicit RayCallback(Fn fn) : _fn(std::move(fn)) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        return _fn(fixture, point, normal, fraction);
    }

private:
    Fn _fn;
};

// A chain shape has one child per edge, and each must be tested. The query shape is passed with
// child 0, so it has to be a shape with a single child, such as a circle or polygon.
bool Overlaps(const b2Shape& query, const b2Transform& queryXf, const b2Fixture& fixture) {
    const b2Shape& shape = *fixture.GetShape();
    for (int child = 0; child < shape.GetChildCount(); ++child)
        if (b2TestOverlap(&query, 0, &shape, child, queryXf, fixture.GetBody()->GetTransform())) return true;
    return false;
}

void AddUnique(std::vector<Collider2D*>& out, Collider2D* c) {
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

}  // namespace

bool Physics2D::Impl::Matches(const b2Fixture& fixture, int layerMask) const {
    const ColliderRecord* r = RecordOf(&fixture);
    if (!r) return false;
    if (fixture.IsSensor() && !queriesHitTriggers) return false;
    // The cast makes the shift fill with zeros instead of the sign bit. AllLayers is then 32 set
    // bits and matches layer 5 as any other, while DefaultRaycastLayers has bit 2 clear and leaves
    // out layer 2.
    return (static_cast<std::uint32_t>(layerMask) >> r->component->GetGameObject().Layer()) & 1u;
}

// A tiny box around the point finds the candidates and TestPoint decides. Edge and chain shapes
// have no inside, so they are not found this way.
std::vector<b2Fixture*> Physics2D::Impl::FixturesAt(b2Vec2 point, int layerMask) {
    std::vector<b2Fixture*> found;
    b2AABB box;
    box.lowerBound = point - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = point + b2Vec2(b2_epsilon, b2_epsilon);
    QueryAabb(world, box, [&](b2Fixture* f) {
        if (Matches(*f, layerMask) && f->TestPoint(point)) found.push_back(f);
        return true;
    });
    return found;
}

// Collects and sorts all hits to return the first, so it costs as much as RaycastAll.
std::optional<RaycastHit2D> Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    Impl& impl = *_impl;
    std::vector<RaycastHit2D> hits;
    // Only NaN is refused for the distance; infinity is valid and is cut to MaxRayDistance below.
    if (!origin.IsFinite() || !direction.IsFinite() || std::isnan(distance)) {
        impl.log.Warning("Physics2D: refused a ray cast with a non-finite origin, direction or distance");
        return hits;
    }
    impl.Flush();
    const float length = direction.Magnitude();
    // Direction (3, 4) has length 5 and becomes (0.6, 0.8). A zero direction stays zero, and then
    // only the test around the start is made.
    const Vector2 dir = length > 0 ? direction / length : Vector2{};
    // A negative distance becomes 0 and an infinite one 100000.
    const float reach = std::min(std::max(distance, 0.0f), MaxRayDistance);
    // Colliders around the start are hit at once, which Box2D's ray cast would not report.
    if (impl.queriesStartInColliders)
        for (b2Fixture* f : impl.FixturesAt(ToB2(origin), layerMask)) {
            Collider2D* c = Impl::RecordOf(f)->component;
            if (std::any_of(hits.begin(), hits.end(), [&](const RaycastHit2D& h) { return h.collider == c; })) continue;
            // There is no surface point at the start, so the hit takes the origin, and its normal
            // faces back along the ray; with a zero direction the normal is zero as well.
            hits.push_back({c, origin, -dir, 0, 0});
        }
    if (reach > 0 && length > 0) {
        const b2Vec2 p1 = ToB2(origin), p2 = ToB2(origin + dir * reach);
        // Box2D needs a ray of non-zero length, and rounding can remove a short one: at x =
        // 1000000 a reach of 0.01 is below the float spacing of 0.0625, so both ends coincide.
        if (b2DistanceSquared(p1, p2) > 0) {
            // Hits before this index come from the start test. They stay at distance 0 even if the
            // ray meets another shape of the same collider later on.
            const std::size_t inside = hits.size();
            RayCallback callback([&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) {
                if (!impl.Matches(*f, layerMask)) return -1.0f;
                Collider2D* c = Impl::RecordOf(f)->component;
                // One hit per collider: the nearest of its shapes.
                for (std::size_t i = 0; i < hits.size(); ++i)
                    if (hits[i].collider == c) {
                        if (i >= inside && fraction < hits[i].fraction)
                            hits[i] = {c, FromB2(point), FromB2(normal), fraction * reach, fraction};
                        return 1.0f;
                    }
                // Returning 1 rather than the fraction keeps the ray at full length, so colliders
                // farther away are reported too. With reach 10, a fraction of 0.25 is a distance
                // of 2.5.
                hits.push_back({c, FromB2(point), FromB2(normal), fraction * reach, fraction});
                return 1.0f;
            });
            impl.world.RayCast(&callback, p1, p2);
        }
    }
    // Box2D reports fixtures in no order of distance, hence the sort.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

// The first collider the broad phase yields; where several overlap, the choice follows no distance
// or layer order. The same goes for OverlapCircle and OverlapBox.
Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> out;
    if (!point.IsFinite()) {
        _impl->log.Warning("Physics2D: refused an overlap test at a non-finite point");
        return out;
    }
    _impl->Flush();
    // A collider may own several fixtures at the point, so it is added only once.
    for (b2Fixture* f : _impl->FixturesAt(ToB2(point), layerMask)) AddUnique(out, Impl::RecordOf(f)->component);
    return out;
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    auto all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    if (!center.IsFinite() || !std::isfinite(radius)) {
        _impl->log.Warning("Physics2D: refused an overlap circle with a non-finite centre or radius");
        return out;
    }
    // Without an area the circle is answered as a point test at its centre.
    if (radius <= 0) return OverlapPointAll(center, layerMask);
    _impl->Flush();
    b2CircleShape circle;
    circle.m_radius = radius;
    const b2Transform xf(ToB2(center), b2Rot(0));
    b2AABB box;
    circle.ComputeAABB(&box, xf, 0);
    QueryAabb(_impl->world, box, [&](b2Fixture* f) {
        if (_impl->Matches(*f, layerMask) && Overlaps(circle, xf, *f)) AddUnique(out, Impl::RecordOf(f)->component);
        return true;
    });
    return out;
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, int layerMask) {
    auto all = OverlapBoxAll(center, size, angleDegrees, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees, int layerMask) {
    std::vector<Collider2D*> out;
    if (!center.IsFinite() || !size.IsFinite() || !std::isfinite(angleDegrees)) {
        _impl->log.Warning("Physics2D: refused an overlap box with non-finite input");
        return out;
    }
    // A box with either side at or below b2_linearSlop is too thin for a Box2D polygon and is
    // answered as a point test at its centre.
    if (size.x <= b2_linearSlop || size.y <= b2_linearSlop) return OverlapPointAll(center, layerMask);
    _impl->Flush();
    b2PolygonShape box;
    // SetAsBox takes half extents: size (4, 2) is passed as 2 and 1.
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    // Polygons carry a small skin radius by default; without it the box is tested at its exact
    // size. It has to be cleared before ComputeAABB, which adds it to the bounds.
    box.m_radius = 0;
    const b2Transform xf(ToB2(center), b2Rot(angleDegrees * Deg2Rad));
    b2AABB aabb;
    box.ComputeAABB(&aabb, xf, 0);
    QueryAabb(_impl->world, aabb, [&](b2Fixture* f) {
        if (_impl->Matches(*f, layerMask) && Overlaps(box, xf, *f)) AddUnique(out, Impl::RecordOf(f)->component);
        return true;
    });
    return out;
}

}  // namespace Engine
