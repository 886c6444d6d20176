/*
 * Carries out the close-range attacks and the deaths of the strikers. An Attack is a coroutine
 * that triggers an animation, waits out the wind-up and switches on the attack object, which
 * PlaceAttack first moves ahead of the model for all but the skeleton. Five humanoid kinds share
 * one templated Attack and take their differences from `Derived::Style`. Deaths end in a ragdoll,
 * except for the lion and the skeleton, which trigger a death animation.
 */
#include "gameplay/enemy/kinds/StrikerPresenters.h"

#include "engine/tasks/Tasks.h"
#include "gameplay/enemy/EnemyTags.h"
#include "gameplay/enemy/kinds/EnemyKindSupport.h"

namespace VCT::Presenter {

namespace {
// Used by the zombie and the skeleton, which drive an Animator directly; the other strikers go
// through HumanoidEnemyAnimationPresenter.
const int MoveSpeedHash = Engine::Animator::StringToHash("MoveSpeed");
const int AttackTriggerHash = Engine::Animator::StringToHash("Attack");
const int ResetHash = Engine::Animator::StringToHash("Reset");
const int RunTriggerHash = Engine::Animator::StringToHash("Run");
const int DeadTriggerHash = Engine::Animator::StringToHash("Dead");
}  // namespace

// ---- Sword

void SwordEnemyPresenter::OnStartMove() {
    if (_animation) _animation->Run();
}

void SwordEnemyPresenter::OnEndMove() {
    if (_animation) _animation->Idle();
}

Engine::Tasks::Task<> SwordEnemyPresenter::Attack() {
    if (_animation) _animation->HoldSword();
    co_await Engine::Tasks::DelayMs(DrawMilliseconds);
    // A missing sword or hand skips only the grip; the waits and the blow still follow.
    if (Engine::GameObject* sword = _swordObject.Get(); sword && _rightHandRig) {
        Engine::Transform& t = sword->GetTransform();
        // The parent is set first because the grip's position and angles are local to the hand.
        t.SetParent(_rightHandRig.Get(), false);
        t.SetLocalPosition(GripPosition);
        t.SetLocalEulerAngles(GripEuler);
    }
    co_await Engine::Tasks::DelayMs(SwingMilliseconds);
    // The blow lands 750 + 1500 = 2250 ms after the attack begins, and the task completes 100 ms
    // later.
    if (Engine::GameObject* attack = _attackBase.Get()) EnemyKindSupport::PlaceAttack(*attack, GetTransform(), Reach);
    co_await Engine::Tasks::DelayMs(StrikeMilliseconds);
}

void SwordEnemyPresenter::Dead(std::string_view otherTag, Engine::Vector3 contactPoint) {
    EnemyKindSupport::RagdollDeath(otherTag, contactPoint, _bloodEffect.Get(), _charredPresenter.Get(),
                                   _characterRagdollPresenter.Get());
}

// ---- Boxer, Chun-Li, cavalry, infantry, murderer

template <class Derived>
Engine::Tasks::Task<> HumanoidStrikerPresenter<Derived>::Attack() {
    // The boxer punches, waits 500 ms, strikes at reach 0 and settles for 100 ms; the cavalry
    // waits 800 ms, strikes 0.2 ahead and is done.
    constexpr StrikeStyle style = Derived::Style;
    // Boxer and Chun-Li stop here without a driver; the other three still wait and strike.
    if (style.needsAnimation && !_animation) co_return;
    if (HumanoidEnemyAnimationPresenter* animation = _animation.Get()) {
        switch (style.move) {
            case StrikeMove::Punch: animation->Punch(); break;
            case StrikeMove::Kick: animation->Kick(); break;
            case StrikeMove::Attack: animation->Attack(); break;
            case StrikeMove::Throw: animation->Throw(); break;
        }
    }
    co_await Engine::Tasks::DelayMs(style.windUpMilliseconds);
    // `this->` is required: GetTransform comes from a base that depends on Derived, where a plain
    // name is not looked up.
    if (Engine::GameObject* attack = _attackBase.Get()) EnemyKindSupport::PlaceAttack(*attack, this->GetTransform(), style.reach);
    if (style.settleMilliseconds > 0) co_await Engine::Tasks::DelayMs(style.settleMilliseconds);
}

template <class Derived>
void HumanoidStrikerPresenter<Derived>::Dead(std::string_view otherTag, Engine::Vector3 contactPoint) {
    EnemyKindSupport::RagdollDeath(otherTag, contactPoint, _bloodEffect.Get(), _charredPresenter.Get(),
                                   _characterRagdollPresenter.Get());
}

// The template's bodies are in this .cpp, so a further kind built on it needs its own line here,
// or its Attack and Dead will not link.
template class HumanoidStrikerPresenter<BoxerPresenter>;
template class HumanoidStrikerPresenter<ChunLiPresenter>;
template class HumanoidStrikerPresenter<CavalryPresenter>;
template class HumanoidStrikerPresenter<InfantryPresenter>;
template class HumanoidStrikerPresenter<MurderPresenter>;

// ---- Lion

void LionPresenter::OnStartMove() {
    if (_animator) _animator->Run();
}

void LionPresenter::OnEndMove() {
    if (_animator) _animator->Idle();
}

Engine::Tasks::Task<> LionPresenter::Attack() {
    if (_animator) _animator->Attack();
    co_await Engine::Tasks::DelayMs(WindUpMilliseconds);
    if (Engine::GameObject* attack = _attackBase.Get()) EnemyKindSupport::PlaceAttack(*attack, GetTransform(), Reach);
}

void LionPresenter::Dead(std::string_view otherTag, Engine::Vector3 contactPoint) {
    // Here `_dead` has to mean killed by an earlier hit: if the caller set it before the first
    // call, the lion would not fall at all.
    if (_dead) return;  // it falls once
    if (_animator) _animator->Dead();
    // Bleeds whatever the tag, so a bomb both bleeds and chars the lion, where BleedOrChar would
    // only char.
    if (_bloodEffectPresenter) _bloodEffectPresenter->PlayEffect(contactPoint);
    if (otherTag == EnemyTags::Bomb && _charredPresenter) _charredPresenter->ApplyCharredEffect(false);
}

// ---- Zombie

void ZombiePresenter::SetMoveSpeed(float speed) {
    if (_animator) _animator->SetFloat(MoveSpeedHash, speed);
}

void ZombiePresenter::Reset() {
    if (_animator) _animator->SetTrigger(ResetHash);
    SetMoveSpeed(0);
}

void ZombiePresenter::OnStartMove() { SetMoveSpeed(1); }

Engine::Tasks::Task<> ZombiePresenter::Attack() {
    if (!_animator) co_return;
    _animator->SetTrigger(AttackTriggerHash);
    co_await Engine::Tasks::DelayMs(WindUpMilliseconds);
    if (Engine::GameObject* attack = _attackBase.Get()) EnemyKindSupport::PlaceAttack(*attack, GetTransform(), Reach);
    // With no end-of-move hook, this is what brings MoveSpeed from 1 back to 0; a zombie without
    // an animator returns before striking.
    Reset();
}

void ZombiePresenter::Dead(std::string_view otherTag, Engine::Vector3 contactPoint) {
    EnemyKindSupport::RagdollDeath(otherTag, contactPoint, _bloodEffect.Get(), _charredPresenter.Get(),
                                   _characterRagdollPresenter.Get());
}

// ---- Skeleton

void SkeletonPresenter::OnStartMove() {
    if (_animator) _animator->SetTrigger(RunTriggerHash);
}

Engine::Tasks::Task<> SkeletonPresenter::Attack() {
    if (_animator) _animator->SetTrigger(AttackTriggerHash);
    // This delay is in seconds, unlike the DelayMs calls above: 0.5 is 500 ms.
    co_await Engine::Tasks::Delay(WindUpSeconds);
    if (Engine::GameObject* attack = _attackCollision.Get()) attack->SetActive(true);
}

void SkeletonPresenter::Dead(std::string_view otherTag, Engine::Vector3 contactPoint) {
    // There is no ragdoll here, so BleedOrChar is called directly and the animator stays on to
    // play the fall.
    EnemyKindSupport::BleedOrChar(otherTag, contactPoint, _bloodEffect.Get(), _charredPresenter.Get());
    if (_animator) _animator->SetTrigger(DeadTriggerHash);
}

}  // namespace VCT::Presenter
