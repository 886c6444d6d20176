#pragma once
// The background sprites of the stages.
#include <memory>

#include "contracts/gameplay/BackgroundKind.h"
#include "engine/Forward.h"

namespace VCT::Domain {

class IBackground {
public:
    virtual ~IBackground() = default;

    virtual std::shared_ptr<Engine::Sprite> GetSprite(Definition::BackgroundKind kind) const = 0;
};

}  // namespace VCT::Domain
