#pragma once
// The typed phase stream of IGamePhasePresenter. Kept apart from the contract because it needs
// the full Observable; include it where ObservablePhase<T>() is called.
#include "contracts/frame/IGamePhasePresenter.h"
#include "engine/rx/Observable.h"

namespace GPM {

template <PhaseEnum T>
Engine::Rx::Observable<T> IGamePhasePresenter::ObservablePhase() const {
    return ObservablePhase().Select([](int phase) { return static_cast<T>(phase); });
}

}  // namespace GPM
