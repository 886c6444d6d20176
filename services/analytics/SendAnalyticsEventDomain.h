#pragma once
// Every analytics event of the game is built here. Events go to the engine's analytics service,
// except the milestone stage event, which goes to the attribution SDK. A few events count how often
// they happened (in the unprefixed preference store) and two are sent once per installation.
#include <memory>
#include <string>
#include <string_view>

#include "contracts/services/ISendAnalyticsEvent.h"
#include "engine/analytics/Analytics.h"
#include "engine/di/Container.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/settings/AppSettings.h"
#include "services/analytics/QZCVTargetCheckDomain.h"

namespace Core::Domain {

class SendAnalyticsEventDomain final : public ISendAnalyticsEvent {
public:
    static constexpr std::string_view SendDlVersionKey = "SendDlVersion";
    static constexpr std::string_view SendFirstGameStartKey = "SendFirstGameStart";
    // Counters, each the number of times its event was sent.
    static constexpr std::string_view NormalSkinRewardKey = "normalSkinReward";
    static constexpr std::string_view NormalSkinStagePlayKey = "normalSkinStagePlay";
    static constexpr std::string_view SpecialSkinCoinKey = "specislSkinCoin";
    static constexpr std::string_view SpecialSkinStagePlayKey = "specialSkinStagePlay";
    static constexpr std::string_view ShowAttOriginalDialogKey = "showAttOriginalDialog";
    static constexpr std::string_view ShowAttNativeDialogKey = "showAttNativeDialog";

    // The attribution API key comes from the app settings.
    using Deps = Engine::DI::Deps<QZCVTargetCheckDomain, Engine::PlayerPrefs, Engine::AnalyticsService,
                                  Engine::AttributionSdk, Engine::AppSettings>;
    SendAnalyticsEventDomain(std::shared_ptr<QZCVTargetCheckDomain> qzcvTargetChecker,
                             std::shared_ptr<Engine::PlayerPrefs> prefs, std::shared_ptr<Engine::AnalyticsService> analytics,
                             std::shared_ptr<Engine::AttributionSdk> attribution,
                             std::shared_ptr<Engine::AppSettings> settings);

    // Once per installation; marks the installation as a conversion-value target.
    void SendDlVersion(std::string_view version);

    void SendLevelStart(int level) override;
    void SendLevelEnd(int level) override;
    void SendGameStart(int level) override;
    void SendLevelStartChallenge(int level) override;
    void SendLevelEndChallenge(int level) override;
    void SendGameStartChallenge(int level, bool isCleared) override;
    void SendLevelStartVip(int level) override;
    void SendLevelEndVip(int level) override;
    void SendWatchInterstitial(int level) override;
    void SendWatchRewardForSkipLevel(int stageIndex) override;
    void SendWatchRewardForGetCoin(int stageIndex, int multiplyCoefficient) override;
    void SendWatchRewardForRandomNormalSkin(int stageIndex) override;
    void SendWatchRewardForSelectedNormalSkin(int stageIndex) override;
    void SendWatchRewardForSelectedSpecialSkin(int stageIndex) override;
    void SendWatchRewardForChallengeStage(int stageIndex) override;
    void SendGetNormalSkinWithReward() override;
    void SendGetNormalSkinWithStagePlay() override;
    void SendGetSpecialSkinWithCoin(std::string_view name) override;
    void SendGetSpecialSkinWithStagePlay(std::string_view name) override;
    void SendRemoteSettingsValue(AnalyticsParameters settings) override;
    void SendShowAttOriginalDialog() override;
    void SendShowAttNativeDialog() override;
    void SendAttOriginalDialogResult(bool result) override;
    void SendAttNativeDialogResult(bool result) override;
    void SendCpeStageNumber(int stageIndex) override;
    void SendLocalNotificationResult(bool withNotification, bool hasPermission) override;

private:
    void Send(std::string_view name, const AnalyticsParameters& parameters);
    void SendStage(std::string_view name, int level);
    void SendWatchReward(std::string type, int stageIndex);
    // Reads the counter, stores it one higher and answers the new value.
    int Count(std::string_view key);

    std::shared_ptr<QZCVTargetCheckDomain> _qzcvTargetChecker;
    std::shared_ptr<Engine::PlayerPrefs> _prefs;
    std::shared_ptr<Engine::AnalyticsService> _analytics;
    std::shared_ptr<Engine::AttributionSdk> _attribution;
    std::string _attributionApiKey;
};

}  // namespace Core::Domain
