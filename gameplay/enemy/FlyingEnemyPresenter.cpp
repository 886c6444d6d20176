/*
 * Flies an enemy along its mover's route and drops it when it hits something lethal. Awake enrols
 * it with the clear judge and waits for the stage's start, which launches StartMove. A lethal hit
 * does not set the finish flag itself: it cancels the mover, and StartMove then resumes, runs its
 * landing steps and sets the flag.
 */
#include "gameplay/enemy/FlyingEnemyPresenter.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/rx/Observable.h"
#include "engine/tasks/Tasks.h"
#include "gameplay/emitter/BombPresenter.h"
#include "gameplay/emitter/HazardSupport.h"
#include "gameplay/enemy/EnemyTags.h"

namespace VCT::Presenter {

void FlyingEnemyPresenter::Inject(Engine::DI::Container& container) {
    _clearJudge = container.TryResolve<Domain::IClearJudge>();
    _stage = container.TryResolve<Domain::IStage>();
}

void FlyingEnemyPresenter::Awake() {
    if (HazardSupport::RequireSet(*this, "_clearJudge", _clearJudge != nullptr))
        HazardSupport::Register(*_clearJudge, *this);
    // Without a route it still takes part, and finishes as soon as the simulation starts.
    HazardSupport::RequireSet(*this, "_fieldMover", static_cast<bool>(_fieldMover));
    // No stage means no start signal, so the enemy is marked finished here.
    if (HazardSupport::RequireSet(*this, "_stage", _stage != nullptr))
        _startSubscription = _stage->ObservableStartSimulation().Subscribe(
            [this] { StartMove().Forget(GetRuntime().Scheduler(), Lifetime()); });
    else
        _finishAction = true;
}

Engine::Tasks::Task<> FlyingEnemyPresenter::StartMove() {
    try {
        OnStartMove();
        // Move returns both at the route's end and after a cancel, so the drag and OnEndMove below
        // also apply to an enemy that was hit.
        if (_fieldMover) co_await _fieldMover->Move();
        // Owned by this component: reaching here means its object still exists.
        if (auto* body = GetGameObject().GetComponent<Engine::Rigidbody2D>()) body->SetDrag(LandedDrag);
        OnEndMove();
    } catch (const std::exception& failure) {
        // A kind whose flight breaks must not keep the stage from being cleared.
        HazardSupport::Report(*this, "flow", std::string("failed (") + failure.what() + "); it counts as finished");
    }
    _finishAction = true;
}

void FlyingEnemyPresenter::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    // An enemy without a mover ignores collisions altogether: no OnDead, no drop, and no Explode
    // call on a bomb it touches.
    if (!_fieldMover) return;
    Engine::GameObject* other = collision.gameObject.Get();
    if (!other) return;
    const std::string tag = other->Tag();
    if (!EnemyTags::IsLethal(tag)) return;

    OnDead();
    // The mover never resets its cancel flag, so an enemy hit before the start ends its flight at
    // the first step.
    _fieldMover->CancelMoving();
    Engine::GameObject& self = GetGameObject();
    if (auto* body = self.GetComponent<Engine::Rigidbody2D>()) body->SetGravityScale(1);
    if (auto* circle = self.GetComponent<Engine::CircleCollider2D>()) circle->SetEnabled(false);
    if (auto* capsule = self.GetComponent<Engine::CapsuleCollider2D>()) capsule->SetEnabled(false);
    if (tag == EnemyTags::Bomb)
        if (auto* bomb = other->GetComponent<BombPresenter>()) bomb->Explode();
}

}  // namespace VCT::Presenter
