#pragma once
// The loaded stage and the start of its simulation.
#include "engine/Forward.h"

namespace VCT::Domain {

class IStage {
public:
    virtual ~IStage() = default;

    virtual int LoadStageIndex() const = 0;
    virtual bool SimulationStarted() const = 0;
    virtual Engine::Rx::Observable<Engine::Rx::Unit> ObservableStartSimulation() const = 0;
};

}  // namespace VCT::Domain
