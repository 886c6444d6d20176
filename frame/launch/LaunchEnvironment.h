#pragma once
// What the launcher scene needs of the platform before any container exists: the preference store,
// the launch link, the HTTP client, the URL opener, the system locale, the account settings and the
// SDK stand-ins the consent step starts. A frame-loop system that the executable (or a test) adds
// to the runtime; the launcher's components look it up there.
#include <memory>
#include <string>

#include "engine/core/System.h"
#include "engine/localization/SystemLanguage.h"

namespace Engine {
class AdNetwork;
class AnalyticsService;
class AppSettings;
class AttributionSdk;
class LaunchLink;
class PlayerPrefs;
class SocialSdk;
class UrlOpener;
namespace Http { class HttpClient; }
}  // namespace Engine

namespace Boot {

struct LaunchEnvironment final : Engine::System {
    // How long the ad SDK may take to say it is initialised before the launch goes on without it.
    static constexpr double DefaultAdInitializeTimeOutSeconds = 10.0;

    Engine::PlayerPrefs* prefs = nullptr;
    std::shared_ptr<Engine::LaunchLink> launchLink;
    std::shared_ptr<Engine::Http::HttpClient> http;
    std::shared_ptr<Engine::UrlOpener> urlOpener;
    Engine::SystemLocale locale;
    std::shared_ptr<Engine::AppSettings> settings;
    Engine::AdNetwork* adNetwork = nullptr;
    std::shared_ptr<Engine::AnalyticsService> analytics;
    std::shared_ptr<Engine::AttributionSdk> attribution;
    std::shared_ptr<Engine::SocialSdk> social;
    double adInitializeTimeOutSeconds = DefaultAdInitializeTimeOutSeconds;
    // Asks this consent server instead of the developer settings' one (empty: theirs).
    std::string consentHost;
};

}  // namespace Boot
