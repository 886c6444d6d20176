#pragma once
// The wind areas of the stage.
#include "contracts/gameplay/WindPayload.h"

namespace VCT::Domain {

class IWind {
public:
    virtual ~IWind() = default;

    virtual void RegisterWind(const Payload::WindPayload& payload) = 0;
};

}  // namespace VCT::Domain
