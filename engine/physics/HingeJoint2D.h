#pragma once
// Pins the body on this object to another body (or to the world) at an anchor, leaving rotation
// free, optionally driven by a motor and kept within angle limits. Angles are of this body relative
// to the connected one, counter-clockwise positive, in degrees; the motor speed in degrees per second.
#include <string_view>

#include "engine/animation/NamedComponent.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

namespace Engine {

class Rigidbody2D;
namespace PhysicsDetail {
struct JointRecord;
}

struct JointMotor2D {
    float motorSpeed = 0;
    float maxMotorTorque = 10000;
};

struct JointAngleLimits2D {
    float min = 0;
    float max = 359;
};

class HingeJoint2D final : public NamedComponent<HingeJoint2D> {
public:
    static constexpr std::string_view TypeName = "HingeJoint2D";

    ~HingeJoint2D() override;

    // Null pins the body to the world.
    Rigidbody2D* ConnectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    // In this object's local space.
    Vector2 Anchor() const { return _anchor; }
    void SetAnchor(Vector2 anchor);
    // In the connected body's local space, or in world space without one.
    Vector2 ConnectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(Vector2 anchor);
    // Places the connected anchor under the anchor when the joint is made (on by default).
    bool AutoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    bool EnableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool collide);

    bool UseMotor() const { return _useMotor; }
    void SetUseMotor(bool use);
    JointMotor2D Motor() const { return _motor; }
    void SetMotor(JointMotor2D motor);
    bool UseLimits() const { return _useLimits; }
    void SetUseLimits(bool use);
    JointAngleLimits2D Limits() const { return _limits; }
    void SetLimits(JointAngleLimits2D limits);

    // Whether the joint is in the world (both bodies exist and are in it).
    bool IsConnected() const;
    float JointAngle() const;
    float JointSpeed() const;

    template <class F>
    void Fields(F& f) {
        f("connectedBody", _connectedBody);
        f("anchor", _anchor);
        f("connectedAnchor", _connectedAnchor);
        f("autoConfigureConnectedAnchor", _autoConfigureConnectedAnchor);
        f("enableCollision", _enableCollision);
        f("useMotor", _useMotor);
        f("motorSpeed", _motor.motorSpeed);
        f("maxMotorTorque", _motor.maxMotorTorque);
        f("useLimits", _useLimits);
        f("lowerAngle", _limits.min);
        f("upperAngle", _limits.max);
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    friend struct PhysicsDetail::JointRecord;
    void Changed();

    Ref<Rigidbody2D> _connectedBody;
    Vector2 _anchor;
    Vector2 _connectedAnchor;
    bool _autoConfigureConnectedAnchor = true;
    bool _enableCollision = false;
    bool _useMotor = false;
    JointMotor2D _motor;
    bool _useLimits = false;
    JointAngleLimits2D _limits;
    PhysicsDetail::JointRecord* _record = nullptr;
};

}  // namespace Engine
