#include "gameplay/drawline/StrokeLineOfSight.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace VCT::Domain {

namespace {

// Distance at which the march along the segment counts as touching a collider.
constexpr float TouchDistance = 1e-4f;
// A segment grazing a collider makes ever smaller steps; past this many it counts as clear.
constexpr int MaxMarchSteps = 64;

// The mask is shifted as unsigned, so the top bit brings in no sign bits. Layer 3 with mask 8
// gives 1. The layer must lie in 0 to 31.
bool OnMask(int layer, int mask) { return (static_cast<std::uint32_t>(mask) >> layer) & 1u; }

}  // namespace

StrokeLineOfSight::StrokeLineOfSight(Engine::Runtime& runtime, std::shared_ptr<IRigidbodyHolder> rigidbodyHolder)
    : _runtime(runtime), _rigidbodyHolder(std::move(rigidbodyHolder)) {}

bool StrokeLineOfSight::Blocked(Engine::Vector2 origin, Engine::Vector2 direction, float distance) const {
    RefreshFrozenColliders();
    Engine::Physics2D* physics = _physics;
    if (!physics) return false;
    if (physics->Raycast(origin, direction, distance, Engine::Physics2D::DefaultRaycastLayers)) return true;
    return BlockedByFrozenBody(origin, direction, distance);
}

void StrokeLineOfSight::RefreshFrozenColliders() const {
    const std::int64_t frame = _runtime.GetTime().FrameCount();
    if (frame == _frozenFrame) return;
    _frozenFrame = frame;
    _frozen.clear();
    // Looked up once a frame: a stroke asks for every point it gains.
    _physics = _runtime.GetSystem<Engine::Physics2D>();
    const bool hitTriggers = _physics && _physics->QueriesHitTriggers();
    for (const auto& ref : _rigidbodyHolder->Rigidbodies()) {
        Engine::Rigidbody2D* body = ref.Get();
        if (!body || body->Simulated() || !body->IsActiveAndEnabled()) continue;
        for (Engine::Collider2D* c : body->GetGameObject().GetComponentsInChildren<Engine::Collider2D>()) {
            if (c->AttachedRigidbody() != body || !c->IsActiveAndEnabled() || c->ShapeCount() == 0) continue;
            if (c->IsTrigger() && !hitTriggers) continue;
            if (!OnMask(c->GetGameObject().Layer(), Engine::Physics2D::DefaultRaycastLayers)) continue;
            const Engine::Bounds b = c->Bounds();
            _frozen.push_back({c, b.Min().XY(), b.Max().XY()});
        }
    }
}

bool StrokeLineOfSight::BlockedByFrozenBody(Engine::Vector2 origin, Engine::Vector2 direction, float distance) const {
    RefreshFrozenColliders();
    if (_frozen.empty()) return false;
    const bool startInside = _physics && _physics->QueriesStartInColliders();
    const Engine::Vector2 end = origin + direction * distance;
    const Engine::Vector2 lo{std::min(origin.x, end.x), std::min(origin.y, end.y)};
    const Engine::Vector2 hi{std::max(origin.x, end.x), std::max(origin.y, end.y)};
    for (const FrozenCollider& f : _frozen) {
        if (hi.x < f.min.x || lo.x > f.max.x || hi.y < f.min.y || lo.y > f.max.y) continue;
        const Engine::Collider2D* c = f.collider.Get();
        if (!c) continue;
        // March along the segment by the distance to the collider: never steps over it.
        float t = 0;
        for (int step = 0; step < MaxMarchSteps && t <= distance; ++step) {
            const Engine::Vector2 p = origin + direction * t;
            const float gap = Engine::Vector2::Distance(c->ClosestPoint(p), p);
            if (gap <= TouchDistance) {
                if (step > 0 || startInside) return true;
                break;  // starts inside, and rays starting inside see nothing: leave this one out
            }
            t += gap;
        }
    }
    return false;
}

}  // namespace VCT::Domain
