/*
 * Replaces the velocity of an entering body with one worked out from the body's position and a
 * target point. The body is the collider's own or, failing that, the one named by its
 * PartOfRigidBodyPresenter.
 */
#include "gameplay/mechanism/SpringPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/mechanism/MechanismSupport.h"
#include "gameplay/mechanism/PartOfRigidBodyPresenter.h"

namespace VCT::Presenter {

Engine::Vector2 SpringPresenter::ThrowVelocity(Engine::Vector2 from, Engine::Vector2 target) {
    // In one second gravity takes HalfGravity off the height, so it is added up front: a target 3
    // right and 2 up needs (3, 6.9), and 6.9 - 4.9 = 2.
    return {target.x - from.x, target.y - from.y + HalfGravity};
}

void SpringPresenter::Awake() {
    if (!_targetPointLeft) MechanismSupport::Report(*this, "_targetPointLeft", "is not set; the spring throws nothing");
    if (!_targetPointRight) MechanismSupport::Report(*this, "_targetPointRight", "is not set; the spring throws nothing");
}

void SpringPresenter::OnTriggerEnter2D(Engine::Collider2D& other) {
    Engine::Rigidbody2D* body = MechanismSupport::OwnBody(other);
    if (!body)
        if (auto* part = other.GetGameObject().GetComponent<InGame::Presenter::PartOfRigidBodyPresenter>())
            body = part->Rigidbody();
    if (!body) return;
    if (_animation) _animation->Play();
    const Engine::Vector2 p = body->GetTransform().Position().XY();
    // A body right of the spring goes left; one at exactly the same x goes right.
    const Engine::Ref<Engine::Transform>& target =
        p.x > GetTransform().Position().x ? _targetPointLeft : _targetPointRight;
    // The animation has already played by now, so a missing target stops only the throw.
    if (!target) return;
    body->SetVelocity(ThrowVelocity(p, target->Position().XY()));
}

}  // namespace VCT::Presenter
