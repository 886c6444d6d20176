#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/ComponentLog.h"
#include "engine/physics/detail/Physics2DImpl.h"

namespace Engine {

using namespace PhysicsDetail;

namespace PhysicsDetail {

// Splits a rotation into a turn about z, returned in radians, and the tilt that remains, so that
// rotation = tilt * ZRotation(angle). WritePose joins them again in that order, which keeps a 3D
// lean that Box2D can't hold. A caller that passes tilt must pass tilted too.
float ZAngle(const Quaternion& rotation, Quaternion* tilt, bool* tilted) {
    const float degrees = rotation.EulerAngles().z;
    const float radians = degrees * Deg2Rad;
    if (tilt) {
        *tilt = rotation * ZRotation(-radians);
        *tilted = std::fabs(tilt->x) > 1e-6f || std::fabs(tilt->y) > 1e-6f;
    }
    return radians;
}

// A quaternion holds the half angle: a turn of 180 degrees gives z = 1 and w = 0, give or take
// rounding.
Quaternion ZRotation(float radians) { return {0, 0, std::sin(radians * 0.5f), std::cos(radians * 0.5f)}; }

// Box2D angles grow past a full turn while a transform's angle wraps, so the target is moved by
// whole turns to lie within half a turn of the current angle. In degrees, current 350 and target
// 10 leave a remainder of 20, giving 370 instead of a spin back through 340.
float NearestAngle(float current, float target) {
    const float turn = 2 * Pi;
    float delta = std::remainder(target - current, turn);
    return current + delta;
}

bool IsFinite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace PhysicsDetail

namespace {

// The transform's world values without a call for the common case of an object at the root; the
// per-step checks read them for every body.
// Through the transform's cache, which a read also keeps its observers listening on.
Vector3 WorldPosition(const Transform& t) { return t.Position(); }
Quaternion WorldRotation(const Transform& t) { return t.Rotation(); }
Vector3 WorldScale(const Transform& t) { return t.LossyScale(); }

// Removes in constant time by moving the last record into the gap, so list order is not kept. The
// record is destroyed here, and callers must not touch it afterwards.
template <class T>
void SwapRemove(std::vector<std::unique_ptr<T>>& list, T& record) {
    std::size_t i = record.index;
    if (i != list.size() - 1) {
        std::swap(list[i], list.back());
        // The moved record must learn its new place, or its own later removal would take out the
        // wrong entry.
        list[i]->index = i;
    }
    list.pop_back();
}

template <class T>
void Erase(std::vector<T*>& list, T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// The changed lists: a record knows its slot, so leaving one costs nothing whatever its length.
template <class T>
void AddChanged(std::vector<T*>& list, T& record) {
    if (record.changed) return;
    record.changed = true;
    record.changedSlot = list.size();
    list.push_back(&record);
}

template <class T>
void RemoveChanged(std::vector<T*>& list, T& record) {
    if (!record.changed) return;
    record.changed = false;
    T* last = list.back();
    list[record.changedSlot] = last;
    last->changedSlot = record.changedSlot;
    list.pop_back();
}

// Takes the changed records out in the order of `key` (their place in the impl's own lists), the
// order in which a walk over every record would have met them, so that Box2D sees the same calls.
template <class T, class Key>
void TakeChanged(std::vector<T*>& list, std::vector<T*>& out, Key key) {
    out.swap(list);
    list.clear();
    for (T* r : out) r->changed = false;
    std::sort(out.begin(), out.end(), [&](const T* a, const T* b) { return key(*a) < key(*b); });
}

// Fills the shape's arrays directly from a piece that is already convex. The points must run
// counter-clockwise, since the normals depend on it.
void FillPolygon(b2PolygonShape& shape, const ConvexPiece& piece) {
    shape.m_count = piece.count;
    for (int i = 0; i < piece.count; ++i) {
        shape.m_vertices[i] = ToB2(piece.points[i]);
        b2Vec2 edge = ToB2(piece.points[(i + 1) % piece.count] - piece.points[i]);
        // Crossing with 1 turns the edge a quarter turn clockwise, which points outward: a bottom
        // edge (2, 0) gives (0, -2), normalized to (0, -1).
        shape.m_normals[i] = b2Cross(edge, 1.0f);
        shape.m_normals[i].Normalize();
    }
    shape.m_centroid = ToB2(piece.centroid);
}

// Area, centroid and inertia about the centroid of one fixture, in double so that small shapes far
// from the body's origin keep their inertia.
struct MassPart {
    double area = 0, cx = 0, cy = 0, inertia = 0;
};

// Works as if the density were 1; ApplyMass scales the result to the component's mass. Edge shapes
// have no area and return all zeros, and the rounding radius of a polygon is not counted.
MassPart MassOf(const b2Shape& shape) {
    MassPart m;
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& c = static_cast<const b2CircleShape&>(shape);
        const double r = c.m_radius;
        m.area = Pi * r * r;
        m.cx = c.m_p.x;
        m.cy = c.m_p.y;
        m.inertia = m.area * r * r * 0.5;
    } else if (shape.GetType() == b2Shape::e_polygon) {
        const auto& p = static_cast<const b2PolygonShape&>(shape);
        // Measuring from the first vertex instead of the body's origin keeps the numbers small, so
        // little precision is lost to cancellation.
        const double sx = p.m_vertices[0].x, sy = p.m_vertices[0].y;
        double area = 0, cx = 0, cy = 0, i0 = 0;
        // Sums a fan of triangles around the first vertex. A unit square from (0, 0) gives two
        // triangles of area 0.5, with cx and cy adding up to 0.5 and i0 to 2/3.
        for (int i = 1; i + 1 < p.m_count; ++i) {
            const double e1x = p.m_vertices[i].x - sx, e1y = p.m_vertices[i].y - sy;
            const double e2x = p.m_vertices[i + 1].x - sx, e2y = p.m_vertices[i + 1].y - sy;
            const double d = e1x * e2y - e1y * e2x;
            area += 0.5 * d;
            cx += 0.5 * d * (e1x + e2x) / 3.0;
            cy += 0.5 * d * (e1y + e2y) / 3.0;
            const double ix = e1x * e1x + e2x * e1x + e2x * e2x;
            const double iy = e1y * e1y + e2y * e1y + e2y * e2y;
            i0 += (0.25 / 3.0) * d * (ix + iy);
        }
        if (area <= 0) return m;
        cx /= area;
        cy /= area;
        m.area = area;
        m.cx = sx + cx;
        m.cy = sy + cy;
        // The parallel axis rule moves the inertia from the first vertex to the centroid: for the
        // unit square 2/3 - 1 * (0.25 + 0.25) = 1/6. Rounding on thin shapes could dip below zero,
        // hence the clamp.
        m.inertia = std::max(0.0, i0 - area * (cx * cx + cy * cy));
    }
    return m;
}

bool InRange(const ColliderShape& s) {
    if (!PhysicsDetail::InRange(s.radius)) return false;
    if (s.kind == ColliderShape::Kind::Circle) return PhysicsDetail::InRange(s.center);
    for (int i = 0; i < std::clamp(s.count, 0, static_cast<int>(s.points.size())); ++i)
        if (!PhysicsDetail::InRange(s.points[i])) return false;
    return true;
}

}  // namespace

// --- the world -------------------------------------------------------------------------------------

Physics2D::Impl::Impl(Runtime& rt) : runtime(rt), log(rt.GetLog()), world(b2Vec2(0, DefaultGravityY)) {
    // Each layer starts out colliding with all 32 layers, itself included.
    layerMasks.fill(0xFFFFFFFFu);
    world.SetContactListener(this);
    world.SetContactFilter(this);
    world.SetDestructionListener(this);
    b2BodyDef def;
    // A default body definition is static at the origin, so its local space equals world space.
    // Joints without a connected body are fixed to it.
    ground = world.CreateBody(&def);
}

Physics2D::Impl::~Impl() {
    // Components that outlive the world forget it.
    for (auto& b : bodies) b->component->_record = nullptr;
    for (auto& c : colliders) c->component->_record = nullptr;
    for (auto& j : joints) j->component->_record = nullptr;
    world.SetContactListener(nullptr);
    world.SetDestructionListener(nullptr);
}

Physics2D::Physics2D(Runtime& runtime) : _impl(std::make_unique<Impl>(runtime)) {}
Physics2D::~Physics2D() = default;

void Physics2D::FixedStep(float dt) { _impl->Step(dt); }

Vector2 Physics2D::Gravity() const { return FromB2(_impl->world.GetGravity()); }

void Physics2D::SetGravity(Vector2 gravity) {
    if (!gravity.IsFinite()) {
        _impl->log.Warning("Physics2D: refused a non-finite gravity");
        return;
    }
    _impl->world.SetGravity(ToB2(gravity));
}

// Keeps the table symmetric: turning off layers 3 and 5 clears bit 5 in mask 3 and bit 3 in mask
// 5. That symmetry is why testing one direction is enough to see that nothing changes and skip
// refiltering all fixtures.
void Physics2D::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        _impl->log.Warning("Physics2D: layers " + std::to_string(a) + " and " + std::to_string(b) +
                           " are outside 0..31");
        return;
    }
    auto set = [&](int x, int y) {
        if (collide) _impl->layerMasks[x] |= 1u << y;
        else _impl->layerMasks[x] &= ~(1u << y);
    };
    if (((_impl->layerMasks[a] >> b) & 1u) == (collide ? 1u : 0u)) return;
    set(a, b);
    set(b, a);
    // Existing contacts and pairs are judged again at the next step.
    for (auto& c : _impl->colliders)
        for (b2Fixture* f : c->fixtures) f->Refilter();
}

// Layers outside 0..31 count as not ignored, while GetLayerCollisionMask gives them an empty mask.
bool Physics2D::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return ((_impl->layerMasks[a] >> b) & 1u) == 0;
}

int Physics2D::GetLayerCollisionMask(int layer) const {
    if (layer < 0 || layer > 31) return 0;
    // The bits are kept as they are, so a layer that collides with everything reads as -1.
    return static_cast<int>(_impl->layerMasks[layer]);
}

bool Physics2D::QueriesHitTriggers() const { return _impl->queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { _impl->queriesHitTriggers = hit; }
bool Physics2D::QueriesStartInColliders() const { return _impl->queriesStartInColliders; }
void Physics2D::SetQueriesStartInColliders(bool hit) { _impl->queriesStartInColliders = hit; }

int Physics2D::BodyCount() const { return static_cast<int>(_impl->bodies.size()); }

int Physics2D::TouchingContactCount() const {
    int n = 0;
    // Box2D creates a contact as soon as two bounding boxes overlap, so the list also holds pairs
    // that don't touch. Contacts are per fixture pair, and a collider made of several pieces can
    // count more than once.
    for (const b2Contact* c = _impl->world.GetContactList(); c; c = c->GetNext()) n += c->IsTouching();
    return n;
}

void Physics2D::Impl::ReportBadPose(bool& reported, const GameObject& object, std::string_view what) {
    if (reported) return;
    reported = true;
    log.Warning("Physics2D: '" + object.Name() + "' has a non-finite or out-of-range " + std::string(what) +
                "; the physics keeps its last good pose");
}

// --- registration ------------------------------------------------------------------------------------

Physics2D::Impl::BodyRecord* Physics2D::Impl::FindAttachedBody(const Transform& from) const {
    // The search starts at the object itself, so a body there wins over one on an ancestor. A
    // Rigidbody2D without a record is passed over and the search goes on upward; null means the
    // collider stands on a static body of its own.
    for (const Transform* t = &from; t; t = t->Parent())
        if (auto* body = t->GetGameObject().GetComponent<Rigidbody2D>(); body && body->_record) return body->_record;
    return nullptr;
}

bool Physics2D::Impl::BodyArriving(const Transform& from) const {
    for (const Transform* t = &from; t; t = t->Parent())
        if (auto* body = t->GetGameObject().GetComponent<Rigidbody2D>()) {
            if (body->_record) return false;
            if (body->IsActiveAndEnabled()) return true;
        }
    return false;
}

namespace PhysicsDetail {

void BodyRecord::TransformChanged() {
    if (impl->writingPose != this) AddChanged(impl->changedBodies, *this);
}

void ColliderRecord::TransformChanged() { AddChanged(impl->changedColliders, *this); }

}  // namespace PhysicsDetail

void Physics2D::Impl::MarkChanged(BodyRecord& r) { AddChanged(changedBodies, r); }

void Physics2D::Impl::SetFrozen(BodyRecord& r, bool freezeX, bool freezeY) {
    r.freezeX = freezeX;
    r.freezeY = freezeY;
    const bool frozen = freezeX || freezeY;
    if (frozen == r.frozen) return;
    r.frozen = frozen;
    if (frozen) frozenBodies.push_back(&r);
    else Erase(frozenBodies, &r);
}

Physics2D::Impl::BodyRecord& Physics2D::Impl::AddBody(Rigidbody2D& component) {
    auto owned = std::make_unique<BodyRecord>();
    BodyRecord& r = *owned;
    r.impl = this;
    r.component = &component;
    r.object = &component.GetGameObject();
    r.transform = &component.GetTransform();
    r.index = bodies.size();
    r.parent = r.transform->Parent();
    r.seenScale = r.transform->LossyScale();
    r.layer = r.object->Layer();

    Vector3 p = r.transform->Position();
    Quaternion q = r.transform->Rotation();
    if (!InRange(p) || !IsFinite(q)) {
        ReportBadPose(r.reportedBadPose, component.GetGameObject(), "pose");
        p = {};
        q = {};
    }
    b2BodyDef def;
    static constexpr b2BodyType types[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
    def.type = types[static_cast<int>(component._bodyType)];
    def.position = {p.x, p.y};
    def.angle = ZAngle(q, &r.tilt, &r.tilted);
    def.linearVelocity = ToB2(component._velocity);
    def.angularVelocity = component._angularVelocity * Deg2Rad;
    def.linearDamping = component._drag;
    def.angularDamping = component._angularDrag;
    def.gravityScale = component._gravityScale;
    def.bullet = component._collisionDetection == CollisionDetectionMode2D::Continuous;
    def.fixedRotation = component.FreezeRotation();
    def.enabled = false;
    r.body = world.CreateBody(&def);
    r.body->GetUserData().pointer = reinterpret_cast<uintptr_t>(&r);
    r.seenPosition = r.transform->Position();
    r.seenRotation = r.transform->Rotation();
    r.seenLocalPosition = r.transform->LocalPosition();
    r.seenLocalRotation = r.transform->LocalRotation();
    r.writtenPosition = def.position;
    r.writtenAngle = def.angle;
    bodies.push_back(std::move(owned));
    component._record = &r;
    SetFrozen(r, HasAny(component._constraints, RigidbodyConstraints2D::FreezePositionX),
              HasAny(component._constraints, RigidbodyConstraints2D::FreezePositionY));
    r.Observe(r.transform);
    MarkChanged(r);

    // Colliders below that belonged to an ancestor's body, or were static, now belong here.
    for (Collider2D* c : component.GetGameObject().GetComponentsInChildren<Collider2D>(true))
        if (c->_record) MarkDirty(*c->_record);
    Flush();
    ApplyMass(r);
    jointsPending = true;
    return r;
}

void Physics2D::Impl::RefreshBodyEnabled(BodyRecord& r) {
    const bool want = r.active && r.component->_simulated;
    if (r.body->IsEnabled() != want) r.body->SetEnabled(want);
}

void Physics2D::Impl::RemoveBody(BodyRecord& r) {
    for (ColliderRecord* c : std::vector<ColliderRecord*>(r.colliders)) {
        DestroyFixtures(*c);
        c->attached = nullptr;
        MarkDirty(*c);
    }
    r.colliders.clear();
    if (r.queued) Erase(moving, &r);
    r.Observe(nullptr);
    RemoveChanged(changedBodies, r);
    SetFrozen(r, false, false);
    world.DestroyBody(r.body);
    r.component->_record = nullptr;
    SwapRemove(bodies, r);
}

Physics2D::Impl::ColliderRecord& Physics2D::Impl::AddCollider(Collider2D& component) {
    auto owned = std::make_unique<ColliderRecord>();
    ColliderRecord& r = *owned;
    r.impl = this;
    r.component = &component;
    r.object = &component.GetGameObject();
    r.transform = &component.GetTransform();
    r.index = colliders.size();
    colliders.push_back(std::move(owned));
    component._record = &r;
    // A body later on the same object enters the world in this same activation (a drawn stroke gets
    // its collider, then its body): shapes built now would go onto a static body, only to be torn
    // down and built again when the body arrives. They are built once, by the body's arrival.
    if (BodyArriving(*r.transform)) MarkDirty(r);
    else Rebuild(r);
    return r;
}

// The flag keeps a record from being listed twice, however many changes arrive before the next
// Flush.
void Physics2D::Impl::MarkDirty(ColliderRecord& r) {
    if (r.dirty) return;
    r.dirty = true;
    dirtyColliders.push_back(&r);
}

void Physics2D::Impl::DestroyFixtures(ColliderRecord& r) {
    if (r.fixtures.empty()) return;
    b2Body* host = r.fixtures.front()->GetBody();
    // Box2D finds a fixture by walking the body's list from the newest, drops its contacts by walking
    // the body's contacts, takes its proxy out of the broad phase's move buffer by a search, and
    // counts a dynamic body's mass again after each one: for the hundreds of pieces of a drawn stroke
    // that is their square. So a collider with many pieces first empties the move buffer (finding the
    // contacts the next step would find), takes the body out of the broad phase and makes it
    // kinematic (no contacts, no proxies, no mass to count), then lets go of its pieces newest first.
    // The body's own mass is set again by ApplyMass. Ordinary colliders keep the plain path, which
    // leaves the world exactly as it was.
    if (r.fixtures.size() <= ManyFixtures || host->GetType() != b2_dynamicBody) {
        for (auto it = r.fixtures.rbegin(); it != r.fixtures.rend(); ++it) host->DestroyFixture(*it);
        r.fixtures.clear();
        return;
    }
    const bool enabled = host->IsEnabled(), awake = host->IsAwake();
    Regrouping([&] {
        // The world is not const: only its accessor is.
        if (enabled) const_cast<b2ContactManager&>(world.GetContactManager()).FindNewContacts();
        host->SetEnabled(false);
        host->SetType(b2_kinematicBody);
        for (auto it = r.fixtures.rbegin(); it != r.fixtures.rend(); ++it) host->DestroyFixture(*it);
        host->SetType(b2_dynamicBody);
        host->SetEnabled(enabled);
    });
    r.fixtures.clear();
    // A body that keeps other shapes has to find their contacts again, which a sleeping body never
    // does: it wakes, as when anything else about it changes.
    host->SetAwake(awake || host->GetFixtureList() != nullptr);
}

void Physics2D::Impl::Watch(ColliderRecord& r, bool watch) {
    const bool watching = r.watchIndex != ColliderRecord::NotWatched;
    if (watch == watching) return;
    if (watch) {
        r.watchIndex = watched.size();
        watched.push_back(&r);
        r.Observe(r.transform);
        AddChanged(changedColliders, r);
        return;
    }
    ColliderRecord* last = watched.back();
    watched[r.watchIndex] = last;
    last->watchIndex = r.watchIndex;
    watched.pop_back();
    r.watchIndex = ColliderRecord::NotWatched;
    r.Observe(nullptr);
    RemoveChanged(changedColliders, r);
}

// Takes the record out of each list that points to it before SwapRemove frees it. The fixtures go
// before ApplyMass, so the body's centre and inertia are worked out without them.
void Physics2D::Impl::RemoveCollider(ColliderRecord& r) {
    if (r.dirty) Erase(dirtyColliders, &r);
    Watch(r, false);
    DestroyFixtures(r);
    // Pairs still waiting to learn whether they touch again end here.
    for (PairState* p : std::vector<PairState*>(r.pairs)) EndPair(*p);
    if (r.attached) {
        Erase(r.attached->colliders, &r);
        ApplyMass(*r.attached);
    }
    if (r.ownBody) world.DestroyBody(r.ownBody);
    r.component->_record = nullptr;
    SwapRemove(colliders, r);
}

void Physics2D::Impl::Flush() {
    // The batch is swapped out first, so a collider marked dirty during a rebuild goes into a
    // fresh list and gets its turn in the next round.
    while (!dirtyColliders.empty()) {
        std::vector<ColliderRecord*> list;
        list.swap(dirtyColliders);
        for (ColliderRecord* r : list) Rebuild(*r);
    }
    if (jointsPending) {
        // Joints come after the colliders and are tried once per request. One that still lacks a
        // body stays null until something sets jointsPending again.
        jointsPending = false;
        for (auto& j : joints)
            if (!j->joint) BuildJoint(*j);
    }
}

void Physics2D::Impl::Rebuild(ColliderRecord& r) {
    r.dirty = false;
    Collider2D& c = *r.component;
    Transform& t = *r.transform;
    Regrouping([&] { DestroyFixtures(r); });

    BodyRecord* owner = FindAttachedBody(t);
    if (owner != r.attached) {
        if (r.attached) {
            Erase(r.attached->colliders, &r);
            ApplyMass(*r.attached);
        }
        r.attached = owner;
        if (owner) {
            owner->colliders.push_back(&r);
            MarkChanged(*owner);  // its next step checks the body's object for the new collider too
        }
    }
    Vector3 position = t.Position();
    Quaternion rotation = t.Rotation();
    const bool finitePose = InRange(position) && IsFinite(rotation);
    if (!finitePose) ReportBadPose(r.reportedBadPose, c.GetGameObject(), "pose");
    if (owner && r.ownBody) {
        world.DestroyBody(r.ownBody);
        r.ownBody = nullptr;
    }
    if (!owner) {
        if (!r.ownBody) {
            b2BodyDef def;
            r.ownBody = world.CreateBody(&def);
        }
        if (finitePose) r.ownBody->SetTransform({position.x, position.y}, ZAngle(rotation, nullptr, nullptr));
        r.seenPosition = position;
        r.seenRotation = rotation;
    }
    r.parent = t.Parent();
    r.seenScale = t.LossyScale();
    r.layer = c.GetGameObject().Layer();
    const bool onBodyObject = owner && owner->transform == &t;
    Watch(r, !onBodyObject);
    if (onBodyObject) {
        owner->parent = r.parent;
        owner->seenScale = r.seenScale;
        owner->layer = r.layer;
    }

    // Where the collider sits on its body: child objects keep their offset and turn from it.
    b2Vec2 relPos(0, 0);
    float relAngle = 0;
    r.chain.clear();
    if (owner && owner->transform != &t) {
        const Transform& bt = *owner->transform;
        const Vector3 bp = bt.Position();
        const float ba = ZAngle(bt.Rotation(), nullptr, nullptr);
        const Vector2 d = position.XY() - bp.XY();
        const float cs = std::cos(-ba), sn = std::sin(-ba);
        relPos = {cs * d.x - sn * d.y, sn * d.x + cs * d.y};
        relAngle = ZAngle(rotation, nullptr, nullptr) - ba;
        for (const Transform* x = &t; x && x != &bt; x = x->Parent())
            r.chain.push_back({x, x->LocalPosition(), x->LocalRotation(), x->LocalScale()});
    }

    const float sx = r.seenScale.x, sy = r.seenScale.y;
    const bool usableScale = InRange(sx, MaxPhysicsScale) && InRange(sy, MaxPhysicsScale);
    if (finitePose && !usableScale) ReportBadPose(r.reportedBadPose, c.GetGameObject(), "scale");
    if (!finitePose || !usableScale || !relPos.IsValid() || !std::isfinite(relAngle)) {
        // No shapes until the pose is usable again: a scale that never compares equal makes the
        // next step try once more.
        r.seenScale.x = std::numeric_limits<float>::quiet_NaN();
        if (onBodyObject) owner->seenScale.x = r.seenScale.x;
        return;
    }
    std::vector<ColliderShape> shapes;
    c.BuildShapes(shapes);
    const b2Rot rot(relAngle);
    auto place = [&](Vector2 p) { return b2Mul(rot, b2Vec2(p.x * sx, p.y * sy)) + relPos; };
    const float radiusScale = std::max(std::fabs(sx), std::fabs(sy));

    b2FixtureDef def;
    def.density = 0;  // masses are set from the component (ApplyMass), never by Box2D
    def.friction = std::isfinite(c._material.friction) ? std::max(0.0f, c._material.friction) : 0.4f;
    def.restitution = std::isfinite(c._material.bounciness) ? std::max(0.0f, c._material.bounciness) : 0.0f;
    def.isSensor = c._isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&r);
    b2Body* host = r.Host();
    for (const ColliderShape& s : shapes) {
        if (!InRange(s)) {
            c.ReportProblem("its geometry reaches past " + std::to_string(MaxPhysicsCoordinate) +
                            " m; that part has no shape");
            continue;
        }
        switch (s.kind) {
            case ColliderShape::Kind::Polygon: {
                if (s.count < 3 || s.count > MaxPieceVertices) break;
                std::array<Vector2, MaxPieceVertices> pts{};
                for (int i = 0; i < s.count; ++i) pts[i] = FromB2(place(s.points[i]));
                auto piece = MakeConvexPiece(std::span<const Vector2>(pts.data(), static_cast<std::size_t>(s.count)));
                if (!piece) break;
                b2PolygonShape polygon;
                FillPolygon(polygon, *piece);
                if (s.radius > 0 && std::isfinite(s.radius)) polygon.m_radius += s.radius * radiusScale;
                def.shape = &polygon;
                r.fixtures.push_back(host->CreateFixture(&def));
                break;
            }
            case ColliderShape::Kind::Circle: {
                const float radius = s.radius * radiusScale;
                if (!(radius >= 0.5f * b2_linearSlop) || !std::isfinite(radius)) break;
                b2CircleShape circle;
                circle.m_p = place(s.center);
                circle.m_radius = radius;
                def.shape = &circle;
                r.fixtures.push_back(host->CreateFixture(&def));
                break;
            }
            case ColliderShape::Kind::Edge: {
                if (s.count != 2) break;
                const b2Vec2 a = place(s.points[0]), b = place(s.points[1]);
                if (!(b2DistanceSquared(a, b) >= b2_linearSlop * b2_linearSlop)) break;
                b2EdgeShape edge;
                edge.SetTwoSided(a, b);
                def.shape = &edge;
                r.fixtures.push_back(host->CreateFixture(&def));
                break;
            }
        }
    }
    if (owner) ApplyMass(*owner);
}

void Physics2D::Impl::ApplyMass(BodyRecord& r) {
    b2Body& body = *r.body;
    if (body.GetType() != b2_dynamicBody) return;
    double area = 0, mx = 0, my = 0;
    std::vector<MassPart> parts;
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        MassPart m = MassOf(*f->GetShape());
        if (m.area <= 0) continue;
        parts.push_back(m);
        area += m.area;
        mx += m.area * m.cx;
        my += m.area * m.cy;
    }
    const float mass = r.component->_mass;
    b2MassData data;
    data.mass = mass;
    data.center.SetZero();
    data.I = 0;
    if (area > 0) {
        const double cx = mx / area, cy = my / area;
        double inertia = 0;
        for (const MassPart& m : parts)
            inertia += m.inertia + m.area * ((m.cx - cx) * (m.cx - cx) + (m.cy - cy) * (m.cy - cy));
        inertia *= mass / area;
        const double shift = mass * (cx * cx + cy * cy);
        // The field limits keep these far inside a float; this guards the cast and Box2D's own
        // products should a limit ever be raised.
        constexpr double fits = FLT_MAX / 4;
        if (!(std::fabs(cx) < fits && std::fabs(cy) < fits && inertia < fits && shift < fits)) {
            if (!r.reportedMass) {
                r.reportedMass = true;
                Warn(*r.component, "its mass spread over its shapes does not fit a float; the body does not turn");
            }
            body.SetMassData(&data);
            return;
        }
        data.center = {static_cast<float>(cx), static_cast<float>(cy)};
        if (inertia > 0 && !body.IsFixedRotation()) {
            // Box2D keeps I - m|c|^2 and insists it stays positive: far from the body's origin that
            // difference can round away, so nudge I up until it survives the same float arithmetic.
            // Each round doubles the nudge, so a few dozen rounds reach any finite shift.
            const float shiftF = mass * b2Dot(data.center, data.center);
            float I = static_cast<float>(inertia) + shiftF;
            float step = std::max(shiftF * 1e-6f, FLT_MIN);
            for (int round = 0; round < 200 && !(I - shiftF > 0.0f); ++round) {
                I += step;
                step *= 2;
            }
            if (I - shiftF > 0.0f) data.I = I;
        }
    }
    body.SetMassData(&data);
}

// A body enters the list once per step, even if it is both frozen on an axis and carried by a
// parent.
void Physics2D::Impl::Queue(BodyRecord& r) {
    if (r.queued) return;
    r.queued = true;
    moving.push_back(&r);
}

// --- joints ------------------------------------------------------------------------------------------

Physics2D::Impl::JointRecord& Physics2D::Impl::AddJoint(HingeJoint2D& component) {
    auto owned = std::make_unique<JointRecord>();
    JointRecord& r = *owned;
    r.impl = this;
    r.component = &component;
    r.index = joints.size();
    joints.push_back(std::move(owned));
    component._record = &r;
    // Nothing is made in Box2D yet; the next Flush builds the joint if both bodies are there by
    // then.
    jointsPending = true;
    return r;
}

void Physics2D::Impl::RemoveJoint(JointRecord& r) {
    if (r.joint) world.DestroyJoint(r.joint);
    r.component->_record = nullptr;
    SwapRemove(joints, r);
}

// Destroys the joint at once but leaves building to the next Flush, so several changed settings
// cost one build.
void Physics2D::Impl::RebuildJoint(JointRecord& r) {
    if (r.joint) {
        world.DestroyJoint(r.joint);
        r.joint = nullptr;
    }
    jointsPending = true;
}

void Physics2D::Impl::BuildJoint(JointRecord& r) {
    HingeJoint2D& j = *r.component;
    // The same problem is logged once, even though the build may be tried many times. Passing all
    // checks clears the memory, so a later relapse is reported again.
    auto problem = [&](std::string text) {
        if (text == r.lastProblem) return;
        r.lastProblem = text;
        Warn(j, text);
    };
    Rigidbody2D* own = j.GetGameObject().GetComponent<Rigidbody2D>();
    // A body that exists but has no record is merely not in the world yet, which is no mistake;
    // AddBody asks for another try.
    if (!own || !own->_record) {
        if (!own) problem("needs a Rigidbody2D on its object");
        return;
    }
    Rigidbody2D* other = j._connectedBody.Get();
    if (other && !other->_record) return;  // made when that body enters the world
    if (other == own) {
        problem("is connected to its own body");
        return;
    }
    if (!j._anchor.IsFinite() || !j._connectedAnchor.IsFinite()) {
        problem("has a non-finite anchor");
        return;
    }
    r.lastProblem.clear();
    b2Body* bodyB = own->_record->body;
    // The connected body is A and this object's body is B, because Box2D measures the joint angle
    // as B relative to A.
    b2Body* bodyA = other ? other->_record->body : ground;
    // Anchors pass through world space because transforms carry scale and Box2D bodies don't. On
    // an unrotated object at the origin with scale 2, anchor (1, 0) becomes (2, 0) in the body's
    // space.
    const Vector2 anchorWorld = j.GetTransform().TransformPoint(Vector3(j._anchor)).XY();
    if (j._autoConfigureConnectedAnchor)
        j._connectedAnchor = other ? other->GetTransform().InverseTransformPoint(Vector3(anchorWorld)).XY() : anchorWorld;
    const Vector2 connectedWorld =
        other ? other->GetTransform().TransformPoint(Vector3(j._connectedAnchor)).XY() : j._connectedAnchor;

    b2RevoluteJointDef def;
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.localAnchorA = bodyA->GetLocalPoint(ToB2(connectedWorld));
    def.localAnchorB = bodyB->GetLocalPoint(ToB2(anchorWorld));
    // The pose at build time becomes angle zero. With B at 30 degrees and A at 10, the reference
    // is 20 and the joint reads 0, so limits count from there; a rebuild moves that zero to the
    // pose of the moment.
    def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
    def.collideConnected = j._enableCollision;
    def.enableMotor = j._useMotor;
    def.motorSpeed = std::isfinite(j._motor.motorSpeed) ? j._motor.motorSpeed * Deg2Rad : 0.0f;
    def.maxMotorTorque = std::isfinite(j._motor.maxMotorTorque) ? std::max(0.0f, j._motor.maxMotorTorque) : 0.0f;
    def.enableLimit = j._useLimits;
    float lower = j._limits.min * Deg2Rad, upper = j._limits.max * Deg2Rad;
    // Limits that aren't finite hold the joint at angle 0 when limits are on. Swapped ones are put
    // in order below, so 90 and -45 become -45 to 90.
    if (!std::isfinite(lower) || !std::isfinite(upper)) lower = upper = 0;
    def.lowerAngle = std::min(lower, upper);
    def.upperAngle = std::max(lower, upper);
    r.joint = static_cast<b2RevoluteJoint*>(world.CreateJoint(&def));
    // Lets SayGoodbye find the record when Box2D destroys the joint together with a body.
    r.joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(&r);
}

void Physics2D::Impl::SayGoodbye(b2Joint* joint) {
    // A body went and took the joint with it; it is made again if both bodies come back.
    if (auto* r = reinterpret_cast<JointRecord*>(joint->GetUserData().pointer)) r->joint = nullptr;
    jointsPending = true;
}

void Physics2D::Impl::SayGoodbye(b2Fixture* fixture) {
    // Runs when a body takes its fixtures with it, so that the collider's list doesn't keep a
    // dangling pointer.
    if (ColliderRecord* r = RecordOf(fixture)) Erase(r->fixtures, fixture);
}

// --- the step ----------------------------------------------------------------------------------------

void Physics2D::Impl::Step(float dt) {
    // The order matters: both syncs mark colliders dirty, Flush rebuilds them before the solver
    // sees them, and the velocities for moves are set last, from the poses just synced. Events go
    // out at the end, when transforms already show the new poses.
    SyncBodies();
    SyncColliders();
    Flush();
    PrepareMoves(dt);
    world.Step(dt, VelocityIterations, PositionIterations);
    ++stepCount;
    FinishMoves();
    ExpireGrace();
    WriteBackAndCollectStays();
    Dispatch();
}

void Physics2D::Impl::SyncBodies() {
    // Only bodies whose transform changed can have been moved by game code; frozen ones are held
    // every step while awake. The rest are as the last step left them.
    for (BodyRecord* r : frozenBodies)
        if (r->body->IsAwake()) AddChanged(changedBodies, *r);
    if (changedBodies.empty()) return;
    TakeChanged(changedBodies, bodyScratch, [](const BodyRecord& r) { return r.index; });
    for (BodyRecord* record : bodyScratch) {
        BodyRecord& r = *record;
        Transform& t = *r.transform;
        const Vector3 p = WorldPosition(t);
        const Quaternion q = WorldRotation(t);
        if (p != r.seenPosition || !(q == r.seenRotation)) {
            if (!InRange(p) || !IsFinite(q)) {
                // Put the transform back where the body is rather than hand Box2D a NaN.
                ReportBadPose(r.reportedBadPose, r.component->GetGameObject(), "position or rotation");
                t.SetPosition({r.body->GetPosition().x, r.body->GetPosition().y, r.seenPosition.z});
                t.SetRotation(r.seenRotation);
                r.seenPosition = WorldPosition(t);
                r.seenRotation = WorldRotation(t);
                r.seenLocalPosition = t.LocalPosition();
                r.seenLocalRotation = t.LocalRotation();
                continue;
            }
            const bool localMoved = t.LocalPosition() != r.seenLocalPosition || !(t.LocalRotation() == r.seenLocalRotation);
            const float angle = NearestAngle(r.body->GetAngle(), ZAngle(q, &r.tilt, &r.tilted));
            r.seenPosition = p;
            r.seenRotation = q;
            r.seenLocalPosition = t.LocalPosition();
            r.seenLocalRotation = t.LocalRotation();
            if (!localMoved && r.body->GetType() == b2_kinematicBody && r.body->IsEnabled()) {
                // Carried by a moving parent: travel there during the step so the contacts feel it.
                r.tracking = true;
                r.trackPosition = {p.x, p.y};
                r.trackAngle = angle;
                Queue(r);
            } else {
                r.reportedBadPose = false;
                r.body->SetTransform({p.x, p.y}, angle);
                if (r.body->GetType() != b2_staticBody) r.body->SetAwake(true);
                r.writtenPosition = r.body->GetPosition();
                r.writtenAngle = angle;
            }
        }
        if ((r.freezeX || r.freezeY) && r.body->IsAwake()) Queue(r);
        if (!r.colliders.empty()) CheckBodyObject(r);
    }
    bodyScratch.clear();
}

void Physics2D::Impl::CheckBodyObject(BodyRecord& r) {
    const Transform& t = *r.transform;
    if (const int layer = r.object->Layer(); layer != r.layer) {
        r.layer = layer;
        // Child objects have layers of their own, which SyncColliders checks.
        for (ColliderRecord* c : r.colliders)
            if (c->transform == &t) {
                c->layer = layer;
                for (b2Fixture* f : c->fixtures) f->Refilter();
            }
    }
    // A new parent or scale reshapes every collider of the body, child objects' ones too.
    if (t.Parent() != r.parent || WorldScale(t) != r.seenScale) {
        r.parent = t.Parent();
        r.seenScale = WorldScale(t);
        for (ColliderRecord* c : r.colliders) MarkDirty(*c);
    }
}

void Physics2D::Impl::SyncColliders() {
    if (changedColliders.empty()) return;
    TakeChanged(changedColliders, colliderScratch, [](const ColliderRecord& r) { return r.watchIndex; });
    for (ColliderRecord* changedRecord : colliderScratch) {
        ColliderRecord& r = *changedRecord;
        const Transform& t = *r.transform;
        t.Validate();  // so that the next change is told again, whichever way this one ends
        if (r.dirty) continue;
        if (const int layer = r.object->Layer(); layer != r.layer) {
            r.layer = layer;
            for (b2Fixture* f : r.fixtures) f->Refilter();
        }
        if (t.Parent() != r.parent || WorldScale(t) != r.seenScale) {
            MarkDirty(r);
            continue;
        }
        if (!r.attached) {
            const Vector3 p = WorldPosition(t);
            const Quaternion q = WorldRotation(t);
            if (p == r.seenPosition && q == r.seenRotation) continue;
            if (!InRange(p) || !IsFinite(q)) {
                ReportBadPose(r.reportedBadPose, r.component->GetGameObject(), "position or rotation");
                continue;
            }
            r.seenPosition = p;
            r.seenRotation = q;
            r.ownBody->SetTransform({p.x, p.y}, ZAngle(q, nullptr, nullptr));
            continue;
        }
        for (const ColliderRecord::Link& link : r.chain)
            if (link.transform->LocalPosition() != link.position || !(link.transform->LocalRotation() == link.rotation) ||
                link.transform->LocalScale() != link.scale) {
                MarkDirty(r);
                break;
            }
    }
    colliderScratch.clear();
}

// Turns each wanted position into the velocity that covers the distance in one step: from x = 2 to
// x = 3 with dt = 0.02 gives 50. Contacts then feel real motion rather than a jump. dt must not be
// zero.
void Physics2D::Impl::PrepareMoves(float dt) {
    if (moving.empty()) return;
    const float inv = 1.0f / dt;
    for (BodyRecord* r : moving) {
        b2Body& b = *r->body;
        // The velocity set here serves this one step, so the earlier one is kept for FinishMoves
        // to bring back. A body queued just for its frozen axes keeps what the solver makes of it.
        r->userVelocity = b.GetLinearVelocity();
        r->userAngularVelocity = b.GetAngularVelocity();
        r->restoreVelocity = r->tracking || r->hasMovePosition || r->hasMoveRotation;
        b2Vec2 v = b.GetLinearVelocity();
        float w = b.GetAngularVelocity();
        if (r->tracking) {
            v = inv * (r->trackPosition - b.GetPosition());
            w = (r->trackAngle - b.GetAngle()) * inv;
        }
        if (r->hasMovePosition) v = inv * (r->movePosition - b.GetPosition());
        if (r->hasMoveRotation) w = (NearestAngle(b.GetAngle(), r->moveAngle) - b.GetAngle()) * inv;
        r->frozenPosition = b.GetPosition();
        // Freezing comes after the moves and so overrules them on its axis.
        if (r->freezeX) v.x = 0;
        if (r->freezeY) v.y = 0;
        b.SetLinearVelocity(v);
        b.SetAngularVelocity(w);
        if (r->restoreVelocity && b.GetType() != b2_staticBody) b.SetAwake(true);
    }
}

void Physics2D::Impl::FinishMoves() {
    if (moving.empty()) return;
    for (BodyRecord* r : moving) {
        b2Body& b = *r->body;
        b2Vec2 p = b.GetPosition();
        float a = b.GetAngle();
        const bool kinematic = b.GetType() == b2_kinematicBody;
        // Rounding and Box2D's cap on movement per step can leave a body short of its target, so
        // carried and kinematic bodies are set exactly on it. Dynamic ones stay where the solver
        // left them, as something may have blocked the way.
        if (r->tracking) {
            p = r->trackPosition;
            a = r->trackAngle;
        } else if (kinematic) {
            if (r->hasMovePosition) p = r->movePosition;
            if (r->hasMoveRotation) a = NearestAngle(a, r->moveAngle);
        }
        // Contacts can still push a body along a frozen axis during the step, so the position from
        // before it is restored.
        if (r->freezeX) p.x = r->frozenPosition.x;
        if (r->freezeY) p.y = r->frozenPosition.y;
        if (p != b.GetPosition() || a != b.GetAngle()) b.SetTransform(p, a);
        if (r->restoreVelocity) {
            b.SetLinearVelocity(r->userVelocity);
            b.SetAngularVelocity(r->userAngularVelocity);
        }
        b2Vec2 v = b.GetLinearVelocity();
        if (r->freezeX) v.x = 0;
        if (r->freezeY) v.y = 0;
        b.SetLinearVelocity(v);
        if (r->tracking) {
            // The transform is already there.
            r->writtenPosition = p;
            r->writtenAngle = a;
        }
        // Move requests last for one step and have to be made again for the next.
        r->tracking = r->hasMovePosition = r->hasMoveRotation = r->restoreVelocity = false;
        r->queued = false;
    }
    moving.clear();
}

void Physics2D::Impl::WriteBackAndCollectStays() {
    ++stayStamp;
    bool carried = false;
    for (auto& owned : bodies) {
        BodyRecord& r = *owned;
        b2Body& b = *r.body;
        // Sleeping bodies neither move nor report Stay, so a world at rest costs next to nothing here.
        if (!b.IsAwake() || !b.IsEnabled() || b.GetType() == b2_staticBody) continue;
        CollectStays(b);
        // An awake body that kept its pose needs no write, which spares the transform and the
        // objects below it.
        if (b.GetPosition() == r.writtenPosition && b.GetAngle() == r.writtenAngle) continue;
        WritePose(r);
        carried = carried || r.transform->ChildCount() > 0;
    }
    // Writing a body moves the objects below it. A dynamic body among them is a body of its own and
    // stays where it is (kinematic ones are meant to ride along and follow at the next step).
    for (int round = 0; carried && round < 4; ++round) {
        // Putting one body back can shift another below it, so the pass repeats while a written
        // body has children, at most four times.
        carried = false;
        for (auto& owned : bodies) {
            BodyRecord& r = *owned;
            // Sleeping bodies are not skipped here, since a parent can drag their transforms along
            // as well.
            if (!r.transform->Parent() || r.body->GetType() != b2_dynamicBody || !r.body->IsEnabled()) continue;
            if (WorldPosition(*r.transform) == r.seenPosition && WorldRotation(*r.transform) == r.seenRotation) continue;
            WritePose(r);
            carried = carried || r.transform->ChildCount() > 0;
        }
    }
}

void Physics2D::Impl::WritePose(BodyRecord& r) {
    const b2Body& b = *r.body;
    const b2Vec2 p = b.GetPosition();
    const float a = b.GetAngle();
    Transform& t = *r.transform;
    writingPose = &r;  // the objects below hear of it; the body itself already knows
    t.SetPosition({p.x, p.y, r.seenPosition.z});
    const Quaternion zq = ZRotation(a);
    t.SetRotation(r.tilted ? r.tilt * zq : zq);
    writingPose = nullptr;
    r.writtenPosition = p;
    r.writtenAngle = a;
    r.seenPosition = WorldPosition(t);
    r.seenRotation = WorldRotation(t);
    r.seenLocalPosition = t.LocalPosition();
    r.seenLocalRotation = t.LocalRotation();
}

}  // namespace Engine
