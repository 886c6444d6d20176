/*
 * Connects a game object's 2D body settings to a Box2D body reached through _record, which stays
 * null until the first enable with a Physics2D system present. Setters check their input, keep the
 * setting in a member and, if a record exists, pass it on to the body. Once there is a record,
 * velocity and pose are read from the body instead of from the members or the transform. Direct
 * pose writes update body and transform together, while the Move methods leave a target in the
 * record and queue it. Box2D works in radians, so angles are converted from and to degrees at this
 * boundary.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/detail/ComponentLog.h"
#include "engine/physics/detail/Physics2DImpl.h"

namespace Engine {

using namespace PhysicsDetail;

namespace {
// The default branch covers Dynamic and any value outside the enum, so an unexpected type still
// gives a valid Box2D body type.
b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}
}  // namespace

// Needed when the component goes away with its record still set; otherwise the physics side would
// keep a record for a dead component.
Rigidbody2D::~Rigidbody2D() {
    if (_record) _record->impl->RemoveBody(*_record);
}

// Loading writes the members directly through Fields and so bypasses the setters' checks. The
// tests are phrased as what is acceptable, so NaN fails them too: a mass of NaN or 0 becomes 1, a
// drag of -1 becomes 0.
void Rigidbody2D::ValidateLoadedValues() {
    auto fix = [&](float& value, float fallback, bool ok, const char* name) {
        if (ok) return;
        Warn(*this, std::string(name) + " " + std::to_string(value) + " is not usable; using " + std::to_string(fallback));
        value = fallback;
    };
    fix(_mass, DefaultMass, _mass > 0 && _mass <= MaxBodyMass, "mass");
    fix(_gravityScale, 1, std::isfinite(_gravityScale), "gravity scale");
    fix(_drag, 0, std::isfinite(_drag) && _drag >= 0, "drag");
    fix(_angularDrag, 0.05f, std::isfinite(_angularDrag) && _angularDrag >= 0, "angular drag");
    const int type = static_cast<int>(_bodyType);
    if (type < 0 || type > 2) _bodyType = RigidbodyType2D::Dynamic;
}

void Rigidbody2D::OnEnable() {
    if (!_record) {
        auto* physics = GetRuntime().GetSystem<Physics2D>();
        if (!physics) {
            Warn(*this, "there is no Physics2D in the runtime; the body does nothing");
            return;
        }
        // Must come before AddBody, so that the body is not built from unusable values. AddBody in
        // turn has to set _record, which is dereferenced just below.
        ValidateLoadedValues();
        physics->_impl->AddBody(*this);
    }
    _record->active = true;
    _record->impl->RefreshBodyEnabled(*_record);
}

// The record is kept, so enabling again skips AddBody and carries on with the same body.
void Rigidbody2D::OnDisable() {
    if (!_record) return;
    _record->active = false;
    _record->impl->RefreshBodyEnabled(*_record);
}

void Rigidbody2D::OnDestroy() {
    if (_record) _record->impl->RemoveBody(*_record);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (static_cast<int>(type) < 0 || static_cast<int>(type) > 2) return;
    if (_bodyType == type) return;
    _bodyType = type;
    if (!_record) return;
    Physics2D::Impl& impl = *_record->impl;
    // Box2D recomputes a body's mass from its fixtures when the type changes, so ApplyMass has to
    // follow to bring back the mass set here.
    impl.Regrouping([&] { _record->body->SetType(ToB2(type)); });
    impl.ApplyMass(*_record);
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (_simulated == simulated) return;
    _simulated = simulated;
    if (_record) _record->impl->RefreshBodyEnabled(*_record);
}

void Rigidbody2D::SetMass(float mass) {
    if (RefusedMass(*this, mass, _mass)) return;
    _mass = mass;
    if (_record) _record->impl->ApplyMass(*_record);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (Refused(*this, std::isfinite(scale), "gravity scale")) return;
    _gravityScale = scale;
    if (_record) _record->body->SetGravityScale(scale);
}

void Rigidbody2D::SetDrag(float drag) {
    if (Refused(*this, std::isfinite(drag), "drag")) return;
    // Negative drag is clamped, so -2 is stored as 0. The finite check comes first because max
    // would let infinity through and quietly turn NaN into 0.
    _drag = std::max(0.0f, drag);
    if (_record) _record->body->SetLinearDamping(_drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (Refused(*this, std::isfinite(drag), "angular drag")) return;
    _angularDrag = std::max(0.0f, drag);
    if (_record) _record->body->SetAngularDamping(_angularDrag);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    // Only the low three bits are kept, so stray higher bits are dropped: 9 becomes 1.
    _constraints = static_cast<RigidbodyConstraints2D>(static_cast<int>(constraints) & 7);
    if (!_record) return;
    _record->impl->SetFrozen(*_record, HasAny(_constraints, RigidbodyConstraints2D::FreezePositionX),
                             HasAny(_constraints, RigidbodyConstraints2D::FreezePositionY));
    const bool freezeRotation = FreezeRotation();
    // SetFixedRotation makes Box2D recompute the mass data and zero the spin, so it is called only
    // on a real change and is followed by ApplyMass.
    if (_record->body->IsFixedRotation() != freezeRotation) {
        _record->body->SetFixedRotation(freezeRotation);
        _record->impl->ApplyMass(*_record);
    }
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    const int flag = static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
    const int c = static_cast<int>(_constraints);
    // Sets or clears just the rotation bit, leaving the position freezes as they were.
    SetConstraints(static_cast<RigidbodyConstraints2D>(freeze ? c | flag : c & ~flag));
}

void Rigidbody2D::SetCollisionDetection(CollisionDetectionMode2D mode) {
    _collisionDetection = mode;
    if (_record) _record->body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

Vector2 Rigidbody2D::Velocity() const { return _record ? FromB2(_record->body->GetLinearVelocity()) : _velocity; }

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (Refused(*this, velocity.IsFinite(), "velocity")) return;
    if (!_record) {
        _velocity = velocity;
        return;
    }
    _record->body->SetLinearVelocity(ToB2(velocity));
    // While restoreVelocity is set, the record holds a separate user velocity; it must get the new
    // value too, or the older one would remain there.
    if (_record->restoreVelocity) _record->userVelocity = ToB2(velocity);
}

float Rigidbody2D::AngularVelocity() const {
    return _record ? _record->body->GetAngularVelocity() * Rad2Deg : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (Refused(*this, std::isfinite(degreesPerSecond), "angular velocity")) return;
    if (!_record) {
        _angularVelocity = degreesPerSecond;
        return;
    }
    _record->body->SetAngularVelocity(degreesPerSecond * Deg2Rad);
    if (_record->restoreVelocity) _record->userAngularVelocity = degreesPerSecond * Deg2Rad;
}

Vector2 Rigidbody2D::Position() const {
    return _record ? FromB2(_record->body->GetPosition()) : GetTransform().Position().XY();
}

float Rigidbody2D::Rotation() const {
    // The body's angle is not wrapped to one turn: after SetRotation(370) it reads 370. Without a
    // body the angle comes from a quaternion, which cannot count turns.
    return _record ? _record->body->GetAngle() * Rad2Deg : ZAngle(GetTransform().Rotation(), nullptr, nullptr) * Rad2Deg;
}

void Rigidbody2D::SetPosition(Vector2 position) {
    if (Refused(*this, InRange(position), "position")) return;
    Transform& t = GetTransform();
    t.SetPosition({position.x, position.y, t.Position().z});
    if (!_record) return;
    BodyRecord& r = *_record;
    r.body->SetTransform(ToB2(position), r.body->GetAngle());
    // Box2D's SetTransform does not wake a body, so a sleeping one would otherwise hang at its new
    // place without reacting.
    if (r.body->GetType() != b2_staticBody) r.body->SetAwake(true);
    // Records the pose that body and transform now share, so this write can be told from a later
    // move by game code. The values are read back after both writes, since the local position also
    // depends on the parent.
    r.writtenPosition = r.body->GetPosition();
    r.seenPosition = t.Position();
    r.seenLocalPosition = t.LocalPosition();
}

void Rigidbody2D::SetRotation(float degrees) {
    if (Refused(*this, std::isfinite(degrees), "rotation")) return;
    const float radians = degrees * Deg2Rad;
    Transform& t = GetTransform();
    if (!_record) {
        Quaternion tilt;
        bool tilted = false;
        ZAngle(t.Rotation(), &tilt, &tilted);
        // Rotation about z is applied first and the tilt out of the plane on top, so an object
        // leaning in 3D keeps its lean. With a body, the tilt stored in the record is used
        // instead.
        t.SetRotation(tilted ? tilt * ZRotation(radians) : ZRotation(radians));
        return;
    }
    BodyRecord& r = *_record;
    r.body->SetTransform(r.body->GetPosition(), radians);
    if (r.body->GetType() != b2_staticBody) r.body->SetAwake(true);
    t.SetRotation(r.tilted ? r.tilt * ZRotation(radians) : ZRotation(radians));
    r.writtenAngle = radians;
    r.seenRotation = t.Rotation();
    r.seenLocalRotation = t.LocalRotation();
}

void Rigidbody2D::MovePosition(Vector2 position) {
    if (Refused(*this, InRange(position), "move position")) return;
    if (!_record) {
        SetPosition(position);
        return;
    }
    // Only the target is stored, so a second call before it is used replaces the first. Position
    // and angle have separate flags and can both be pending.
    _record->hasMovePosition = true;
    _record->movePosition = ToB2(position);
    _record->impl->Queue(*_record);
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (Refused(*this, std::isfinite(degrees), "move rotation")) return;
    if (!_record) {
        SetRotation(degrees);
        return;
    }
    _record->hasMoveRotation = true;
    _record->moveAngle = degrees * Deg2Rad;
    _record->impl->Queue(*_record);
}

// Without a body the push is dropped, not saved for later as a velocity is. An impulse changes
// velocity at once: 6 on a mass of 2 adds 3. A force acts over the step: 6 on the same mass for
// 0.02 s adds 0.06. The true argument wakes the body.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (Refused(*this, force.IsFinite(), "force") || !_record) return;
    if (mode == ForceMode2D::Impulse) _record->body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else _record->body->ApplyForceToCenter(ToB2(force), true);
}

// Applied off the centre of mass, the push also changes the spin; position is a world point.
void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    if (Refused(*this, force.IsFinite() && position.IsFinite(), "force") || !_record) return;
    if (mode == ForceMode2D::Impulse) _record->body->ApplyLinearImpulse(ToB2(force), ToB2(position), true);
    else _record->body->ApplyForce(ToB2(force), ToB2(position), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (Refused(*this, std::isfinite(torque), "torque") || !_record) return;
    if (mode == ForceMode2D::Impulse) _record->body->ApplyAngularImpulse(torque, true);
    else _record->body->ApplyTorque(torque, true);
}

// Without a body this is false, so IsAwake reports true.
bool Rigidbody2D::IsSleeping() const { return _record && !_record->body->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (_record && _record->body->GetType() != b2_staticBody) _record->body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    // Box2D also clears the velocities and pending forces of a body put to sleep this way.
    if (_record) _record->body->SetAwake(false);
}

Vector2 Rigidbody2D::WorldCenterOfMass() const {
    if (!_record) return GetTransform().Position().XY();
    // Work the physics side has put off must be done first, or the centre could be out of date;
    // Inertia and AttachedColliderCount flush for the same reason.
    _record->impl->Flush();
    return FromB2(_record->body->GetWorldCenter());
}

float Rigidbody2D::Inertia() const {
    if (!_record) return 0.0f;
    _record->impl->Flush();
    // Box2D gives this about the body's origin, not its centre of mass.
    return _record->body->GetInertia();
}

Vector2 Rigidbody2D::GetPointVelocity(Vector2 worldPoint) const {
    if (!_record || !worldPoint.IsFinite()) return Velocity();
    // Adds the spin's share to the linear velocity: at 90 degrees per second (1.571 rad/s), a
    // point 2 units right of the centre of mass gains about 3.14 upwards.
    return FromB2(_record->body->GetLinearVelocityFromWorldPoint(ToB2(worldPoint)));
}

int Rigidbody2D::AttachedColliderCount() const {
    if (!_record) return 0;
    _record->impl->Flush();
    return static_cast<int>(_record->colliders.size());
}

}  // namespace Engine
