#include "frame/phase/GamePhaseTriggerBase.h"

#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/tasks/Scheduler.h"

namespace GPM {

void GamePhaseTriggerBase::Inject(Engine::DI::Container& container) {
    _gamePhasePresenter = container.Resolve<IGamePhasePresenter>();
}

Engine::Rx::Observable<Engine::Rx::Unit> GamePhaseTriggerBase::ObservableEnter() const {
    if (!_observableEnter) _observableEnter = Build(true);
    return *_observableEnter;
}

Engine::Rx::Observable<Engine::Rx::Unit> GamePhaseTriggerBase::ObservableExit() const {
    if (!_observableExit) _observableExit = Build(false);
    return *_observableExit;
}

Engine::Rx::Observable<Engine::Rx::Unit> GamePhaseTriggerBase::Build(bool enter) const {
    if (!_gamePhasePresenter) {
        GetRuntime().GetLog().Error("GamePhaseTrigger on '" + GetGameObject().Name() +
                                    "' has no phase machine; its streams stay silent");
        return Engine::Rx::Observable<Engine::Rx::Unit>{};
    }
    // The target is read anew for every value, so a target changed later is honoured. A subscription
    // may outlive the trigger (a listener on another object): once the trigger is gone its streams
    // stay silent instead of reading a freed component.
    return _gamePhasePresenter->ObservablePhase()
        .Where([this, alive = Lifetime(), enter](int phase) {
            return alive.IsAlive() && (phase == GetTargetPhase()) == enter;
        })
        .AsUnitObservable()
        .Delay(enter ? _enterDelay : _exitDelay, GetRuntime().Scheduler());
}

}  // namespace GPM
