#pragma once
// PLACEHOLDERS, to be replaced one by one as the real services land: the smallest stand-ins for the
// application-wide and game-scene services that are still being built elsewhere, so that the game runs
// end to end meanwhile. Everything here is bound from BindPendingRootServices and
// BindPendingSceneServices only; a binding the real installer row already made is kept.
#include <memory>
#include <string>
#include <vector>

#include "contracts/services/ISendAnalyticsEvent.h"
#include "engine/core/Log.h"

namespace Engine::DI { class Container; }

namespace Pending {

// The analytics stand-in: keeps the event names in the order they were sent (and logs them).
class RecordingAnalytics final : public Core::Domain::ISendAnalyticsEvent {
public:
    explicit RecordingAnalytics(std::shared_ptr<Engine::Log> log) : _log(std::move(log)) {}
    void SendDlVersion(std::string_view version);
    const std::vector<std::string>& Events() const { return _events; }

    void SendLevelStart(int level) override { Record("level_start", level); }
    void SendLevelEnd(int level) override { Record("level_end", level); }
    void SendGameStart(int level) override { Record("game_start", level); }
    void SendLevelStartChallenge(int level) override { Record("level_start_challenge", level); }
    void SendLevelEndChallenge(int level) override { Record("level_end_challenge", level); }
    void SendGameStartChallenge(int level, bool) override { Record("game_start_challenge", level); }
    void SendLevelStartVip(int level) override { Record("level_start_vip", level); }
    void SendLevelEndVip(int level) override { Record("level_end_vip", level); }
    void SendWatchInterstitial(int level) override { Record("watch_interstitial", level); }
    void SendWatchRewardForSkipLevel(int stageIndex) override { Record("watch_reward_skip", stageIndex); }
    void SendWatchRewardForGetCoin(int stageIndex, int) override { Record("watch_reward_coin", stageIndex); }
    void SendWatchRewardForRandomNormalSkin(int stageIndex) override { Record("watch_reward_random_skin", stageIndex); }
    void SendWatchRewardForSelectedNormalSkin(int stageIndex) override { Record("watch_reward_normal_skin", stageIndex); }
    void SendWatchRewardForSelectedSpecialSkin(int stageIndex) override { Record("watch_reward_special_skin", stageIndex); }
    void SendWatchRewardForChallengeStage(int stageIndex) override { Record("watch_reward_challenge", stageIndex); }
    void SendGetNormalSkinWithReward() override { Record("get_normal_skin_reward", 0); }
    void SendGetNormalSkinWithStagePlay() override { Record("get_normal_skin_play", 0); }
    void SendGetSpecialSkinWithCoin(std::string_view) override { Record("get_special_skin_coin", 0); }
    void SendGetSpecialSkinWithStagePlay(std::string_view) override { Record("get_special_skin_play", 0); }
    void SendRemoteSettingsValue(Core::Domain::AnalyticsParameters) override { Record("remote_setting", 0); }
    void SendShowAttOriginalDialog() override {}
    void SendShowAttNativeDialog() override {}
    void SendAttOriginalDialogResult(bool) override {}
    void SendAttNativeDialogResult(bool) override {}
    void SendCpeStageNumber(int stageIndex) override { Record("cpe_stage", stageIndex); }
    void SendLocalNotificationResult(bool, bool) override { Record("comeback", 0); }

private:
    void Record(std::string name, int value);
    std::shared_ptr<Engine::Log> _log;
    std::vector<std::string> _events;
};

// The store-review request flag: set at the clear of every thirtieth normal stage, consumed when the
// next game scene starts.
class RequestReviewService {
public:
    void NotifyStageClear(int stageIndex) { if (stageIndex > 0 && stageIndex % 30 == 0) _requestFlag = true; }
    bool RequestFlag() const { return _requestFlag; }
    void RequestReview() {}
    void DisableRequestReviewFlag() { _requestFlag = false; }

private:
    bool _requestFlag = false;
};

// Binds what the root installer's rows cannot bind yet. Called once, after the rows that exist.
void BindPendingRootServices(Engine::DI::Container& container);
// The same for a game scene's container.
void BindPendingSceneServices(Engine::DI::Container& container);

}  // namespace Pending

namespace GSM { class ISceneController; }
namespace Pending {
// The scene-controller facade: waits for the stage order, then builds the scene manager.
std::shared_ptr<GSM::ISceneController> MakeWaitingSceneController(Engine::DI::Container& container);
}  // namespace Pending
