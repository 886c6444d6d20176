#pragma once
// The stage's bodies that stay frozen until the first stroke is finished.
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Lifetime.h"

namespace VCT::Domain {

class IRigidbodyHolder {
public:
    virtual ~IRigidbodyHolder() = default;

    virtual std::vector<Engine::Ref<Engine::Rigidbody2D>> Rigidbodies() const = 0;
    virtual void RegisterRigidbody(Engine::Ref<Engine::Rigidbody2D> rigidbody) = 0;
};

}  // namespace VCT::Domain
