#pragma once
// Turns the phase stream into two delayed signal streams: entering the target phase and being at any
// other phase. Each subscriber gets its own subscription, so its own replay of the current phase.
#include <memory>
#include <optional>
#include <string_view>

#include "contracts/frame/IGamePhasePresenter.h"
#include "contracts/frame/IGamePhaseTrigger.h"
#include "engine/core/Component.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"

namespace GPM {

class GamePhaseTriggerBase : public Engine::Component, public IGamePhaseTrigger {
public:
    void Inject(Engine::DI::Container& container) override;

    Engine::Rx::Observable<Engine::Rx::Unit> ObservableEnter() const final;
    Engine::Rx::Observable<Engine::Rx::Unit> ObservableExit() const final;

    // For tests and code-built scenes.
    void SetPresenter(std::shared_ptr<IGamePhasePresenter> presenter) { _gamePhasePresenter = std::move(presenter); }
    void SetDelays(float enterDelay, float exitDelay) { _enterDelay = enterDelay; _exitDelay = exitDelay; }

protected:
    virtual int GetTargetPhase() const { return 0; }

    std::shared_ptr<IGamePhasePresenter> _gamePhasePresenter;
    float _enterDelay = 0;
    float _exitDelay = 0;

private:
    Engine::Rx::Observable<Engine::Rx::Unit> Build(bool enter) const;
    mutable std::optional<Engine::Rx::Observable<Engine::Rx::Unit>> _observableEnter;
    mutable std::optional<Engine::Rx::Observable<Engine::Rx::Unit>> _observableExit;
};

}  // namespace GPM
