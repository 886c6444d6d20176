/*
 * Sprays a fixed number of drops from one coroutine and then waits before reporting itself
 * finished. Awake enlists the fountain and subscribes; the start signal launches Spray, which
 * calls SprayDrop once per step. OnDestroy cancels the token that Spray checks between its waits.
 */
#include "gameplay/emitter/FountainPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/rx/Observable.h"
#include "engine/tasks/Tasks.h"
#include "gameplay/emitter/HazardSupport.h"

namespace VCT::Presenter {

void FountainPresenter::Inject(Engine::DI::Container& container) {
    _clearJudge = container.TryResolve<Domain::IClearJudge>();
    _stage = container.TryResolve<Domain::IStage>();
}

void FountainPresenter::Awake() {
    if (!HazardSupport::Enlist(*this, _clearJudge.get(), _stage.get())) {
        _finishAction = true;
        return;
    }
    HazardSupport::RequireSet(*this, "_waterDrop", static_cast<bool>(_waterDrop));
    _startSubscription = _stage->ObservableStartSimulation().Subscribe([this] {
        auto token = _cancellationTokenSource.Token();
        Spray(token).Forget(GetRuntime().Scheduler(), Lifetime(), token);
    });
}

void FountainPresenter::OnDestroy() { _cancellationTokenSource.Cancel(); }

// The token is taken by value, so the coroutine keeps its own copy after the subscriber's lambda
// has returned. The waits add up to 100 * 16 + 3000 = 4600 ms from start to finish.
Engine::Tasks::Task<> FountainPresenter::Spray(Engine::Tasks::CancellationToken token) {
    if (_effect) _effect->Play();
    for (int i = 0; i < DropCount; ++i) {
        if (token.IsCancellationRequested()) co_return;
        SprayDrop();
        co_await Engine::Tasks::DelayMs(DropIntervalMs);
    }
    // Tested again because the effect may have been destroyed during the waits.
    if (_effect) _effect->Stop();
    co_await Engine::Tasks::DelayMs(FinishDelayMs);
    if (!token.IsCancellationRequested()) _finishAction = true;
}

void FountainPresenter::SprayDrop() {
    auto& random = GetRuntime().GetRandom();
    const float right = random.Range(-0.05f, 0.05f);
    const Engine::Vector3 at = GetTransform().Position() + Engine::Vector3::Up() * 0.2f + Engine::Vector3::Right() * right;
    Engine::GameObject* drop = HazardSupport::Spawn(*this, _waterDrop, at, &GetTransform());
    // Drawn before the null test, so each call takes three random numbers whether or not a drop
    // was made.
    const float impulseX = random.Range(-2.0f, 2.0f);
    const float impulseY = random.Range(3.0f, 6.0f);
    if (!drop) return;
    // An impulse is divided by the mass: a drop of mass 2 given 6 upwards leaves at 3.
    if (auto* body = drop->GetComponent<Engine::Rigidbody2D>())
        body->AddForce({impulseX, impulseY}, Engine::ForceMode2D::Impulse);
}

}  // namespace VCT::Presenter
