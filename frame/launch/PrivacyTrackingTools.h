#pragma once
// The privacy tools the launcher starts: each wraps one SDK stand-in, starts it with the player's
// choice and can switch it in or out later. Every switch writes one log line "#QZL : <SDK> OptIn".
#include <memory>
#include <string>

#include "engine/rx/Disposable.h"
#include "frame/launch/PrivacyTracking.h"

namespace Engine {
class AdNetwork;
class AnalyticsService;
class AttributionSdk;
class Log;
class SocialSdk;
}  // namespace Engine

namespace QZ::PTT {

class SocialPrivacyTrackingTool final : public IPrivacyTrackingTool {
public:
    SocialPrivacyTrackingTool(std::shared_ptr<Engine::SocialSdk> sdk, Engine::Log& log) : _sdk(std::move(sdk)), _log(log) {}
    Engine::Tasks::Task<> Init(bool isOptIn) override;
    void OptIn() override;
    void OptOut() override;

private:
    void Apply(bool isOptIn);
    std::shared_ptr<Engine::SocialSdk> _sdk;
    Engine::Log& _log;
};

class AttributionPrivacyTrackingTool final : public IPrivacyTrackingTool {
public:
    // The API key comes from the app settings ("AttributionApiKey") and is never logged.
    AttributionPrivacyTrackingTool(std::shared_ptr<Engine::AttributionSdk> sdk, std::string apiKey, Engine::Log& log)
        : _sdk(std::move(sdk)), _apiKey(std::move(apiKey)), _log(log) {}
    Engine::Tasks::Task<> Init(bool isOptIn) override;
    void OptIn() override;
    void OptOut() override;

private:
    std::shared_ptr<Engine::AttributionSdk> _sdk;
    std::string _apiKey;
    Engine::Log& _log;
};

class EngineAnalyticsPrivacyTrackingTool final : public IPrivacyTrackingTool {
public:
    EngineAnalyticsPrivacyTrackingTool(std::shared_ptr<Engine::AnalyticsService> analytics, Engine::Log& log)
        : _analytics(std::move(analytics)), _log(log) {}
    Engine::Tasks::Task<> Init(bool isOptIn) override;
    void OptIn() override;
    void OptOut() override;

private:
    std::shared_ptr<Engine::AnalyticsService> _analytics;
    Engine::Log& _log;
};

// Starts the ad SDK with the key of the app settings ("AdsSdkKey", never logged) and waits, 0.1 s
// checks of real time, for its initialised event. An SDK that never answers would hold the game at
// the launcher for ever: after the time-out the wait ends with a log line and the launch goes on.
class AdMediationPrivacyTrackingTool final : public IPrivacyTrackingTool {
public:
    static constexpr int PollIntervalMilliseconds = 100;
    AdMediationPrivacyTrackingTool(Engine::AdNetwork& network, std::string sdkKey, double timeOutSeconds, Engine::Log& log)
        : _network(network), _sdkKey(std::move(sdkKey)), _timeOutSeconds(timeOutSeconds), _log(log) {}
    Engine::Tasks::Task<> Init(bool isOptIn) override;
    void OptIn() override;
    void OptOut() override;

private:
    struct State {
        bool initialized = false;
    };
    Engine::AdNetwork& _network;
    std::string _sdkKey;
    double _timeOutSeconds;
    Engine::Log& _log;
    std::shared_ptr<State> _state = std::make_shared<State>();
    Engine::Rx::CompositeDisposable _subscriptions;
};

}  // namespace QZ::PTT
