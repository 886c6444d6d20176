#pragma once
// The characters to be saved; told when something hits them.

namespace VCT::Domain {

class IPlayer {
public:
    virtual ~IPlayer() = default;

    virtual void Collision() = 0;
};

}  // namespace VCT::Domain
