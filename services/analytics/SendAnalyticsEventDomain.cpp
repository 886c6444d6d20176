/*
 * Turns game events into named analytics events with their parameters. Almost every public method
 * ends in Send, many by way of SendStage or SendWatchReward, which fix the parameter names; the
 * milestone event goes to the attribution SDK instead. The preference store holds the running
 * counts that some events carry and the marks that keep others from being sent twice. The marks
 * are tested by presence, not by value, so removing a key lets its event go out again.
 */
#include "services/analytics/SendAnalyticsEventDomain.h"

#include <limits>
#include <utility>

#include "services/analytics/AttributionEventSender.h"

namespace Core::Domain {

// The settings are read here and not kept, so the API key stays the same for the life of this
// object.
SendAnalyticsEventDomain::SendAnalyticsEventDomain(std::shared_ptr<QZCVTargetCheckDomain> qzcvTargetChecker,
                                                   std::shared_ptr<Engine::PlayerPrefs> prefs,
                                                   std::shared_ptr<Engine::AnalyticsService> analytics,
                                                   std::shared_ptr<Engine::AttributionSdk> attribution,
                                                   std::shared_ptr<Engine::AppSettings> settings)
    : _qzcvTargetChecker(std::move(qzcvTargetChecker)),
      _prefs(std::move(prefs)),
      _analytics(std::move(analytics)),
      _attribution(std::move(attribution)),
      _attributionApiKey(settings->String(AttributionEventSender::AttributionApiKeySetting)) {}

void SendAnalyticsEventDomain::Send(std::string_view name, const AnalyticsParameters& parameters) {
    _analytics->CustomEvent(name, parameters);
}

void SendAnalyticsEventDomain::SendStage(std::string_view name, int level) { Send(name, {{"stage_no", level}}); }

// The rewarded views share one event name; the type tells what the ad was watched for.
void SendAnalyticsEventDomain::SendWatchReward(std::string type, int stageIndex) {
    Send("watch_reward", {{"type", std::move(type)}, {"stage_index", stageIndex}});
}

// A missing key reads as 0, so the first call answers 1 and an event's number starts at 1. The
// method writes as it reads: call it exactly once per event sent.
int SendAnalyticsEventDomain::Count(std::string_view key) {
    const int n = _prefs->GetInt(key, 0);
    // A count at the top of the range stays there rather than wrapping negative.
    const int next = n < std::numeric_limits<int>::max() ? n + 1 : n;
    _prefs->SetInt(key, next);
    return next;
}

void SendAnalyticsEventDomain::SendDlVersion(std::string_view version) {
    if (_prefs->HasKey(SendDlVersionKey)) return;
    Send("dl_version", {{"dl_version", std::string(version)}});
    // Set before the flag below, because it is the flag's method that saves the store.
    _prefs->SetInt(SendDlVersionKey, 1);
    // Saves the store, so that both marks reach the disk together.
    _qzcvTargetChecker->ActivateQZCVTargetFlag();
}

// Level 1 is reported once per installation, other levels every time: starting levels 1, 1, 2, 2
// sends three events.
void SendAnalyticsEventDomain::SendLevelStart(int level) {
    if (level == 1 && _prefs->HasKey(SendFirstGameStartKey)) return;
    SendStage("level_start", level);
    if (level == 1) _prefs->SetInt(SendFirstGameStartKey, 1);
}

void SendAnalyticsEventDomain::SendLevelEnd(int level) { SendStage("level_end", level); }
void SendAnalyticsEventDomain::SendGameStart(int level) { SendStage("game_start", level); }
void SendAnalyticsEventDomain::SendLevelStartChallenge(int level) { SendStage("level_start_chal", level); }
void SendAnalyticsEventDomain::SendLevelEndChallenge(int level) { SendStage("level_end_chal", level); }

void SendAnalyticsEventDomain::SendGameStartChallenge(int level, bool isCleared) {
    Send("game_start_chal", {{"stage_no", level}, {"clear", isCleared}});
}

void SendAnalyticsEventDomain::SendLevelStartVip(int level) { SendStage("level_start_vip", level); }
void SendAnalyticsEventDomain::SendLevelEndVip(int level) { SendStage("level_end_vip", level); }
void SendAnalyticsEventDomain::SendWatchInterstitial(int level) { SendStage("watch_interstitial", level); }

void SendAnalyticsEventDomain::SendWatchRewardForSkipLevel(int stageIndex) { SendWatchReward("skip", stageIndex); }

// The factor becomes part of the type, so 3 is sent as coinx3 and each factor is a type of its
// own.
void SendAnalyticsEventDomain::SendWatchRewardForGetCoin(int stageIndex, int multiplyCoefficient) {
    SendWatchReward("coinx" + std::to_string(multiplyCoefficient), stageIndex);
}

void SendAnalyticsEventDomain::SendWatchRewardForRandomNormalSkin(int stageIndex) {
    SendWatchReward("normalSkin", stageIndex);
}
void SendAnalyticsEventDomain::SendWatchRewardForSelectedNormalSkin(int stageIndex) {
    SendWatchReward("selectedNormalSkin", stageIndex);
}
void SendAnalyticsEventDomain::SendWatchRewardForSelectedSpecialSkin(int stageIndex) {
    SendWatchReward("selectedSpecialSkin", stageIndex);
}
void SendAnalyticsEventDomain::SendWatchRewardForChallengeStage(int stageIndex) {
    SendWatchReward("challengeStage", stageIndex);
}

// Skins from rewards and from stage play have separate counters: two by reward and then one by
// stage play send times 1, 2 and 1.
void SendAnalyticsEventDomain::SendGetNormalSkinWithReward() {
    Send("get_normal_skin", {{"type", std::string("reward")}, {"times", Count(NormalSkinRewardKey)}});
}

void SendAnalyticsEventDomain::SendGetNormalSkinWithStagePlay() {
    Send("get_normal_skin", {{"type", std::string("stageplay")}, {"times", Count(NormalSkinStagePlayKey)}});
}

// The counter belongs to the way of getting a skin, not to its name: the first two skins got with
// coins send times 1 and 2, even if they differ.
void SendAnalyticsEventDomain::SendGetSpecialSkinWithCoin(std::string_view name) {
    Send("get_special_skin",
         {{"type", std::string("coin")}, {"times", Count(SpecialSkinCoinKey)}, {"name", std::string(name)}});
}

void SendAnalyticsEventDomain::SendGetSpecialSkinWithStagePlay(std::string_view name) {
    Send("get_special_skin",
         {{"type", std::string("stageplay")}, {"times", Count(SpecialSkinStagePlayKey)}, {"name", std::string(name)}});
}

void SendAnalyticsEventDomain::SendRemoteSettingsValue(AnalyticsParameters settings) { Send("remote_setting", settings); }

void SendAnalyticsEventDomain::SendShowAttOriginalDialog() {
    // Count runs while the parameters are built, so the stored number is already raised when the
    // event goes out.
    Send("att_original_dialog", {{"view", Count(ShowAttOriginalDialogKey)}});
}

void SendAnalyticsEventDomain::SendShowAttNativeDialog() {
    Send("att_native_dialog", {{"view", Count(ShowAttNativeDialogKey)}});
}

void SendAnalyticsEventDomain::SendAttOriginalDialogResult(bool result) {
    Send("att_original_dialog_result", {{"result", result}});
}

void SendAnalyticsEventDomain::SendAttNativeDialogResult(bool result) {
    Send("att_native_dialog_result", {{"result", result}});
}

// The stage goes into the event name because SendEvent takes a single string and no parameters;
// stage index 10 gives level_complete_10.
void SendAnalyticsEventDomain::SendCpeStageNumber(int stageIndex) {
    AttributionEventSender::SendEvent(*_attribution, _attributionApiKey, "level_complete_" + std::to_string(stageIndex));
}

void SendAnalyticsEventDomain::SendLocalNotificationResult(bool withNotification, bool hasPermission) {
    Send("comeback", {{"with_notification", withNotification}, {"has_notification_permission", hasPermission}});
}

}  // namespace Core::Domain
