/*
 * Lays out the blocks on waking and fits the trigger to them; the first entry gives each surviving
 * block a 3D body and a random push. The falling variant only lays out its blocks.
 */
#include "gameplay/mechanism/BrokenWallPresenter.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody3D.h"
#include "gameplay/mechanism/BlockGrid.h"

namespace VCT::Presenter {

void BrokenWallPresenter::Awake() {
    for (Engine::GameObject* part : BlockGrid::LayOut(*this, _brokenWallBase, _width, _height))
        _wallParts.emplace_back(part);
    if (_collider)
        _collider->SetSize({static_cast<float>(_width) * BlockGrid::EdgeLength,
                            static_cast<float>(_height) * BlockGrid::EdgeLength});
}

void BrokenWallPresenter::OnTriggerEnter2D(Engine::Collider2D&) {
    if (_broken) return;
    Burst();
}

void BrokenWallPresenter::Burst() {
    Engine::Random& random = GetRuntime().GetRandom();
    const Engine::Vector3 wall = GetTransform().Position();
    for (const auto& part : _wallParts) {
        // Blocks are held weakly, and one destroyed before the burst is skipped.
        if (!part) continue;
        auto* body = part->GetComponent<Engine::Rigidbody3D>();
        if (!body) body = &part->AddComponent<Engine::Rigidbody3D>();
        // Drawn in a fixed order; calls placed directly among the Vector3 constructor's arguments
        // would have no guaranteed order.
        const float r1 = random.Value(), r2 = random.Value();
        const float r3 = random.Value(), r4 = random.Value(), r5 = random.Value();
        // Blocks fly outward from the wall's position. On a wall at z = 0, a block 0.5 to the
        // right with r1 = r2 = 0.5 gets (0.5, 1.5, -1.5).
        const Engine::Vector3 impulse =
            (part->GetTransform().Position() - wall) + Engine::Vector3(0, UpImpulse * r1, -BackImpulse * r2);
        body->AddForce(impulse, Engine::ForceMode::Impulse);
        body->AddTorque({TorqueScale * r3, TorqueScale * r4, TorqueScale * r5}, Engine::ForceMode::Impulse);
    }
    if (_collider) _collider->SetEnabled(false);
    _broken = true;
}

void FallingWallPresenter::Awake() { BlockGrid::LayOut(*this, _brokenWallBase, _width, _height); }

}  // namespace VCT::Presenter
