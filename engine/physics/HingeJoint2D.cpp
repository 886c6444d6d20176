/*
 * Keeps a hinge's settings and mirrors them into a Box2D joint while the component has a record.
 * Changes to the anchors, connected body or collision flag ask for the joint to be rebuilt, while
 * motor and limit changes are applied to the live joint. A record can exist without a joint, so
 * those setters test both; otherwise the value just waits in its field.
 */
#include "engine/physics/HingeJoint2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/ComponentLog.h"
#include "engine/physics/detail/Physics2DImpl.h"

namespace Engine {

HingeJoint2D::~HingeJoint2D() {
    if (_record) _record->impl->RemoveJoint(*_record);
}

void HingeJoint2D::OnEnable() {
    if (_record) return;
    auto* physics = GetRuntime().GetSystem<Physics2D>();
    if (!physics) {
        PhysicsDetail::Warn(*this, "there is no Physics2D in the runtime; the joint does nothing");
        return;
    }
    physics->_impl->AddJoint(*this);
}

void HingeJoint2D::OnDisable() {
    if (_record) _record->impl->RemoveJoint(*_record);
}

void HingeJoint2D::Changed() {
    if (_record) _record->impl->RebuildJoint(*_record);
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
    _connectedBody = body;
    Changed();
}

void HingeJoint2D::SetAnchor(Vector2 anchor) {
    if (!anchor.IsFinite()) return;
    _anchor = anchor;
    Changed();
}

void HingeJoint2D::SetConnectedAnchor(Vector2 anchor) {
    if (!anchor.IsFinite()) return;
    _connectedAnchor = anchor;
    // Choosing an anchor by hand turns the automatic one off, so the two do not compete.
    _autoConfigureConnectedAnchor = false;
    Changed();
}

void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
    _autoConfigureConnectedAnchor = automatic;
    Changed();
}

void HingeJoint2D::SetEnableCollision(bool collide) {
    // Box2D takes this flag only when a joint is created, hence the rebuild.
    _enableCollision = collide;
    Changed();
}

void HingeJoint2D::SetUseMotor(bool use) {
    _useMotor = use;
    if (_record && _record->joint) _record->joint->EnableMotor(use);
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
    if (!std::isfinite(motor.motorSpeed) || !std::isfinite(motor.maxMotorTorque)) return;
    _motor = motor;
    if (_record && _record->joint) {
        // Box2D works in radians: 90 degrees per second becomes about 1.571.
        _record->joint->SetMotorSpeed(motor.motorSpeed * Deg2Rad);
        _record->joint->SetMaxMotorTorque(std::max(0.0f, motor.maxMotorTorque));
    }
}

void HingeJoint2D::SetUseLimits(bool use) {
    _useLimits = use;
    if (_record && _record->joint) _record->joint->EnableLimit(use);
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
    if (!std::isfinite(limits.min) || !std::isfinite(limits.max)) return;
    _limits = limits;
    // Box2D needs lower <= upper, so swapped limits are ordered here: min 30 and max -30 become
    // about -0.524 to 0.524 radians. The field keeps them as given.
    if (_record && _record->joint)
        _record->joint->SetLimits(std::min(limits.min, limits.max) * Deg2Rad, std::max(limits.min, limits.max) * Deg2Rad);
}

bool HingeJoint2D::IsConnected() const {
    if (!_record) return false;
    // A pending rebuild may create or drop the joint, so it must finish before the pointer is
    // tested.
    _record->impl->Flush();
    return _record->joint != nullptr;
}

// IsConnected has to run first: it flushes and proves that both the record and the joint exist
// before they are read.
float HingeJoint2D::JointAngle() const { return IsConnected() ? _record->joint->GetJointAngle() * Rad2Deg : 0.0f; }

float HingeJoint2D::JointSpeed() const { return IsConnected() ? _record->joint->GetJointSpeed() * Rad2Deg : 0.0f; }

}  // namespace Engine
