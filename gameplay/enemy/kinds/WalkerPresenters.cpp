/*
 * Turns waking, starting or ending a walk, and dying into calls on an enemy's animator, colliders
 * and effects. Shared behaviour sits in class templates whose out-of-line members are instantiated
 * here for a fixed set of enemies, so a new enemy on one of them needs its own instantiation line
 * to link. The other object's tag and the contact point travel through Dead to the blood, charring
 * or ragdoll; the fossil ignores both.
 */
#include "gameplay/enemy/kinds/WalkerPresenters.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/enemy/EnemyTags.h"
#include "gameplay/enemy/kinds/EnemyKindSupport.h"

namespace VCT::Presenter {

namespace {

// The value picks both the setter and what is written, so one enum covers bool, float and trigger
// parameters. There is no default case: a new enumerator does nothing until it gets its own.
void Apply(Engine::Animator& animator, std::string_view parameter, AnimalParameter value) {
    switch (value) {
        case AnimalParameter::BoolTrue: animator.SetBool(parameter, true); break;
        case AnimalParameter::BoolFalse: animator.SetBool(parameter, false); break;
        case AnimalParameter::FloatOne: animator.SetFloat(parameter, 1.0f); break;
        case AnimalParameter::FloatZero: animator.SetFloat(parameter, 0.0f); break;
        case AnimalParameter::Trigger: animator.SetTrigger(parameter); break;
    }
}

}  // namespace

// ---- People

template <class Derived>
void HumanoidWalkerPresenter<Derived>::Dead(std::string_view otherTag, Engine::Vector3 contactPoint) {
    EnemyKindSupport::RagdollDeath(otherTag, contactPoint, _bloodEffect.Get(), _charredPresenter.Get(),
                                   _characterRagdollPresenter.Get());
}

template class HumanoidWalkerPresenter<AttackEnemyPresenter>;
template class HumanoidWalkerPresenter<ChiteijinPresenter>;

// ---- Wolf and Cerberus

template <class Derived>
void DeathTriggerWalkerPresenter<Derived>::Dead(std::string_view otherTag, Engine::Vector3 contactPoint) {
    // Each reference is tested by itself, so a missing animator does not hold back the blood. A
    // hit tagged EnemyTags::Bomb gives animation, blood and charring; another tag gives only the
    // first two.
    if (_animator) _animator->Dead();
    if (_bloodEffectPresenter) _bloodEffectPresenter->PlayEffect(contactPoint);
    if (otherTag == EnemyTags::Bomb && _charredPresenter) _charredPresenter->ApplyCharredEffect(false);
}

template class DeathTriggerWalkerPresenter<WolfPresenter>;
template class DeathTriggerWalkerPresenter<CerberusPresenter>;

void CerberusPresenter::Dead(std::string_view otherTag, Engine::Vector3 contactPoint) {
    // Runs first, so animation and effects happen even when there is no child to topple.
    DeathTriggerWalkerPresenter::Dead(otherTag, contactPoint);
    if (GetTransform().ChildCount() == 0) return;
    // The tweens outlive this call, so their lambdas capture this Ref by value and test it each
    // time. Only the first child is turned and lowered, not the enemy's own transform.
    Engine::Ref<Engine::Transform> model(GetTransform().GetChild(0));
    auto& tweens = GetRuntime().Tweens();
    tweens.To<Engine::Quaternion>([model] { return model ? model->LocalRotation() : Engine::Quaternion{}; },
                                  [model](Engine::Quaternion q) {
                                      if (model) model->SetLocalRotation(q);
                                  },
                                  Engine::Quaternion::Euler(FallenEuler), FallSeconds)
        .SetLink(model->GetGameObject().Lifetime());
    // Re-reads the position at each step and replaces only y, leaving x and z alone. The target is
    // an absolute local height: a model at 0.05 ends at -0.15, a drop of 0.2.
    tweens.To<float>([model] { return model ? model->LocalPosition().y : 0.0f; },
                     [model](float y) {
                         if (!model) return;
                         Engine::Vector3 p = model->LocalPosition();
                         p.y = y;
                         model->SetLocalPosition(p);
                     },
                     FallenHeight, FallSeconds)
        .SetLink(model->GetGameObject().Lifetime());
}

// ---- Fossil

void FossilPresenter::Awake() {
    EnemyPresenterBase::Awake();
    if (_deadCollider) _deadCollider->SetEnabled(false);
}

void FossilPresenter::OnStartMove() {
    if (_animator) _animator->SetTrigger("Run");
}

void FossilPresenter::OnEndMove() {
    if (_animator) _animator->SetTrigger("Idle");
}

void FossilPresenter::Dead(std::string_view, Engine::Vector3) {
    if (_fossilDead) return;
    // Set before anything changes, so a later call leaves the settled heap alone.
    _fossilDead = true;
    if (_animator) _animator->SetTrigger("Dead");
    for (Engine::CircleCollider2D* circle : GetGameObject().GetComponents<Engine::CircleCollider2D>()) circle->SetEnabled(false);
    if (auto* body = GetGameObject().GetComponent<Engine::Rigidbody2D>()) {
        // A kinematic body ignores gravity and forces but would still drift on its old velocity,
        // so both velocities are cleared too.
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
    if (_deadCollider) _deadCollider->SetEnabled(true);
}

// ---- Horse, deer, kangaroo, koala

template <class Derived>
void AnimalPresenter<Derived>::OnStartMove() {
    if (!_animator) return;
    constexpr AnimalStyle style = Derived::Style;
    // A Trigger style fires the fixed name Run; other kinds write to walkParameter. The horse gets
    // isRunning = true, the deer Speed_f = 1, the kangaroo the Run trigger.
    Apply(*_animator, style.onStart == AnimalParameter::Trigger ? "Run" : style.walkParameter, style.onStart);
}

template <class Derived>
void AnimalPresenter<Derived>::OnEndMove() {
    if (!_animator) return;
    constexpr AnimalStyle style = Derived::Style;
    Apply(*_animator, style.onEnd == AnimalParameter::Trigger ? "Idle" : style.walkParameter, style.onEnd);
}

template <class Derived>
void AnimalPresenter<Derived>::Dead(std::string_view otherTag, Engine::Vector3 contactPoint) {
    // _dead needs this-> because it is inherited through a base that depends on Derived. Without
    // an animator the blood or charring is skipped as well.
    if (this->_dead || !_animator) return;
    constexpr AnimalStyle style = Derived::Style;
    Apply(*_animator, style.deathParameter, style.onDeath);
    EnemyKindSupport::BleedOrChar(otherTag, contactPoint, _bloodEffect.Get(), _charredPresenter.Get());
}

template class AnimalPresenter<HorsePresenter>;
template class AnimalPresenter<DeerPresenter>;
template class AnimalPresenter<KangarooPresenter>;
template class AnimalPresenter<KoalaPresenter>;

void DeerPresenter::Awake() {
    AnimalPresenter::Awake();
    // The same resting value that the end of a walk writes, so the deer does not start out with a
    // walking speed.
    if (_animator) _animator->SetFloat("Speed_f", 0.0f);
}

// ---- Crab and mole

template <class Derived>
void AnimatorStopPresenter<Derived>::Dead(std::string_view otherTag, Engine::Vector3 contactPoint) {
    if (this->_dead || !_animator) return;
    // Freezes the animal in the pose it had when hit; no death parameter is involved.
    _animator->SetEnabled(false);
    EnemyKindSupport::BleedOrChar(otherTag, contactPoint, _bloodEffect.Get(), _charredPresenter.Get());
}

template class AnimatorStopPresenter<CrabPresenter>;
template class AnimatorStopPresenter<MolePresenter>;

// ---- Crocodile

void CrocodilePresenter::OnStartMove() {
    if (_animator) _animator->SetBool("isWalking", true);
}

void CrocodilePresenter::OnEndMove() {
    if (_animator) _animator->SetBool("isWalking", false);
}

void CrocodilePresenter::Dead(std::string_view otherTag, Engine::Vector3 contactPoint) {
    if (!_animator) return;
    // isWalking keeps its last value; switching the animator off is what stops the walk cycle.
    _animator->SetEnabled(false);
    EnemyKindSupport::BleedOrChar(otherTag, contactPoint, _bloodEffect.Get(), _charredPresenter.Get());
}

// ---- Scorpion

void ScorpionPresenter::Awake() {
    // Off before anything else sees it: it must not twitch while the player draws.
    if (_animator) _animator->SetEnabled(false);
    EnemyPresenterBase::Awake();
}

void ScorpionPresenter::OnStartMove() {
    if (_animator) _animator->SetEnabled(true);
}

void ScorpionPresenter::Dead(std::string_view otherTag, Engine::Vector3 contactPoint) {
    // A missing animator does not stop the blood or charring here, unlike in the crocodile's
    // death.
    if (_animator) _animator->SetEnabled(false);
    EnemyKindSupport::BleedOrChar(otherTag, contactPoint, _bloodEffect.Get(), _charredPresenter.Get());
}

}  // namespace VCT::Presenter
