#pragma once
// A cosmetic 3D body (debris, ragdoll parts): integrated by Physics3D under gravity, forces and
// drag, with no contacts. Angular velocity is in radians per second, as 3D bodies have it.
#include <string_view>

#include "engine/animation/NamedComponent.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

class Physics3D;

class Rigidbody3D final : public NamedComponent<Rigidbody3D> {
public:
    static constexpr std::string_view TypeName = "Rigidbody3D";
    static constexpr float DefaultMaxAngularVelocity = 7.0f;

    ~Rigidbody3D() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool use) { _useGravity = use; }
    // A kinematic body is moved only by its transform.
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic) { _isKinematic = kinematic; }
    RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints) { _constraints = constraints; }
    float MaxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float limit);

    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 velocity);

    // Force and Acceleration act over the next step; Impulse and VelocityChange at once.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    template <class F>
    void Fields(F& f) {
        f("mass", _mass);
        f("drag", _drag);
        f("angularDrag", _angularDrag);
        f("useGravity", _useGravity);
        f("isKinematic", _isKinematic);
        f("constraints", _constraints);
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics3D;
    // Inertia of a solid cube of this mass with unit sides: there are no 3D shapes to take it from.
    float InverseInertia() const { return 6.0f / _mass; }

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    float _maxAngularVelocity = DefaultMaxAngularVelocity;
    Vector3 _velocity;
    Vector3 _angularVelocity;
    Vector3 _force;         // accumulated acceleration for the next step
    Vector3 _torque;        // accumulated angular acceleration for the next step
    Physics3D* _physics = nullptr;
    std::size_t _index = 0;
};

}  // namespace Engine
