#pragma once
// Whether the device is online, asked of the engine's reachability report on every read (a local
// test; nothing is sent).
#include <memory>

#include "contracts/frame/INetworkConnectionChecker.h"
#include "engine/di/Container.h"
#include "engine/network/Reachability.h"

namespace Core::Domain {

class CheckNetworkConnectionDomain final : public INetworkConnectionChecker {
public:
    using Deps = Engine::DI::Deps<Engine::Reachability>;
    explicit CheckNetworkConnectionDomain(std::shared_ptr<Engine::Reachability> reachability);

    // Any reachability counts, through a carrier data network or a local area network.
    bool HasNetworkConnection() const override;

private:
    std::shared_ptr<Engine::Reachability> _reachability;
};

}  // namespace Core::Domain
