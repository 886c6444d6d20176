/*
 * Counts every report except NotReachable as online, so a network that is joined but leads nowhere
 * can still pass.
 */
#include "frame/network/CheckNetworkConnectionDomain.h"

#include <utility>

namespace Core::Domain {

CheckNetworkConnectionDomain::CheckNetworkConnectionDomain(std::shared_ptr<Engine::Reachability> reachability)
    : _reachability(std::move(reachability)) {}

bool CheckNetworkConnectionDomain::HasNetworkConnection() const {
    return _reachability->InternetReachability() != Engine::NetworkReachability::NotReachable;
}

}  // namespace Core::Domain
