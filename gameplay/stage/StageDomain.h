#pragma once
// The stage of this scene and the start of its simulation: the first finished stroke starts the
// clear judge and then tells every listener, once per scene.
//
// A stage whose template could not be loaded is never judged: its simulation still starts (strokes
// fall, listeners hear it), but the clear judge is not started, so an empty scene is never a clear.
#include <memory>
#include <string>

#include "contracts/gameplay/IClearJudge.h"
#include "contracts/gameplay/IDrawLine.h"
#include "contracts/gameplay/ILoadStageIndexProvider.h"
#include "contracts/gameplay/IStage.h"
#include "engine/core/Lifetime.h"
#include "engine/di/Container.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

namespace VCT::Domain {

class StageDomain final : public IStage {
public:
    using Deps = Engine::DI::Deps<IDrawLine, Engine::Rx::CompositeDisposable, IClearJudge, ILoadStageIndexProvider>;
    StageDomain(std::shared_ptr<IDrawLine> drawLine, std::shared_ptr<Engine::Rx::CompositeDisposable> disposable,
                std::shared_ptr<IClearJudge> clearJudge, std::shared_ptr<ILoadStageIndexProvider> loadStageIndexProvider);
    StageDomain(const StageDomain&) = delete;
    StageDomain& operator=(const StageDomain&) = delete;

    int LoadStageIndex() const override { return _loadStageIndex; }
    bool SimulationStarted() const override { return _simulatedPhysics; }
    Engine::Rx::Observable<Engine::Rx::Unit> ObservableStartSimulation() const override;

    // Told by the stage presenter when the stage's template does not exist.
    void ReportStageMissing(std::string resourcePath) { _missingStagePath = std::move(resourcePath); }
    bool StageMissing() const { return !_missingStagePath.empty(); }
    const std::string& MissingStagePath() const { return _missingStagePath; }

private:
    void OnFinishDrawing();

    Engine::Rx::Subject<Engine::Rx::Unit> _startSimulatePhysicsSubject;
    std::shared_ptr<IClearJudge> _clearJudge;
    int _loadStageIndex;
    bool _simulatedPhysics = false;
    std::string _missingStagePath;
    Engine::Lifetime _lifetime;  // the subscription may outlive this object inside the scene's disposable
};

}  // namespace VCT::Domain
