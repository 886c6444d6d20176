/*
 * Puts the local settings into effect, reports the client's values to analytics and runs the
 * time-out for each fetch. Every check carries the fetch number it was started with and compares
 * it with the current one when it wakes. Only a check that is still current and finds the fetch
 * incomplete changes any state.
 */
#include "frame/remote/RemoteConfigDomain.h"

#include <utility>

#include "engine/rx/Observable.h"
#include "engine/tasks/Awaitables.h"
#include "frame/remote/ParseCpeStageNumbers.h"

namespace Core::Presenter {

RemoteConfigDomain::RemoteConfigDomain(std::shared_ptr<Core::Domain::ISendAnalyticsEvent> analyticsEventSender,
                                       std::shared_ptr<Engine::RemoteSettingsClient> remoteSettings,
                                       std::shared_ptr<Engine::Tasks::Scheduler> scheduler)
    : _analyticsEventSender(std::move(analyticsEventSender)), _remoteSettings(std::move(remoteSettings)),
      _scheduler(std::move(scheduler)) {
    // Must precede the check: it marks the settings complete, so the first check wakes after 5
    // seconds and ends without a time-out unless a fetch has begun.
    ApplyLocalSettings();
    StartTimeOutCheck();
}

void RemoteConfigDomain::ApplyLocalSettings() {
    _playingOrderFileName = _remoteSettings->GetString(GameOrderRemoteSettingsKey, "");
    _interstitialInterval = LocalInterstitialInterval;
    _abTestSegmentName.SetValue(std::string(LocalTestName));
    if (auto numbers = ParseCpeStageNumbers(LocalCpeStageNumbers)) _cpeStageNumbers = std::move(*numbers);
    _configFetchCompleted = true;
    SendSettingsReport();
}

// Each value is read afresh from the client: the report tells what the client holds, not what the
// game uses.
void RemoteConfigDomain::SendSettingsReport() {
    // Keys the client lacks are reported with the neutral defaults given here: empty text, 0 or
    // false.
    Core::Domain::AnalyticsParameters settings;
    settings.emplace_back(GameOrderRemoteSettingsKey, _remoteSettings->GetString(GameOrderRemoteSettingsKey, ""));
    settings.emplace_back(InterstitialIntervalKey, _remoteSettings->GetInt(InterstitialIntervalKey, 0));
    settings.emplace_back(TestNameRemoteSettingsKey, _remoteSettings->GetString(TestNameRemoteSettingsKey, ""));
    settings.emplace_back(IsReviewKey, _remoteSettings->GetBool(IsReviewKey, false));
    settings.emplace_back(CpeStageNumbersKey, _remoteSettings->GetString(CpeStageNumbersKey, ""));
    _analyticsEventSender->SendRemoteSettingsValue(std::move(settings));
}

void RemoteConfigDomain::FetchRemoteConfig() {
    _timeOut = false;
    _configFetchCompleted = false;
    // With fetches at 0 s and 3 s, the first check wakes at 5 s, sees an outdated number and
    // quits; the second times out at 8 s. The number must change before the new check starts, as
    // the check takes its copy then.
    ++_fetch;
    StartTimeOutCheck();
}

void RemoteConfigDomain::StartTimeOutCheck() { _scheduler->Run(TimeOutCheck(_fetch), _lifetime.Token()); }

Engine::Tasks::Task<> RemoteConfigDomain::TimeOutCheck(int fetch) {
    co_await Engine::Tasks::Delay(TimeOutSec, Engine::TimeKind::Scaled);
    if (fetch != _fetch || _configFetchCompleted) co_return;
    _timeOut = true;
    _configFetchCompleted = true;
    // Only the stage order falls back; the interval, the test name and the stage numbers keep
    // their local values.
    _playingOrderFileName = std::string(TimeOutGameOrder);
}

Engine::Rx::Observable<std::string> RemoteConfigDomain::ObservableAbTestSegmentName() const {
    return _abTestSegmentName.AsObservable();
}

}  // namespace Core::Presenter
