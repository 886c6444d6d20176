// Reachability from the routing tables and interface states, read from folders the tests lay out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/network/Reachability.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

using Engine::NetworkReachability;
using Engine::Reachability;
using Engine::ReachabilityOptions;
using Names = std::vector<std::string>;

constexpr const char* V4Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
constexpr const char* V4Default = "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
// The destination and the mask are not zero, so this row is no default route although its
// interface is the same.
constexpr const char* V4Subnet = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
// Unlike the IPv4 table this one has no header, and the interface name comes last, after the
// flags.
constexpr const char* V6Default =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fd000000000000000000000000000001 "
    "00000400 00000002 00000000 00000003     eth0\n";
// The kernel's own "unreachable" default on loopback.
constexpr const char* V6LoopbackReject =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 "
    "ffffffff 00000001 00000000 00200200       lo\n";

// The name becomes part of the test name, so it may hold only letters and digits and must be
// unique within its suite.
struct TableCase {
    const char* name;
    std::string text;
    Names interfaces;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TableCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class RouteTableV4Test : public ::testing::TestWithParam<TableCase> {};

TEST_P(RouteTableV4Test, FindsTheInterfacesOfUsableDefaultRoutes) {
    EXPECT_EQ(Reachability::DefaultRouteInterfacesV4(GetParam().text), GetParam().interfaces);
}

// A usable default route needs a zero destination, a zero mask and suitable flags. RouteDown has
// 0002, without the 0x1 bit of the accepted rows; Rejecting has 0201, where that bit is set but
// 0x200 is too. Malformed rows are skipped without an error. A name with a slash is dropped, as
// names are later used as folder names under sys. Several defaults come back in table order, and a
// carriage return at the end of a row does no harm.
INSTANTIATE_TEST_SUITE_P(
    Tables, RouteTableV4Test,
    ::testing::Values(
        TableCase{"Default", std::string(V4Header) + V4Default + V4Subnet, {"eth0"}},
        TableCase{"SubnetOnly", std::string(V4Header) + V4Subnet, {}},
        TableCase{"Empty", "", {}},
        TableCase{"HeaderOnly", V4Header, {}},
        // A header-less table would lose its first route; the kernel always writes the header.
        TableCase{"RouteDown", std::string(V4Header) + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", {}},
        TableCase{"Rejecting", std::string(V4Header) + "eth0\t00000000\t00000000\t0201\t0\t0\t0\t00000000\t0\t0\t0\n", {}},
        TableCase{"MaskNotZero", std::string(V4Header) + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t000000FF\t0\t0\t0\n", {}},
        TableCase{"TwoDefaults", std::string(V4Header) + V4Default + "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n",
                  {"eth0", "wlan0"}},
        TableCase{"Garbage", std::string(V4Header) + "eth0 00000000 zz\n\n\x01\x02\neth0\t00000000\t0\tQQ\t0\t0\t0\t00000000\n", {}},
        TableCase{"PathInName", std::string(V4Header) + "../x\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", {}},
        TableCase{"CrLf", std::string(V4Header) + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\r\n", {"eth0"}}),
    [](const auto& info) { return std::string(info.param.name); });

class RouteTableV6Test : public ::testing::TestWithParam<TableCase> {};

TEST_P(RouteTableV6Test, FindsTheInterfacesOfUsableDefaultRoutes) {
    EXPECT_EQ(Reachability::DefaultRouteInterfacesV6(GetParam().text), GetParam().interfaces);
}

// The prefix length is hexadecimal, so the 40 in NotADefault means 64 bits. The loopback row has a
// zero destination and prefix just like a real default, so only its flags or its interface can
// rule it out.
INSTANTIATE_TEST_SUITE_P(
    Tables, RouteTableV6Test,
    ::testing::Values(TableCase{"Default", std::string(V6Default) + V6LoopbackReject, {"eth0"}},
                      TableCase{"OnlyTheLoopbackReject", V6LoopbackReject, {}},
                      TableCase{"Empty", "", {}},
                      TableCase{"NotADefault",
                                "fd000000000000000000000000000000 40 00000000000000000000000000000000 00 "
                                "00000000000000000000000000000000 00000100 00000001 00000000 00000001     eth0\n",
                                {}},
                      TableCase{"Truncated", "00000000000000000000000000000000 00 0000\n", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A fake /proc/net and /sys/class/net.
struct MachineTest : ::testing::Test {
    // Has to come before proc and sys, whose initialisers call Path() on it.
    PrefsTesting::TempFolder folder;
    std::filesystem::path proc = folder.Path() / "proc";
    std::filesystem::path sys = folder.Path() / "sys";

    MachineTest() {
        std::filesystem::create_directories(proc);
        std::filesystem::create_directories(sys);
        Interface("lo", "unknown", "0x9");
    }
    // Calling it again for the same name overwrites both files, which is how a test changes the
    // state of an interface. The default flags 0x1003 lack the loopback bit 0x8.
    void Interface(const std::string& name, const std::string& state, const std::string& flags = "0x1003") {
        std::filesystem::create_directories(sys / name);
        PrefsTesting::WriteFile(sys / name / "operstate", state + "\n");
        PrefsTesting::WriteFile(sys / name / "flags", flags + "\n");
    }
    // The IPv4 header is added here, so callers pass rows only, and an empty string means a table
    // without routes.
    void Routes(const std::string& v4, const std::string& v6 = V6LoopbackReject) {
        PrefsTesting::WriteFile(proc / "route", std::string(V4Header) + v4);
        PrefsTesting::WriteFile(proc / "ipv6_route", v6);
    }
    NetworkReachability Ask(std::optional<bool> force = std::nullopt) const {
        return Reachability(ReachabilityOptions{force, false, proc, sys}).InternetReachability();
    }
};

TEST_F(MachineTest, ADefaultRouteThroughAnUpInterfaceIsOnline) {
    Interface("eth0", "up");
    Routes(V4Default);
    EXPECT_EQ(Ask(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

// The route stays the same throughout, so the answer depends on the interface alone. A missing
// interface folder counts as offline and is not an error.
TEST_F(MachineTest, AnInterfaceThatIsDownOrMissingIsOffline) {
    Routes(V4Default);
    EXPECT_EQ(Ask(), NetworkReachability::NotReachable);  // no such interface
    Interface("eth0", "down");
    EXPECT_EQ(Ask(), NetworkReachability::NotReachable);
    Interface("eth0", "up");  // read afresh on every call
    EXPECT_EQ(Ask(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(MachineTest, LoopbackNeverCounts) {
    // 0x9 is the up bit 0x1 plus the loopback bit 0x8.
    Interface("lo0", "up", "0x9");  // loopback by its flags, whatever its name
    Routes("lo0\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n"
           "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n");
    EXPECT_EQ(Ask(), NetworkReachability::NotReachable);
}

// The IPv4 table has only a subnet row, so the answer has to come from the IPv6 default.
TEST_F(MachineTest, AnIpv6OnlyMachineIsOnline) {
    Interface("eth0", "up");
    Routes(V4Subnet, std::string(V6Default) + V6LoopbackReject);
    EXPECT_EQ(Ask(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

// The local interface wins although its row comes second and has the higher metric, 600 against 0,
// so neither order nor metric decides.
TEST_F(MachineTest, AMobileDataInterfaceIsACarrierNetworkUnlessALocalOneIsUpToo) {
    Interface("wwan0", "up");
    Routes("wwan0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n");
    EXPECT_EQ(Ask(), NetworkReachability::ReachableViaCarrierDataNetwork);
    Interface("wlan0", "up");
    Routes(std::string("wwan0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n") +
           "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n");
    EXPECT_EQ(Ask(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

// The proc folder exists but Routes was never called, so both tables are missing files and must
// read as having no routes.
TEST_F(MachineTest, NoRoutingTablesAtAllIsOffline) {
    EXPECT_EQ(Ask(), NetworkReachability::NotReachable);
}

TEST_F(MachineTest, AForcedAnswerWinsOverTheMachine) {
    Interface("eth0", "up");
    Routes(V4Default);
    EXPECT_EQ(Ask(false), NetworkReachability::NotReachable);
    // With the routes gone the machine alone would be offline, so the online answer can come only
    // from the forced value.
    Routes("");
    EXPECT_EQ(Ask(true), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST(ReachabilityEnvironmentTest, OnlyZeroAndOneForceTheAnswer) {
    EXPECT_EQ(Reachability::ForcedOnlineFromEnvironment(nullptr), std::nullopt);
    EXPECT_EQ(Reachability::ForcedOnlineFromEnvironment("1"), std::optional<bool>(false));
    EXPECT_EQ(Reachability::ForcedOnlineFromEnvironment("0"), std::optional<bool>(true));
    // The text has to match exactly: " 1" and "10" contain a valid digit but leave the answer to
    // the machine, just like an unset variable.
    for (const char* other : {"", "yes", "true", " 1", "10"})
        EXPECT_EQ(Reachability::ForcedOnlineFromEnvironment(other), std::nullopt) << other;
}

}  // namespace
