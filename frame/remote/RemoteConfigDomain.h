#pragma once
// The game's tunable settings. They are keys of the remote-settings client, but the game applies
// fixed local values at start-up and is complete at once; the client's values are read only for the
// stage-order name and for the "remote_setting" report to analytics. A fetch reaches no server: it
// only restarts a 5-second time-out that falls back to the stage order "default".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/frame/IRemoteConfig.h"
#include "contracts/services/ISendAnalyticsEvent.h"
#include "engine/core/Lifetime.h"
#include "engine/di/Container.h"
#include "engine/remote/RemoteSettingsClient.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"

namespace Core::Presenter {

class RemoteConfigDomain final : public Core::Domain::IRemoteConfig {
public:
    static constexpr std::string_view GameOrderRemoteSettingsKey = "GameOrder";
    static constexpr std::string_view InterstitialIntervalKey = "InterstitialInterval";
    static constexpr std::string_view TestNameRemoteSettingsKey = "TestName";
    static constexpr std::string_view CpeStageNumbersKey = "AndroidCpeStageNumbers";
    static constexpr std::string_view IsReviewKey = "IsReview";
    static constexpr double TimeOutSec = 5.0;

    // The values in effect, whatever the client holds.
    static constexpr int LocalInterstitialInterval = 3;
    static constexpr std::string_view LocalTestName = "None";
    static constexpr std::string_view LocalCpeStageNumbers = "300";
    static constexpr std::string_view TimeOutGameOrder = "default";

    using Deps = Engine::DI::Deps<Core::Domain::ISendAnalyticsEvent, Engine::RemoteSettingsClient,
                                  Engine::Tasks::Scheduler>;
    // Applies the local settings, sends the settings report and starts the first time-out check.
    RemoteConfigDomain(std::shared_ptr<Core::Domain::ISendAnalyticsEvent> analyticsEventSender,
                       std::shared_ptr<Engine::RemoteSettingsClient> remoteSettings,
                       std::shared_ptr<Engine::Tasks::Scheduler> scheduler);
    RemoteConfigDomain(const RemoteConfigDomain&) = delete;
    RemoteConfigDomain& operator=(const RemoteConfigDomain&) = delete;

    bool ConfigFetchCompleted() const override { return _configFetchCompleted; }
    std::string PlayingOrderFileName() const override { return _playingOrderFileName; }
    int InterstitialInterval() const override { return _interstitialInterval; }
    bool TimeOut() const override { return _timeOut; }
    std::vector<int> CpeStageNumbers() const override { return _cpeStageNumbers; }
    // Incomplete for the next 5 s of game time, then complete and timed out with the order "default".
    void FetchRemoteConfig() override;
    // Replays the current name to each new subscriber.
    Engine::Rx::Observable<std::string> ObservableAbTestSegmentName() const override;

private:
    void ApplyLocalSettings();
    void SendSettingsReport();
    void StartTimeOutCheck();
    Engine::Tasks::Task<> TimeOutCheck(int fetch);

    std::shared_ptr<Core::Domain::ISendAnalyticsEvent> _analyticsEventSender;
    std::shared_ptr<Engine::RemoteSettingsClient> _remoteSettings;
    std::shared_ptr<Engine::Tasks::Scheduler> _scheduler;
    bool _configFetchCompleted = false;
    bool _timeOut = false;
    std::string _playingOrderFileName;
    int _interstitialInterval = 2;
    std::vector<int> _cpeStageNumbers;
    Engine::Rx::ReactiveProperty<std::string> _abTestSegmentName;
    // Only the check of the latest fetch may end it; an older one still running would cut it short.
    int _fetch = 0;
    // The pending check never resumes into a destroyed domain.
    Engine::Lifetime _lifetime;
};

}  // namespace Core::Presenter

namespace Core::Domain {
// Callers look for it beside its interface.
using Core::Presenter::RemoteConfigDomain;
}  // namespace Core::Domain
