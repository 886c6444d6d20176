#pragma once
// The ad account's settings: the SDK key and one unit id per format, read from the app settings
// (each unit id is 16 lower-case hexadecimal digits). A missing or malformed value is logged by its
// name only: the values themselves are never written anywhere.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/settings/AppSettings.h"

namespace Core::Service {

class AdsSettings {
public:
    // Names of the values in the app settings.
    static constexpr std::string_view SdkKeySetting = "AdsSdkKey";
    static constexpr std::string_view BannerAdUnitIdSetting = "BannerAdUnitId";
    static constexpr std::string_view RewardedAdUnitIdSetting = "RewardedAdUnitId";
    static constexpr std::string_view InterstitialAdUnitIdSetting = "InterstitialAdUnitId";
    static constexpr std::string_view RectangleAdUnitIdSetting = "RectangleAdUnitId";

    using Deps = Engine::DI::Deps<Engine::AppSettings, Engine::Log>;
    AdsSettings(std::shared_ptr<Engine::AppSettings> settings, std::shared_ptr<Engine::Log> log);
    // Without checks or log (tests, tools).
    explicit AdsSettings(const Engine::AppSettings& settings);

    const std::string& SdkKey() const { return _sdkKey; }
    const std::string& BannerAdUnitId() const { return _bannerAdUnitId; }
    const std::string& RewardedAdUnitId() const { return _rewardedAdUnitId; }
    const std::string& InterstitialAdUnitId() const { return _interstitialAdUnitId; }
    const std::string& RectangleAdUnitId() const { return _rectangleAdUnitId; }

    static bool IsAdUnitId(std::string_view value);

private:
    std::string _sdkKey, _bannerAdUnitId, _rewardedAdUnitId, _interstitialAdUnitId, _rectangleAdUnitId;
};

}  // namespace Core::Service
