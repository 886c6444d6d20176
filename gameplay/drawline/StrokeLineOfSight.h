#pragma once
// Line of sight for drawing: the physics world's ray cast over the default ray-cast layers, plus the
// stage bodies that are frozen until the first stroke. A frozen body is out of the physics world's
// queries, yet the player sees it on screen, so a stroke must not start on it or cross it either.
// The physics world's query settings (triggers, rays starting inside a collider) hold for both.
#include <cstdint>
#include <memory>
#include <vector>

#include "contracts/gameplay/IRigidbodyHolder.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

namespace Engine {
class Collider2D;
class Physics2D;
class Runtime;
}  // namespace Engine

namespace VCT::Domain {

class StrokeLineOfSight {
public:
    StrokeLineOfSight(Engine::Runtime& runtime, std::shared_ptr<IRigidbodyHolder> rigidbodyHolder);

    // Whether anything lies on the segment from `origin` along `direction` (unit length) for
    // `distance`; a zero distance asks whether `origin` lies in a collider.
    bool Blocked(Engine::Vector2 origin, Engine::Vector2 direction, float distance) const;

private:
    struct FrozenCollider {
        Engine::Ref<Engine::Collider2D> collider;
        Engine::Vector2 min, max;  // world box of its shapes
    };
    bool BlockedByFrozenBody(Engine::Vector2 origin, Engine::Vector2 direction, float distance) const;
    // Frozen bodies do not move, so their colliders are gathered once per frame.
    void RefreshFrozenColliders() const;

    Engine::Runtime& _runtime;
    std::shared_ptr<IRigidbodyHolder> _rigidbodyHolder;
    mutable std::vector<FrozenCollider> _frozen;
    mutable std::int64_t _frozenFrame = -1;
    mutable Engine::Physics2D* _physics = nullptr;
};

}  // namespace VCT::Domain
