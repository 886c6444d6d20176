#pragma once
// The stage's registered bodies, in registration order. Destroyed bodies stay as dead entries.
#include <vector>

#include "contracts/gameplay/IRigidbodyHolder.h"
#include "engine/physics/Rigidbody2D.h"

namespace VCT::Domain {

class HoldRigidbodyDomain final : public IRigidbodyHolder {
public:
    std::vector<Engine::Ref<Engine::Rigidbody2D>> Rigidbodies() const override { return _rigidbodies; }
    void RegisterRigidbody(Engine::Ref<Engine::Rigidbody2D> rigidbody) override {
        _rigidbodies.push_back(std::move(rigidbody));
    }

private:
    std::vector<Engine::Ref<Engine::Rigidbody2D>> _rigidbodies;
};

}  // namespace VCT::Domain
