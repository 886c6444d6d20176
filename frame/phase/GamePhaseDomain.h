#pragma once
// The one phase machine of a game scene: a single integer that domains and presenters set and the rest
// of the scene observes. It knows no enumeration; callers convert.
#include "contracts/PhaseConversions.h"
#include "contracts/frame/IGamePhaseController.h"
#include "contracts/frame/IGamePhasePresenter.h"
#include "engine/rx/ReactiveProperty.h"

namespace GPM {

class GamePhaseDomain final : public IGamePhaseController, public IGamePhasePresenter {
public:
    GamePhaseDomain() = default;

    using IGamePhasePresenter::ObservablePhase;  // keep the typed template visible beside the override

    void SetPhaseValue(int phase) override { _phase.SetValue(phase); }
    Engine::Rx::Observable<int> ObservablePhase() const override { return _phase.AsObservable(); }
    int PhaseValue() const override { return _phase.Value(); }

private:
    Engine::Rx::ReactiveProperty<int> _phase{0};  // WaitStart
};

}  // namespace GPM
