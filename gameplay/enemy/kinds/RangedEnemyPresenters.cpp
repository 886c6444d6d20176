/*
 * Runs the ranged attacks as coroutines: start an animation, wait, then detach the projectile and
 * push it toward the target. Shoot serves the archer and the gunman, Throw the boomerang agent and
 * the ninja, and both rely on Release to make the body dynamic. The projectile is the object the
 * enemy refers to, not a copy. The projectile, `_dead` and the target position are looked up after
 * the waits, because they may change meanwhile.
 */
#include "gameplay/enemy/kinds/RangedEnemyPresenters.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tasks/Tasks.h"
#include "gameplay/enemy/kinds/EnemyKindSupport.h"

namespace VCT::Presenter {

namespace {

// From (1, 1) to (3, 2) the offset is (2, 1) and the impulse (1500, 750). Without a 2D body the
// projectile is detached but gets no push.
void Shoot(Engine::Transform& projectile, Engine::Vector3 target) {
    if (Engine::Rigidbody2D* body = EnemyKindSupport::Release(projectile)) {
        const Engine::Vector3 from = projectile.Position();
        body->AddForce({(target.x - from.x) * ShotImpulse, (target.y - from.y) * ShotImpulse}, Engine::ForceMode2D::Impulse);
    }
}

// From (0, 0) toward (3, 4) the direction is (0.6, 0.8), so the projectile starts at (0.06, 0.08)
// with an impulse of (300, 400). A target on the same spot gives a zero direction: no offset and
// no push.
void Throw(Engine::Transform& projectile, Engine::Vector3 target) {
    // Detached before it is moved; the Release below then finds no parent left and only has the
    // body to change.
    projectile.SetParent(nullptr, true);
    const Engine::Vector3 d = EnemyKindSupport::DirectionTo(projectile.Position(), target);
    projectile.SetPosition(projectile.Position() + d * ThrowStartOffset);
    if (Engine::Rigidbody2D* body = EnemyKindSupport::Release(projectile))
        body->AddForce(d.XY() * ThrowImpulse, Engine::ForceMode2D::Impulse);
    // Enabled after the move, so a collider that was off first becomes active at the offset start,
    // not in the hand.
    if (auto* circle = projectile.GetGameObject().GetComponent<Engine::CircleCollider2D>()) circle->SetEnabled(true);
}

}  // namespace

// ---- Archer

void ArcherPresenter::Awake() {
    EnemyPresenterBase::Awake();
    // A standing archer aims from the start; one with a route only once it has arrived.
    if (!HasMoveAction() && _animation) _animation->AimPlayer(TargetPosition());
}

void ArcherPresenter::OnStartMove() {
    if (_animation) _animation->Run();
}

void ArcherPresenter::OnEndMove() {
    if (_animation) _animation->Idle();
}

Engine::Tasks::Task<> ArcherPresenter::Attack() {
    // AimPlayer stores a fixed position, so this refreshes the aim from Awake. The hand does not
    // follow a target that moves during the wait, but the shot asks for the position again.
    if (_animation) _animation->AimPlayer(TargetPosition());
    co_await Engine::Tasks::DelayMs(ShotAimMilliseconds);
    Engine::Transform* bow = _bowBody.Get();
    // Checked after the wait: the archer may have been killed, or the object be gone, during that
    // second.
    if (!bow || _dead) co_return;
    bow->SetParent(nullptr, true);
    if (auto* box = bow->GetGameObject().GetComponent<Engine::BoxCollider2D>()) box->SetEnabled(true);
    Shoot(*bow, TargetPosition());
}

void ArcherPresenter::Dead(std::string_view otherTag, Engine::Vector3 contactPoint) {
    EnemyKindSupport::RagdollDeath(otherTag, contactPoint, _bloodEffect.Get(), _charredPresenter.Get(),
                                   _characterRagdollPresenter.Get());
}

// ---- Gunman

void GunEnemyPresenter::Awake() {
    EnemyPresenterBase::Awake();
    // Kept off until Attack switches it on; a gunman killed before his shot leaves it off.
    if (Engine::Transform* bullet = _bullet.Get()) bullet->GetGameObject().SetActive(false);
    if (!HasMoveAction() && _animation) _animation->AimPlayer(TargetPosition());
}

void GunEnemyPresenter::OnStartMove() {
    if (_animation) _animation->Run();
}

void GunEnemyPresenter::OnEndMove() {
    if (_animation) _animation->Idle();
}

Engine::Tasks::Task<> GunEnemyPresenter::Attack() {
    if (_animation) _animation->AimPlayer(TargetPosition());
    co_await Engine::Tasks::DelayMs(ShotAimMilliseconds);
    Engine::Transform* bullet = _bullet.Get();
    if (!bullet || _dead) co_return;
    // Comes before the shot, since the body of an inactive object takes no part in the physics.
    bullet->GetGameObject().SetActive(true);
    Shoot(*bullet, TargetPosition());
}

void GunEnemyPresenter::Dead(std::string_view otherTag, Engine::Vector3 contactPoint) {
    EnemyKindSupport::RagdollDeath(otherTag, contactPoint, _bloodEffect.Get(), _charredPresenter.Get(),
                                   _characterRagdollPresenter.Get());
}

// ---- Boomerang agent

void BoomerangAgentPresenter::OnStartMove() {
    if (_animation) _animation->Run();
}

void BoomerangAgentPresenter::OnEndMove() {
    if (_animation) _animation->Idle();
}

Engine::Tasks::Task<> BoomerangAgentPresenter::Attack() {
    if (_animation) _animation->Throw();
    co_await Engine::Tasks::DelayMs(ThrowWindUpMilliseconds);
    // A standing agent lets go after 800 ms, one with a route after 800 + 200 = 1000 ms.
    if (HasMoveAction()) co_await Engine::Tasks::DelayMs(ThrowOnTheRunMilliseconds);
    Engine::Transform* boomerang = _boomerang.Get();
    if (!boomerang || _dead) co_return;
    Throw(*boomerang, TargetPosition());
}

void BoomerangAgentPresenter::Dead(std::string_view otherTag, Engine::Vector3 contactPoint) {
    EnemyKindSupport::RagdollDeath(otherTag, contactPoint, _bloodEffect.Get(), _charredPresenter.Get(),
                                   _characterRagdollPresenter.Get());
}

// ---- Ninja

void NinjaPresenter::OnStartMove() {
    if (_animator) _animator->Run();
}

Engine::Tasks::Task<> NinjaPresenter::Attack() {
    // The other three attack even without an animation driver; the ninja then keeps its shuriken.
    if (!_animator) co_return;
    _animator->Throw();
    co_await Engine::Tasks::DelayMs(ThrowWindUpMilliseconds);
    Engine::Transform* shuriken = _shuriken.Get();
    if (!shuriken || _dead) co_return;
    Throw(*shuriken, TargetPosition());
    // Reached only after a throw: a ninja that is dead or has no shuriken returns above and gets
    // no Idle trigger.
    if (_animator) _animator->Idle();
}

void NinjaPresenter::Dead(std::string_view otherTag, Engine::Vector3 contactPoint) {
    EnemyKindSupport::RagdollDeath(otherTag, contactPoint, _bloodEffect.Get(), _charredPresenter.Get(),
                                   _characterRagdollPresenter.Get());
}

}  // namespace VCT::Presenter
