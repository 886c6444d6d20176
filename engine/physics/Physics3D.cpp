/*
 * Moves registered 3D bodies by integrating forces into velocities and velocities into transforms,
 * without any contact handling. Bodies enter and leave through Add and Remove, which keep each
 * body's index equal to its slot in _bodies. FixedStep then visits them in slot order and uses up
 * the force and torque gathered since the last step.
 */
#include "engine/physics/Physics3D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody3D.h"

namespace Engine {

namespace {
Vector3 Keep(Vector3 v, RigidbodyConstraints c, RigidbodyConstraints fx, RigidbodyConstraints fy, RigidbodyConstraints fz) {
    if (HasAny(c, fx)) v.x = 0;
    if (HasAny(c, fy)) v.y = 0;
    if (HasAny(c, fz)) v.z = 0;
    return v;
}
}  // namespace

Physics3D::Physics3D(Runtime& runtime) : _runtime(runtime) {}

// Bodies may outlive the system, so their back pointers are cleared.
Physics3D::~Physics3D() {
    for (Rigidbody3D* b : _bodies) b->_physics = nullptr;
}

void Physics3D::SetGravity(Vector3 gravity) {
    if (!gravity.IsFinite()) {
        _runtime.GetLog().Warning("Physics3D: refused a non-finite gravity");
        return;
    }
    _gravity = gravity;
}

void Physics3D::Add(Rigidbody3D& body) {
    body._physics = this;
    body._index = _bodies.size();
    _bodies.push_back(&body);
}

// Fills the gap with the last body: removing slot 1 of 4 moves slot 3 there and sets its index to
// 1. Slot order therefore changes.
void Physics3D::Remove(Rigidbody3D& body) {
    const std::size_t i = body._index;
    if (i < _bodies.size() && _bodies[i] == &body) {
        _bodies[i] = _bodies.back();
        _bodies[i]->_index = i;
        _bodies.pop_back();
    }
    body._physics = nullptr;
}

void Physics3D::FixedStep(float dt) {
    using C = RigidbodyConstraints;
    for (Rigidbody3D* b : _bodies) {
        Rigidbody3D& r = *b;
        const Vector3 force = r._force, torque = r._torque;
        // Cleared before the kinematic check, so forces do not pile up on a kinematic body.
        r._force = r._torque = {};
        if (r._isKinematic) continue;
        Vector3 v = r._velocity + (force + (r._useGravity ? _gravity : Vector3{})) * dt;
        Vector3 w = r._angularVelocity + torque * dt;
        // Drag 2 at dt 0.02 keeps 0.96 of the velocity; the clamp stops large drag from reversing
        // it.
        v *= std::max(0.0f, 1.0f - r._drag * dt);
        w *= std::max(0.0f, 1.0f - r._angularDrag * dt);
        if (const float speed = w.Magnitude(); speed > r._maxAngularVelocity) w *= r._maxAngularVelocity / speed;
        v = Keep(v, r._constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ);
        w = Keep(w, r._constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ);
        r._velocity = v;
        r._angularVelocity = w;

        Transform& t = r.GetTransform();
        t.SetPosition(t.Position() + v * dt);
        if (const float angle = w.Magnitude() * dt; angle > 0)
            t.SetRotation(Quaternion::AngleAxis(angle * Rad2Deg, w) * t.Rotation());
    }
}

}  // namespace Engine
