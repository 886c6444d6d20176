#pragma once
// Observes and reads the phase of the game scene. A new subscriber receives the current
// phase at once.
#include "contracts/frame/PhaseEnum.h"
#include "engine/Forward.h"

namespace GPM {

class IGamePhasePresenter {
public:
    virtual ~IGamePhasePresenter() = default;

    virtual Engine::Rx::Observable<int> ObservablePhase() const = 0;
    // Defined in contracts/PhaseConversions.h, which needs the full Observable.
    template <PhaseEnum T>
    Engine::Rx::Observable<T> ObservablePhase() const;
    template <PhaseEnum T>
    T Phase() const { return static_cast<T>(PhaseValue()); }

    // The primitive behind Phase: templates cannot be virtual.
    virtual int PhaseValue() const = 0;
};

}  // namespace GPM
