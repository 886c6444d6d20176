#pragma once
// Steps the cosmetic 3D bodies at the fixed step: gravity, forces, drag, constraints. Nothing
// collides. Add it once per runtime: runtime.AddSystem(std::make_unique<Physics3D>(runtime)).
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"

namespace Engine {

class Rigidbody3D;
class Runtime;

class Physics3D final : public System {
public:
    explicit Physics3D(Runtime& runtime);
    ~Physics3D() override;
    Physics3D(const Physics3D&) = delete;
    Physics3D& operator=(const Physics3D&) = delete;

    void FixedStep(float dt) override;

    Vector3 Gravity() const { return _gravity; }
    void SetGravity(Vector3 gravity);
    int BodyCount() const { return static_cast<int>(_bodies.size()); }

private:
    friend class Rigidbody3D;
    void Add(Rigidbody3D& body);
    void Remove(Rigidbody3D& body);

    Runtime& _runtime;
    Vector3 _gravity{0, -9.81f, 0};
    std::vector<Rigidbody3D*> _bodies;
};

}  // namespace Engine
