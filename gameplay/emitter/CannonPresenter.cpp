/*
 * Fires one shell, a set delay after the stage's simulation starts. Inject has to run before
 * Awake, which enlists the cannon and subscribes to the start signal; Fire then spawns the shell,
 * pushes it towards the target and marks the action finished.
 */
#include "gameplay/emitter/CannonPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/rx/Observable.h"
#include "gameplay/emitter/HazardSupport.h"

namespace VCT::Presenter {

void CannonPresenter::Inject(Engine::DI::Container& container) {
    _stage = container.TryResolve<Domain::IStage>();
    _clearJudge = container.TryResolve<Domain::IClearJudge>();
    _rigidbodyHolder = container.TryResolve<Domain::IRigidbodyHolder>();
}

void CannonPresenter::Awake() {
    // A cannon that cannot enlist counts as finished at once and never subscribes; the code below
    // uses `_stage` unchecked and relies on this return.
    if (!HazardSupport::Enlist(*this, _clearJudge.get(), _stage.get())) {
        _finishAction = true;
        return;
    }
    HazardSupport::RequireSet(*this, "_shellBase", static_cast<bool>(_shellBase));
    HazardSupport::RequireSet(*this, "_targetPoint", static_cast<bool>(_targetPoint));
    _startSubscription =
        _stage->ObservableStartSimulation().Delay(_delay, GetRuntime().Scheduler()).Subscribe([this] { Fire(); });
}

void CannonPresenter::Fire() {
    const Engine::Vector3 from = GetTransform().Position();
    if (Engine::GameObject* shell = HazardSupport::Spawn(*this, _shellBase, from)) {
        if (auto* body = shell->GetComponent<Engine::Rigidbody2D>()) {
            // The holder is optional: without one the shell still flies.
            if (_rigidbodyHolder) _rigidbodyHolder->RegisterRigidbody(body);
            // No target, or one on the muzzle (Normalized answers zero there), drops the shell where it is.
            const Engine::Vector3 direction =
                _targetPoint ? (_targetPoint->Position() - from).Normalized() : Engine::Vector3::Zero();
            // As an impulse, the same push gives a heavier shell less speed.
            body->AddForce(direction.XY() * ShellImpulse, Engine::ForceMode2D::Impulse);
        }
    }
    if (_fireEffect) _fireEffect->Play();
    // Reached even when no shell was spawned.
    _finishAction = true;
}

}  // namespace VCT::Presenter
