/*
 * Keeps the motion state of a 3D body and turns forces into changes of it, while Physics3D does
 * the integrating. Impulses alter the velocities directly; continuous forces collect in _force and
 * _torque, already divided by mass or inertia. The body is registered only between enable and
 * disable, so _physics also tells whether it is registered.
 */
#include "engine/physics/Rigidbody3D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/detail/ComponentLog.h"

namespace Engine {

// Covers destruction while still registered, so that Physics3D is not left holding a dead body.
Rigidbody3D::~Rigidbody3D() {
    if (_physics) _physics->Remove(*this);
}

void Rigidbody3D::OnEnable() {
    if (_physics) return;
    // Written as !(_mass > 0) so that NaN is caught too. Loaded values bypass SetMass, and the
    // force methods divide by this mass.
    if (!(_mass > 0) || !std::isfinite(_mass)) _mass = 1;
    if (auto* physics = GetRuntime().GetSystem<Physics3D>()) physics->Add(*this);
    else PhysicsDetail::Warn(*this, "there is no Physics3D in the runtime; the body does nothing");
}

void Rigidbody3D::OnDisable() {
    if (_physics) _physics->Remove(*this);
}

void Rigidbody3D::SetMass(float mass) {
    if (PhysicsDetail::RefusedMass(*this, mass, _mass)) return;
    _mass = mass;
}

void Rigidbody3D::SetDrag(float drag) {
    if (!PhysicsDetail::Refused(*this, std::isfinite(drag), "drag")) _drag = std::max(0.0f, drag);
}

void Rigidbody3D::SetAngularDrag(float drag) {
    if (!PhysicsDetail::Refused(*this, std::isfinite(drag), "angular drag")) _angularDrag = std::max(0.0f, drag);
}

void Rigidbody3D::SetMaxAngularVelocity(float limit) {
    if (!PhysicsDetail::Refused(*this, std::isfinite(limit), "angular velocity limit")) _maxAngularVelocity = std::max(0.0f, limit);
}

void Rigidbody3D::SetVelocity(Vector3 velocity) {
    if (!PhysicsDetail::Refused(*this, velocity.IsFinite(), "velocity")) _velocity = velocity;
}

void Rigidbody3D::SetAngularVelocity(Vector3 velocity) {
    if (!PhysicsDetail::Refused(*this, velocity.IsFinite(), "angular velocity")) _angularVelocity = velocity;
}

// A Force of 10 on mass 2 adds an acceleration of 5. The division uses the mass at the time of the
// call, so a later SetMass does not rescale what has collected.
void Rigidbody3D::AddForce(Vector3 force, ForceMode mode) {
    if (PhysicsDetail::Refused(*this, force.IsFinite(), "force")) return;
    switch (mode) {
        case ForceMode::Force: _force += force / _mass; break;
        case ForceMode::Acceleration: _force += force; break;
        case ForceMode::Impulse: _velocity += force / _mass; break;
        case ForceMode::VelocityChange: _velocity += force; break;
    }
}

// Inverse inertia is 6 / mass, so a torque of 4 on mass 2 adds 4 * 3 = 12 radians per second
// squared.
void Rigidbody3D::AddTorque(Vector3 torque, ForceMode mode) {
    if (PhysicsDetail::Refused(*this, torque.IsFinite(), "torque")) return;
    switch (mode) {
        case ForceMode::Force: _torque += torque * InverseInertia(); break;
        case ForceMode::Acceleration: _torque += torque; break;
        case ForceMode::Impulse: _angularVelocity += torque * InverseInertia(); break;
        case ForceMode::VelocityChange: _angularVelocity += torque; break;
    }
}

}  // namespace Engine
