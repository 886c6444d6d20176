#pragma once
// Decides when the stage is cleared.
#include "contracts/gameplay/IEnemy.h"
#include "engine/core/Lifetime.h"

namespace VCT::Domain {

class IClearJudge {
public:
    virtual ~IClearJudge() = default;

    // A hazard is a scene component, so it is held weakly. Build the handle from the component's
    // own type, which is an Engine::Object: Engine::Ref<IEnemy>(Engine::Ref<Cannon>(this)).
    virtual void RegisterEnemy(Engine::Ref<Presenter::IEnemy> approachEnemy) = 0;
    virtual void StartJudging() = 0;
};

}  // namespace VCT::Domain
