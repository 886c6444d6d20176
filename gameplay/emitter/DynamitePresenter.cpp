/*
 * Counts down from the start of the simulation, then swaps the stick for a ring of bullets. Awake
 * enlists the hazard and subscribes, the start signal launches CountDown, and CountDown calls
 * Explode once between its two waits. The object itself stays alive after the burst, because the
 * task that sets `_finishAction` is bound to its lifetime.
 */
#include "gameplay/emitter/DynamitePresenter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/rx/Observable.h"
#include "engine/tasks/Tasks.h"
#include "gameplay/emitter/HazardSupport.h"

namespace VCT::Presenter {

void DynamitePresenter::Inject(Engine::DI::Container& container) {
    _clearJudge = container.TryResolve<Domain::IClearJudge>();
    _stage = container.TryResolve<Domain::IStage>();
}

void DynamitePresenter::Awake() {
    if (!HazardSupport::Enlist(*this, _clearJudge.get(), _stage.get())) {
        _finishAction = true;
        return;
    }
    // Only a warning: without bullets the stick still bursts and finishes on time.
    HazardSupport::RequireSet(*this, "_bulletPrefab", static_cast<bool>(_bulletPrefab));
    // The count-down is owned by the dynamite: destroyed, it neither bursts nor finishes.
    _startSubscription = _stage->ObservableStartSimulation().Subscribe(
        [this] { CountDown().Forget(GetRuntime().Scheduler(), Lifetime()); });
}

Engine::Tasks::Task<> DynamitePresenter::CountDown() {
    // With the default of 1 s the burst comes at 1 s and the finish at 2.5 s.
    co_await Engine::Tasks::Delay(_remainingTime);
    Explode();
    co_await Engine::Tasks::Delay(FinishDelaySeconds);
    _finishAction = true;
}

void DynamitePresenter::Explode() {
    if (auto* body = GetGameObject().GetComponent<Engine::Rigidbody2D>()) {
        body->SetIsKinematic(true);
        // A kinematic body keeps its velocity: the burst stays where it went off.
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
    // Switched off before the bullets appear 0.1 from the centre, where this collider could block
    // them.
    if (auto* collider = GetGameObject().GetComponent<Engine::PolygonCollider2D>()) collider->SetEnabled(false);
    if (_skin) _skin->SetActive(false);
    if (_explosionEffect) _explosionEffect->Play();

    const Engine::Vector3 here = GetTransform().Position();
    for (int i = 0; i < SpawnBulletCount; ++i) {
        // Eight steps of 45 degrees close the circle, so this angle and SpawnBulletCount must
        // change together. For i = 1 the direction is about (0.707, 0.707), the offset 0.071 and
        // the velocity 3.54 on each axis.
        const float angle = static_cast<float>(i) * 45.0f * Engine::Deg2Rad;
        const Engine::Vector2 direction{std::cos(angle), std::sin(angle)};
        Engine::GameObject* bullet = HazardSupport::Spawn(
            *this, _bulletPrefab, here + Engine::Vector3(direction, 0) * BulletSpawnDistance, &GetTransform());
        if (!bullet) continue;
        if (auto* body = bullet->GetComponent<Engine::Rigidbody2D>()) body->SetVelocity(direction * BulletSpeed);
    }
}

}  // namespace VCT::Presenter
