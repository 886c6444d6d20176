#pragma once
// The material that stage objects take from the stage's background.
#include <memory>

#include "contracts/gameplay/BackgroundKind.h"
#include "engine/Forward.h"

namespace VCT::Domain {

class IStageMaterialProvider {
public:
    virtual ~IStageMaterialProvider() = default;

    virtual Engine::Rx::Observable<std::shared_ptr<Engine::Material>> ObservableStageMaterial() const = 0;
    virtual void SetBackgroundKind(Definition::BackgroundKind kind) = 0;
};

}  // namespace VCT::Domain
