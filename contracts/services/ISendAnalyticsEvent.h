/*
 * Gives each event its own method with typed arguments, which keeps event names on the
 * implementing side. Normal, challenge and VIP stages have separate level start and end calls, so
 * the caller must pick the one for its mode. The calls return nothing, so a caller can't learn
 * here whether an event was sent.
 */
#pragma once
// Every analytics event of the game. Callers pass values, never event names.
#include <string_view>

#include "contracts/services/AnalyticsParameters.h"

namespace Core::Domain {

class ISendAnalyticsEvent {
public:
    virtual ~ISendAnalyticsEvent() = default;

    virtual void SendLevelStart(int level) = 0;
    virtual void SendLevelEnd(int level) = 0;
    virtual void SendGameStart(int level) = 0;
    virtual void SendLevelStartChallenge(int level) = 0;
    virtual void SendLevelEndChallenge(int level) = 0;
    // Takes the cleared state as well, unlike SendGameStart for normal stages. VIP stages have no
    // game start event.
    virtual void SendGameStartChallenge(int level, bool isCleared) = 0;
    virtual void SendLevelStartVip(int level) = 0;
    virtual void SendLevelEndVip(int level) = 0;
    virtual void SendWatchInterstitial(int level) = 0;
    virtual void SendWatchRewardForSkipLevel(int stageIndex) = 0;
    virtual void SendWatchRewardForGetCoin(int stageIndex, int multiplyCoefficient) = 0;
    virtual void SendWatchRewardForRandomNormalSkin(int stageIndex) = 0;
    virtual void SendWatchRewardForSelectedNormalSkin(int stageIndex) = 0;
    virtual void SendWatchRewardForSelectedSpecialSkin(int stageIndex) = 0;
    virtual void SendWatchRewardForChallengeStage(int stageIndex) = 0;
    virtual void SendGetNormalSkinWithReward() = 0;
    virtual void SendGetNormalSkinWithStagePlay() = 0;
    // Special skins are reported by name, while the normal skin events above carry none. The view
    // must stay valid during the call.
    virtual void SendGetSpecialSkinWithCoin(std::string_view name) = 0;
    virtual void SendGetSpecialSkinWithStagePlay(std::string_view name) = 0;
    // Sent as given, keys in the caller's order.
    virtual void SendRemoteSettingsValue(AnalyticsParameters settings) = 0;
    virtual void SendShowAttOriginalDialog() = 0;
    virtual void SendShowAttNativeDialog() = 0;
    virtual void SendAttOriginalDialogResult(bool result) = 0;
    virtual void SendAttNativeDialogResult(bool result) = 0;
    virtual void SendCpeStageNumber(int stageIndex) = 0;
    // Two neighbouring bools, so a swapped pair still compiles; keep the order when calling.
    virtual void SendLocalNotificationResult(bool withNotification, bool hasPermission) = 0;
};

}  // namespace Core::Domain
