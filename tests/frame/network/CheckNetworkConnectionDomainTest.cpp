// The offline check over the engine's reachability report.
#include <gtest/gtest.h>

#include <memory>

#include "frame/network/CheckNetworkConnectionDomain.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

using Core::Domain::CheckNetworkConnectionDomain;

// The tests ask the network check whether the device is online, either with a forced answer or
// with files that imitate the system's network state. This helper wraps a new Reachability built
// from the given options. Reading the environment is switched off in all of them, so variables on
// the test machine cannot change the result.
CheckNetworkConnectionDomain Checker(Engine::ReachabilityOptions options) {
    return CheckNetworkConnectionDomain(std::make_shared<Engine::Reachability>(std::move(options)));
}

TEST(CheckNetworkConnectionDomainTest, FollowsAForcedReachability) {
    // With a forced answer the folders can stay empty.
    EXPECT_TRUE(Checker({.forceOnline = true, .readEnvironment = false, .procNet = {}, .sysClassNet = {}}).HasNetworkConnection());
    EXPECT_FALSE(Checker({.forceOnline = false, .readEnvironment = false, .procNet = {}, .sysClassNet = {}}).HasNetworkConnection());
}

TEST(CheckNetworkConnectionDomainTest, AsksAfreshOnEveryRead) {
    PrefsTesting::TempFolder folder;
    const auto proc = folder.Path() / "proc";
    const auto sys = folder.Path() / "sys";
    std::filesystem::create_directories(proc);
    // The interface folder has the same name as the interface in the route table below, which ties
    // the route to its state file.
    std::filesystem::create_directories(sys / "wwan0");
    PrefsTesting::WriteFile(proc / "route",
                            "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\tMTU\tWindow\tIRTT\n"
                            "wwan0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n");
    // A route alone is not enough: while its interface is down, the answer is offline.
    PrefsTesting::WriteFile(sys / "wwan0" / "operstate", "down\n");
    auto checker = Checker({.forceOnline = std::nullopt, .readEnvironment = false, .procNet = proc, .sysClassNet = sys});
    EXPECT_FALSE(checker.HasNetworkConnection());
    // A carrier data network counts as a connection too.
    PrefsTesting::WriteFile(sys / "wwan0" / "operstate", "up\n");
    // The same checker object now gives the other answer, although only the state file has
    // changed, so the first result was not kept.
    EXPECT_TRUE(checker.HasNetworkConnection());
}

}  // namespace
