#pragma once
// The touch handling of one phase, run once per frame.

namespace VCT::Domain {

class IInputBehaviour {
public:
    virtual ~IInputBehaviour() = default;

    virtual void Update() = 0;
};

}  // namespace VCT::Domain
