/*
 * Starts a delayed Retry whenever the phase stream reports GameOver. Each report launches its own
 * detached task on the runtime's scheduler, and all of them share one cancellation source tied to
 * the scene's disposable. The callbacks hold the screen and that source themselves, so they do not
 * depend on this object.
 */
#include "gameplay/judge/SceneAutoLoadDomain.h"

#include "contracts/PhaseConversions.h"
#include "contracts/frame/VellumcrestGamePhase.h"
#include "engine/core/Runtime.h"
#include "engine/tasks/Tasks.h"

namespace VCT::Domain {

using Definition::VellumcrestGamePhase;

namespace {

// Taken by value, so the suspended coroutine keeps the screen alive through the wait.
Engine::Tasks::Task<void> RetryAfterDelay(std::shared_ptr<IVellumcrestScreen> screen) {
    // On scaled time, half speed stretches the 1.5 s to 3 real seconds.
    co_await Engine::Tasks::DelayMs(SceneAutoLoadDomain::RetryDelayMilliseconds, Engine::TimeKind::Scaled);
    screen->Retry();
}

}  // namespace

SceneAutoLoadDomain::SceneAutoLoadDomain(std::shared_ptr<GPM::IGamePhasePresenter> gamePhasePresenter,
                                         std::shared_ptr<Engine::Rx::CompositeDisposable> disposable,
                                         std::shared_ptr<IVellumcrestScreen> screen,
                                         std::shared_ptr<Engine::Runtime> runtime)
    : _screen(std::move(screen)) {
    // Cancelled when the scene's disposable is disposed, that is when the scene unloads.
    auto sceneEnded = std::make_shared<Engine::Tasks::CancellationTokenSource>();
    // Registered before the subscription, so cancellation is in place before any wait can start.
    disposable->Add(Engine::Rx::Disposable::FromAction([sceneEnded] { sceneEnded->Cancel(); }));

    Engine::Runtime* rt = runtime.get();
    gamePhasePresenter->ObservablePhase<VellumcrestGamePhase>()
        .Where([](VellumcrestGamePhase phase) { return phase == VellumcrestGamePhase::GameOver; })
        .Subscribe([rt, screen = _screen, sceneEnded] {
            RetryAfterDelay(screen).Forget(rt->Scheduler(), {}, sceneEnded->Token());
        })
        .AddTo(*disposable);
}

}  // namespace VCT::Domain
