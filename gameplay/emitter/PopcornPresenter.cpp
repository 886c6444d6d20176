/*
 * Pops corn at a fixed pace after a delay, then reports itself finished. Awake enlists the machine
 * and subscribes to the delayed start signal, which launches Popping; that coroutine calls Pop for
 * each corn and sets `_finishAction` at the end.
 */
#include "gameplay/emitter/PopcornPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/rx/Observable.h"
#include "engine/tasks/Tasks.h"
#include "gameplay/emitter/HazardSupport.h"

namespace VCT::Presenter {

void PopcornPresenter::Inject(Engine::DI::Container& container) {
    _clearJudge = container.TryResolve<Domain::IClearJudge>();
    _stage = container.TryResolve<Domain::IStage>();
}

void PopcornPresenter::Awake() {
    if (!HazardSupport::Enlist(*this, _clearJudge.get(), _stage.get())) {
        _finishAction = true;
        return;
    }
    HazardSupport::RequireSet(*this, "_cornBase", static_cast<bool>(_cornBase));
    // Owned by the machine: destroyed, it stops popping.
    _startSubscription = _stage->ObservableStartSimulation()
                             .Delay(_delay, GetRuntime().Scheduler())
                             .Subscribe([this] { Popping().Forget(GetRuntime().Scheduler(), Lifetime()); });
}

Engine::Tasks::Task<> PopcornPresenter::Popping() {
    for (int popped = 0;;) {
        Pop();
        ++popped;
        co_await Engine::Tasks::DelayMs(PopIntervalMs);
        // Tested after the wait, so the last corn gets its pause too: pops fall at 0, 100, ...
        // 2900 ms and the finish at 3000 ms, counted from the end of `_delay`.
        if (popped >= SpawnCount) break;
    }
    _finishAction = true;
}

void PopcornPresenter::Pop() {
    Engine::GameObject* corn =
        HazardSupport::Spawn(*this, _cornBase, GetTransform().Position() + Engine::Vector3::Up() * 0.1f, &GetTransform());
    auto& random = GetRuntime().GetRandom();
    const float impulseX = random.Range(-2.0f, 2.0f);
    const float impulseY = random.Range(3.0f, 6.0f);
    // An empty template spawns nothing, yet Popping keeps its pace and still finishes.
    if (!corn) return;
    if (auto* body = corn->GetComponent<Engine::Rigidbody2D>())
        body->AddForce({impulseX, impulseY}, Engine::ForceMode2D::Impulse);
}

}  // namespace VCT::Presenter
