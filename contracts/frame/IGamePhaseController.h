#pragma once
// Sets the phase of the game scene.
#include "contracts/frame/PhaseEnum.h"

namespace GPM {

class IGamePhaseController {
public:
    virtual ~IGamePhaseController() = default;

    // Any enumeration whose values are the phase integers.
    template <PhaseEnum T>
    void SetPhase(T phase) { SetPhaseValue(static_cast<int>(phase)); }

    // The primitive behind SetPhase: templates cannot be virtual.
    virtual void SetPhaseValue(int phase) = 0;
};

}  // namespace GPM
