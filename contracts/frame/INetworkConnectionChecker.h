#pragma once
// Whether the device is online.

namespace Core::Domain {

class INetworkConnectionChecker {
public:
    virtual ~INetworkConnectionChecker() = default;

    virtual bool HasNetworkConnection() const = 0;
};

}  // namespace Core::Domain
