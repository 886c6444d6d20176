/*
 * Watches the stage after judging starts and calls GameClear once it has come to rest. A frame
 * subscription passes Playing frames to Judge, which waits out the start delay, then the hazards,
 * then a countdown of stillness. RegisterEnemy fills the hazard list, and StartJudging opens the
 * gate that the subscription checks.
 */
#include "gameplay/judge/ClearJudgeDomain.h"

#include "contracts/frame/VellumcrestGamePhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/rx/FrameStreams.h"

namespace VCT::Domain {

using Definition::VellumcrestGamePhase;

ClearJudgeDomain::ClearJudgeDomain(std::shared_ptr<GPM::IGamePhasePresenter> gamePhasePresenter,
                                   std::shared_ptr<Engine::Rx::CompositeDisposable> disposable,
                                   std::shared_ptr<IVellumcrestScreen> screen,
                                   std::shared_ptr<IRigidbodyHolder> rigidbodyHolder,
                                   std::shared_ptr<Engine::Runtime> runtime)
    : _screen(std::move(screen)), _rigidbodyHolder(std::move(rigidbodyHolder)) {
    Engine::Runtime* rt = runtime.get();
    runtime->FrameStreams()
        .EveryUpdate()
        .Where([this, alive = _lifetime.Token(), phases = std::move(gamePhasePresenter)](const Engine::Rx::Unit&) {
            // The token is tested before _startJudging, since reading that member needs a living
            // object.
            return alive.IsAlive() && _startJudging &&
                   phases->Phase<VellumcrestGamePhase>() == VellumcrestGamePhase::Playing;
        })
        .Subscribe([this, rt] { Judge(rt->GetTime().DeltaTime()); })
        .AddTo(*disposable);
}

void ClearJudgeDomain::RegisterEnemy(Engine::Ref<Presenter::IEnemy> approachEnemy) {
    _enemies.push_back(std::move(approachEnemy));
}

void ClearJudgeDomain::Judge(float dt) {
    // Time builds up in judged frames only; other phases pause it.
    _elapsedTime += dt;
    if (_elapsedTime < StartJudgingDelay) return;
    // An unfinished hazard holds the countdown where it is; it does not restart it.
    if (!AllEnemiesFinished()) return;
    if (AnyWatchedBodyMoving()) {
        // One fast body refills the full second, whatever was left.
        _fixedPhysicsDuration = FixedPhysicsDuration;
        return;
    }
    _fixedPhysicsDuration -= dt;
    // With frames of 0.5 s, the second still frame brings 1.0 to 0 and clears. Further still
    // frames call GameClear again while the phase remains Playing.
    if (_fixedPhysicsDuration <= 0) _screen->GameClear();
}

bool ClearJudgeDomain::AllEnemiesFinished() const {
    for (const auto& enemy : _enemies)
        if (const Presenter::IEnemy* e = enemy.Get(); e && !e->FinishAction()) return false;
    // Also the answer when no hazard was registered.
    return true;
}

bool ClearJudgeDomain::AnyWatchedBodyMoving() const {
    for (const auto& ref : _rigidbodyHolder->Rigidbodies()) {
        const Engine::Rigidbody2D* body = ref.Get();
        // Hidden or frozen bodies do not move, whatever velocity they were left with.
        if (!body || !body->IsActiveAndEnabled() || !body->Simulated()) continue;
        const int layer = body->GetGameObject().Layer();
        if (layer == IgnoredLayerA || layer == IgnoredLayerB) continue;
        if (body->Position().y < IgnoreBelowY) continue;
        // Strictly greater: a body at exactly RestSpeed counts as resting.
        if (body->Velocity().Magnitude() > RestSpeed) return true;
    }
    return false;
}

}  // namespace VCT::Domain
