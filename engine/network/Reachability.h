#pragma once
// The device's internet reachability, told without sending anything: the machine can reach the
// internet when its routing table has a default route (IPv4 or IPv6) through an interface that is
// not loopback and is up. Read afresh on every call; it is a few small local file reads.
//
// For tests and for trying the offline paths by hand, the answer can be forced: by the options, or
// by VC_FORCE_OFFLINE=1 (offline) / VC_FORCE_OFFLINE=0 (online) in the environment. The options win.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

struct ReachabilityOptions {
    // Set: always answer online (true) or offline (false).
    std::optional<bool> forceOnline;
    // Whether VC_FORCE_OFFLINE may force the answer (read once, at construction).
    bool readEnvironment = true;
    // Where the routing tables ("route", "ipv6_route") and the interfaces' state are read.
    std::filesystem::path procNet = "/proc/net";
    std::filesystem::path sysClassNet = "/sys/class/net";
};

class Reachability {
public:
    explicit Reachability(ReachabilityOptions options = {});

    NetworkReachability InternetReachability() const;

    // The interfaces of the usable default routes in a /proc/net/route or /proc/net/ipv6_route text.
    static std::vector<std::string> DefaultRouteInterfacesV4(std::string_view routeTable);
    static std::vector<std::string> DefaultRouteInterfacesV6(std::string_view routeTable);
    // How the VC_FORCE_OFFLINE value forces the answer: "1" offline, "0" online, anything else not.
    static std::optional<bool> ForcedOnlineFromEnvironment(const char* value);

private:
    bool InterfaceIsUp(const std::string& name) const;

    std::optional<bool> _forceOnline;
    std::filesystem::path _procNet;
    std::filesystem::path _sysClassNet;
};

}  // namespace Engine
