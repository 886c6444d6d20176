#pragma once
// Whether this installation counts for the attribution conversion value.

namespace Core::Domain {

class IQZCVTargetChecker {
public:
    virtual ~IQZCVTargetChecker() = default;

    virtual bool IsQZCVTarget() const = 0;
};

}  // namespace Core::Domain
