/*
 * Pins the target body on waking; the first contact with one of four tags releases it, turns off
 * the circle collider and replaces the skin with particles.
 */
#include "gameplay/mechanism/BalloonPresenter.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"

namespace VCT::Presenter {

void BalloonPresenter::Awake() {
    if (_target) _target->SetIsKinematic(true);
}

void BalloonPresenter::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    const Engine::GameObject* other = collision.gameObject.Get();
    if (!other) return;
    if (!other->CompareTag("Line") && !other->CompareTag("Spike") && !other->CompareTag("Rigid") &&
        !other->CompareTag("Bomb"))
        return;
    _popped = true;
    // Each reference is checked separately, so an unset field skips its own step without stopping
    // the pop.
    if (_target) _target->SetIsKinematic(false);
    if (auto* circle = GetGameObject().GetComponent<Engine::CircleCollider2D>()) circle->SetEnabled(false);
    if (_skin) _skin->SetActive(false);
    if (_breakParticle) _breakParticle->Play();
}

}  // namespace VCT::Presenter
