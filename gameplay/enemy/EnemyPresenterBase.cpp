/*
 * Runs a ground enemy as one coroutine that the stage's start signal launches, while collisions
 * cut in from outside. Inject must come before Awake, which enrols the enemy with the clear judge
 * and subscribes to the start. The coroutine and the collision handler share two flags: _dead
 * stops the flow at its checks, and _finishAction is what FinishAction reports. Neither is reset
 * here.
 */
#include "gameplay/enemy/EnemyPresenterBase.h"

#include <exception>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/physics/Collision2D.h"
#include "engine/rx/Observable.h"
#include "engine/tasks/Tasks.h"
#include "gameplay/emitter/BombPresenter.h"
#include "gameplay/emitter/HazardSupport.h"
#include "gameplay/enemy/EnemyTags.h"
#include "gameplay/enemy/FieldMoverPresenter.h"
#include "gameplay/player/PlayerPresenter.h"

namespace VCT::Presenter {

void EnemyPresenterBase::Inject(Engine::DI::Container& container) {
    _clearJudge = container.TryResolve<Domain::IClearJudge>();
    _stage = container.TryResolve<Domain::IStage>();
}

void EnemyPresenterBase::Awake() {
    _mover = GetGameObject().GetComponent<FieldMoverPresenter>();
    _targetPosition = GetPlayerPosition();
    if (HazardSupport::RequireSet(*this, "_clearJudge", _clearJudge != nullptr))
        HazardSupport::Register(*_clearJudge, *this);
    // Without a stage no start signal can come, so the enemy counts as finished at once instead of
    // holding up the clear.
    if (HazardSupport::RequireSet(*this, "_stage", _stage != nullptr))
        _startSubscription = _stage->ObservableStartSimulation().Subscribe(
            [this] { Action().Forget(GetRuntime().Scheduler(), Lifetime()); });
    else
        _finishAction = true;
    if (!_mover) LookAtPlayer();
}

Engine::Tasks::Task<> EnemyPresenterBase::Action() {
    // Owned by this component: once it is destroyed nothing below resumes.
    try {
        co_await Engine::Tasks::Delay(_delay);
        // The collision handler sets _finishAction together with _dead, so leaving early here
        // still counts as finished.
        if (_dead) co_return;
        if (_mover) {
            OnStartMove();
            co_await _mover->Move();
            // A cancelled route also returns from Move, so this hook runs for an enemy killed on
            // the way, before the check below.
            OnEndMove();
        }
        if (_dead) co_return;
        co_await Attack();
    } catch (const std::exception& failure) {
        // A kind whose attack breaks must not keep the stage from being cleared.
        HazardSupport::Report(*this, "flow", std::string("failed (") + failure.what() + "); it counts as finished");
    }
    _finishAction = true;
}

Engine::Tasks::Task<> EnemyPresenterBase::Attack() { co_return; }

void EnemyPresenterBase::Dead(std::string_view, Engine::Vector3) {}

void EnemyPresenterBase::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (_invincible) return;
    Engine::GameObject* other = collision.gameObject.Get();
    if (!other) return;
    // Dead gets a view into this local string, so an override that needs the tag after it returns
    // must copy it.
    const std::string tag = other->Tag();
    if (!EnemyTags::IsLethal(tag)) return;

    const Engine::Vector3 point = collision.contacts.empty()
                                      ? GetTransform().Position()
                                      : Engine::Vector3(collision.contacts.front().point, 0);
    Dead(tag, point);
    if (_mover) _mover->CancelMoving();
    _finishAction = true;
    _dead = true;
    if (tag == EnemyTags::Bomb)
        if (auto* bomb = other->GetComponent<BombPresenter>()) bomb->Explode();
}

bool EnemyPresenterBase::HasMoveAction() const { return static_cast<bool>(_mover); }

Engine::Vector3 EnemyPresenterBase::GetPlayerPosition() const {
    const Engine::Vector3 here = GetTransform().Position();
    Engine::Vector3 nearest;
    // Starting from the largest float lets the first player found take the lead; with distances 5,
    // 3 and 3 the second is kept, since a tie does not replace it.
    float best = std::numeric_limits<float>::max();
    for (const PlayerPresenter* player : GetRuntime().FindObjectsOfType<PlayerPresenter>()) {
        const Engine::Vector3 at = player->GetTransform().Position();
        const float distance = Engine::Vector3::Distance(here, at);
        if (distance < best) {
            best = distance;
            nearest = at;
        }
    }
    return nearest;
}

void EnemyPresenterBase::LookAtPlayer() {
    if (GetTransform().ChildCount() == 0) return;
    // A target at x 2 seen from x 5 gives -1, left; equal x values give right.
    const bool left = _targetPosition.x < GetTransform().Position().x;
    GetTransform().GetChild(0)->SetForward({left ? -1.0f : 1.0f, 0, 0});
}

}  // namespace VCT::Presenter
