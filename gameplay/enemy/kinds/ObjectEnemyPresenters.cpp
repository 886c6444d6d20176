/*
 * Gives the car, the coffin and the devil their reactions to route and death through hooks
 * overridden from their base classes. The coffin's hooks share one flag that its update reads; the
 * car and the devil only act on the components they refer to.
 */
#include "gameplay/enemy/kinds/ObjectEnemyPresenters.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/enemy/EnemyTags.h"

namespace VCT::Presenter {

// ---- Car

void CarPresenter::Dead(std::string_view otherTag, Engine::Vector3 contactPoint) {
    if (_charredPresenter) _charredPresenter->ApplyCharredEffect(false);
    if (otherTag != EnemyTags::Spike || !_explosionEffect) return;
    // The effect becomes a child of the car, so it moves along with it.
    if (Engine::GameObject* effect = Engine::Instantiate(GetRuntime(), _explosionEffect, {.parent = &GetTransform()}))
        effect->GetTransform().SetPosition(contactPoint);
}

// ---- Coffin

void CoffinPresenter::Update() {
    // The step is not scaled by elapsed time: 36 updates make a full turn, whatever the frame
    // rate.
    if (_rotate && _skin) _skin->Rotate({0, DegreesPerFrame, 0});
}

void CoffinPresenter::Dead(std::string_view, Engine::Vector3) {
    _rotate = false;
    if (auto* body = GetGameObject().GetComponent<Engine::Rigidbody2D>())
        body->SetConstraints(Engine::RigidbodyConstraints2D::None);
}

// ---- Devil

void DevilPresenter::OnStartMove() {
    if (_animator) _animator->SetTrigger("Move");
}

void DevilPresenter::OnEndMove() {
    if (_animator) _animator->SetTrigger("Attack");
}

void DevilPresenter::OnDead() {
    if (_stickCollider) _stickCollider->SetEnabled(false);
    if (_animator) _animator->SetEnabled(false);
}

}  // namespace VCT::Presenter
