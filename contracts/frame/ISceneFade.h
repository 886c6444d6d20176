#pragma once
// The full-screen fade between game scenes.
#include "engine/Forward.h"

namespace Core::Domain {

class ISceneFade {
public:
    virtual ~ISceneFade() = default;

    virtual Engine::Rx::Observable<Engine::Rx::Unit> ObservableFadeIn() const = 0;
    virtual Engine::Rx::Observable<Engine::Rx::Unit> ObservableFadeOut() const = 0;
};

}  // namespace Core::Domain
