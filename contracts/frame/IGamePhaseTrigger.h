#pragma once
// Signals each time the phase takes the trigger's target value and each time it leaves it.
#include "engine/Forward.h"

namespace GPM {

class IGamePhaseTrigger {
public:
    virtual ~IGamePhaseTrigger() = default;

    virtual Engine::Rx::Observable<Engine::Rx::Unit> ObservableEnter() const = 0;
    virtual Engine::Rx::Observable<Engine::Rx::Unit> ObservableExit() const = 0;
};

}  // namespace GPM
