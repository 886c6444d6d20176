/*
 * Copies the ad network key and the four ad unit ids out of the app settings, and can check their
 * form while doing so. Bad values are reported but kept, so construction goes on either way.
 */
#include "services/ads/AdsSettings.h"

#include <algorithm>

namespace Core::Service {

AdsSettings::AdsSettings(const Engine::AppSettings& settings)
    : _sdkKey(settings.String(SdkKeySetting)),
      _bannerAdUnitId(settings.String(BannerAdUnitIdSetting)),
      _rewardedAdUnitId(settings.String(RewardedAdUnitIdSetting)),
      _interstitialAdUnitId(settings.String(InterstitialAdUnitIdSetting)),
      _rectangleAdUnitId(settings.String(RectangleAdUnitIdSetting)) {}

// The delegated constructor has filled all fields before the checks run. The warnings name the
// setting and leave out its value.
AdsSettings::AdsSettings(std::shared_ptr<Engine::AppSettings> settings, std::shared_ptr<Engine::Log> log)
    : AdsSettings(*settings) {
    if (_sdkKey.empty()) log->Warning("App settings: " + std::string(SdkKeySetting) + " is missing");
    const std::pair<std::string_view, const std::string*> units[] = {{BannerAdUnitIdSetting, &_bannerAdUnitId},
                                                                     {RewardedAdUnitIdSetting, &_rewardedAdUnitId},
                                                                     {InterstitialAdUnitIdSetting, &_interstitialAdUnitId},
                                                                     {RectangleAdUnitIdSetting, &_rectangleAdUnitId}};
    // An empty value fails the length test, so one message covers both a missing and a malformed
    // id.
    for (const auto& [name, value] : units)
        if (!IsAdUnitId(*value)) log->Warning("App settings: " + std::string(name) + " is missing or not 16 hexadecimal digits");
}

// Only lower-case digits pass: sixteen characters with a capital A among them are refused.
bool AdsSettings::IsAdUnitId(std::string_view value) {
    return value.size() == 16 &&
           std::all_of(value.begin(), value.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace Core::Service
