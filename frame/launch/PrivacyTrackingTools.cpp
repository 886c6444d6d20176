/*
 * Carries the player's choice into four SDKs, each behind the same three operations. Init applies
 * the choice by calling the tool's own OptIn or OptOut, which can also be called later to switch
 * it. The social and ad tools apply it once their SDK is initialised; the other two apply it at
 * once. Only the ad tool makes its task wait for the SDK.
 */
#include "frame/launch/PrivacyTrackingTools.h"

#include "engine/ads/AdNetwork.h"
#include "engine/analytics/Analytics.h"
#include "engine/core/Log.h"
#include "engine/social/SocialSdk.h"
#include "engine/tasks/Tasks.h"

namespace QZ::PTT {

// --- social SDK --------------------------------------------------------------------------------------

Engine::Tasks::Task<> SocialPrivacyTrackingTool::Init(bool isOptIn) {
    // The task ends without waiting for the callback, so a slow SDK does not hold up the launch.
    // The callback uses this tool, which must therefore outlive the initialisation.
    if (_sdk->IsInitialized())
        Apply(isOptIn);
    else
        _sdk->Init([this, isOptIn] { Apply(isOptIn); });
    co_return;
}

void SocialPrivacyTrackingTool::Apply(bool isOptIn) {
    if (isOptIn)
        OptIn();
    else
        OptOut();
    // Comes after the switch, so the choice is already set when the app is activated.
    _sdk->ActivateApp();
}

void SocialPrivacyTrackingTool::OptIn() {
    _log.Info("#QZL : Social OptIn");
    _sdk->SetAutoLogAppEventsEnabled(true);
    // The empty list takes the place of the one OptOut sets.
    _sdk->SetDataProcessingOptions({});
}

void SocialPrivacyTrackingTool::OptOut() {
    _log.Info("#QZL : Social OptOut");
    _sdk->SetAutoLogAppEventsEnabled(false);
    _sdk->SetDataProcessingOptions({"LDU"}, 0, 0);
}

// --- attribution SDK ---------------------------------------------------------------------------------

Engine::Tasks::Task<> AttributionPrivacyTrackingTool::Init(bool isOptIn) {
    if (isOptIn)
        OptIn();
    else
        OptOut();
    // Connecting: the stand-in's instance for the key is what the events go through.
    if (_apiKey.empty()) _log.Warning("#QZL : Attribution has no API key in the app settings");
    co_return;
}

void AttributionPrivacyTrackingTool::OptIn() {
    _log.Info("#QZL : Attribution OptIn");
    _sdk->SetOptOut(false);
}

void AttributionPrivacyTrackingTool::OptOut() {
    _log.Info("#QZL : Attribution OptOut");
    _sdk->SetOptOut(true);
}

// --- engine analytics --------------------------------------------------------------------------------

Engine::Tasks::Task<> EngineAnalyticsPrivacyTrackingTool::Init(bool isOptIn) {
    if (isOptIn)
        OptIn();
    else
        OptOut();
    co_return;
}

void EngineAnalyticsPrivacyTrackingTool::OptIn() {
    _log.Info("#QZL : Analytics OptIn");
    _analytics->SetOptOut(false);
}

void EngineAnalyticsPrivacyTrackingTool::OptOut() {
    _log.Info("#QZL : Analytics OptOut");
    _analytics->SetOptOut(true);
}

// --- ad mediation ------------------------------------------------------------------------------------

Engine::Tasks::Task<> AdMediationPrivacyTrackingTool::Init(bool isOptIn) {
    if (_network.IsInitialized()) {
        if (isOptIn)
            OptIn();
        else
            OptOut();
        co_return;
    }
    // Subscribed before Initialize, so an event raised during that call is not missed. The
    // subscription outlasts the wait: an SDK that comes up after the time-out still gets the
    // choice.
    _network.OnSdkInitialized()
        .Subscribe([this, state = _state, isOptIn] {
            state->initialized = true;
            if (isOptIn)
                OptIn();
            else
                OptOut();
        })
        .AddTo(_subscriptions);
    _network.Initialize(_sdkKey);
    const std::shared_ptr<const State> state = _state;
    // Adds up the nominal delays instead of measuring time. A time-out of 0.25 s ends after three
    // delays, when the sum reaches 0.3.
    double waited = 0;
    while (!state->initialized) {
        if (waited >= _timeOutSeconds) {
            _log.Warning("#QZL : the ad SDK did not initialise within " + std::to_string(static_cast<int>(_timeOutSeconds)) +
                         " s; the game goes on without waiting for it");
            co_return;
        }
        co_await Engine::Tasks::DelayMs(PollIntervalMilliseconds, Engine::TimeKind::Real);
        waited += PollIntervalMilliseconds / 1000.0;
    }
}

void AdMediationPrivacyTrackingTool::OptIn() {
    _log.Info("#QZL : AdMediation OptIn");
    _network.SetDoNotSell(false);
    _network.SetHasUserConsent(true);
}

// Both flags are written at each switch, so neither keeps its value from an earlier choice.
void AdMediationPrivacyTrackingTool::OptOut() {
    _log.Info("#QZL : AdMediation OptOut");
    _network.SetDoNotSell(true);
    _network.SetHasUserConsent(false);
}

}  // namespace QZ::PTT
