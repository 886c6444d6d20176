#pragma once
// Shared pieces of the services tests: SDK stand-ins writing into a temporary data folder at a fixed
// wall time, and an in-memory preference store.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ads/AdNetwork.h"
#include "engine/analytics/Analytics.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/MemoryPlayerPrefs.h"
#include "engine/settings/AppSettings.h"
#include "tests/support/TempDir.h"

namespace ServicesTesting {

template <class T>
std::shared_ptr<T> Borrow(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::ordered_json::parse(line));
    return out;
}

// 2026-12-30 21:00:00 UTC.
inline Engine::WallClock::TimePoint SomeWallTime() {
    return Engine::WallClock::TimePoint(std::chrono::seconds(1798664400));
}

inline nlohmann::json TestAppSettings() {
    return {{"AdsSdkKey", "sdk-key-for-tests"},
            {"BannerAdUnitId", "00000000000000b1"},
            {"RewardedAdUnitId", "00000000000000e1"},
            {"InterstitialAdUnitId", "00000000000000a1"},
            {"RectangleAdUnitId", "00000000000000c1"},
            {"AttributionApiKey", "ATTRIBUTIONKEYFORTESTS0123456789"}};
}

// A network that answers within a few frames: up at once, loads in 0.1 s, full-screen ads of 1 s
// (interstitial) and 2 s (rewarded), everything filled.
inline Engine::AdNetworkOptions FastAdNetwork() {
    Engine::AdNetworkOptions o;
    o.initializeSeconds = 0;
    o.loadLatencySeconds = 0.1;
    o.interstitialSeconds = 1;
    o.rewardedSeconds = 2;
    o.bannerRefreshSeconds = 30;
    return o;
}

// The analytics and attribution stand-ins over a fresh data folder.
struct AnalyticsRig {
    AnalyticsRig() {
        log.SetCapture(true);
        log.SetEcho(false);
    }
    TestSupport::TempDir folder{"vc-services"};
    Engine::Log log;
    Engine::FixedWallClock clock{SomeWallTime()};
    Engine::MemoryPlayerPrefs prefs;
    Engine::AppSettings settings{TestAppSettings()};
    Engine::AnalyticsService analytics{folder.Path(), clock, log};
    Engine::AttributionSdk attribution{folder.Path(), clock, log};

    std::filesystem::path AnalyticsFile() const { return folder / Engine::AnalyticsService::FileName; }
    std::filesystem::path AttributionFile() const { return folder / Engine::AttributionSdk::FileName; }
};

}  // namespace ServicesTesting
