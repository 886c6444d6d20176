#pragma once
// A 2D body driven by the physics world. Its pose is the object's world position (x, y; z is kept)
// and rotation about z. Moving the transform from game code teleports the body at the next step; a
// kinematic body whose parent moves follows it smoothly (pushing what it touches). Angles are in
// degrees, angular velocities in degrees per second, forces and torques in SI units.
// Values set before the body is in a world are kept and applied when it enters one.
#include <string_view>

#include "engine/animation/NamedComponent.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

class Physics2D;
namespace PhysicsDetail {
struct BodyRecord;
}

class Rigidbody2D final : public NamedComponent<Rigidbody2D> {
public:
    static constexpr std::string_view TypeName = "Rigidbody2D";
    static constexpr float DefaultMass = 1.0f;

    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }
    // True makes the body kinematic, false dynamic.
    void SetIsKinematic(bool kinematic);

    // A body that is not simulated does not move, touches nothing and is not found by queries.
    bool Simulated() const { return _simulated; }
    void SetSimulated(bool simulated);

    // The whole body's mass, whatever its colliders' sizes; rotational inertia follows their shapes.
    float Mass() const { return _mass; }
    void SetMass(float mass);
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    RigidbodyConstraints2D Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    bool FreezeRotation() const { return HasAny(_constraints, RigidbodyConstraints2D::FreezeRotation); }
    void SetFreezeRotation(bool freeze);
    CollisionDetectionMode2D CollisionDetection() const { return _collisionDetection; }
    void SetCollisionDetection(CollisionDetectionMode2D mode);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    Vector2 Position() const;
    // Teleports the body and its transform at once.
    void SetPosition(Vector2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    // Moves there during the next step, sweeping (and pushing) what lies in between.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void WakeUp();
    void Sleep();

    Vector2 WorldCenterOfMass() const;
    float Inertia() const;
    Vector2 GetPointVelocity(Vector2 worldPoint) const;
    int AttachedColliderCount() const;

    template <class F>
    void Fields(F& f) {
        f("bodyType", _bodyType);
        f("simulated", _simulated);
        f("mass", _mass);
        f("gravityScale", _gravityScale);
        f("drag", _drag);
        f("angularDrag", _angularDrag);
        f("constraints", _constraints);
        f("collisionDetection", _collisionDetection);
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics2D;
    friend struct PhysicsDetail::BodyRecord;
    // Loaded values that make no sense go back to their defaults, with a log line.
    void ValidateLoadedValues();

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    bool _simulated = true;
    float _mass = DefaultMass;
    float _gravityScale = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    RigidbodyConstraints2D _constraints = RigidbodyConstraints2D::None;
    CollisionDetectionMode2D _collisionDetection = CollisionDetectionMode2D::Discrete;
    Vector2 _velocity;             // only while the body is not in a world
    float _angularVelocity = 0;    // degrees per second, likewise
    PhysicsDetail::BodyRecord* _record = nullptr;
};

}  // namespace Engine
