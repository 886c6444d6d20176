/*
 * Waits for a finished stroke and turns the first into the start of the simulation; later strokes
 * stop at the _simulatedPhysics flag.
 */
#include "gameplay/stage/StageDomain.h"

#include "engine/rx/Observable.h"

namespace VCT::Domain {

StageDomain::StageDomain(std::shared_ptr<IDrawLine> drawLine,
                         std::shared_ptr<Engine::Rx::CompositeDisposable> disposable,
                         std::shared_ptr<IClearJudge> clearJudge,
                         std::shared_ptr<ILoadStageIndexProvider> loadStageIndexProvider)
    : _clearJudge(std::move(clearJudge)), _loadStageIndex(loadStageIndexProvider->GetLoadStageIndex()) {
    drawLine->ObservableFinishDrawing()
        .Subscribe([this, alive = _lifetime.Token()] {
            // The token is checked before this is touched, since the scene's disposable may keep
            // the subscription longer.
            if (alive.IsAlive()) OnFinishDrawing();
        })
        .AddTo(*disposable);
}

Engine::Rx::Observable<Engine::Rx::Unit> StageDomain::ObservableStartSimulation() const {
    return _startSimulatePhysicsSubject.AsObservable();
}

void StageDomain::OnFinishDrawing() {
    if (_simulatedPhysics) return;
    // Set before anything is notified, so listeners already read SimulationStarted() as true.
    _simulatedPhysics = true;
    if (!StageMissing()) _clearJudge->StartJudging();
    _startSimulatePhysicsSubject.OnNext(Engine::Rx::Unit{});
}

}  // namespace VCT::Domain
