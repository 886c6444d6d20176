/*
 * Lets a test check which analytics were sent, with what values and in what order, and choose the
 * stage progress the tested code reads. Senders with number or flag arguments share one formatter,
 * the others write their text themselves, and all append to one public list. Nothing here empties
 * that list, so a test interested only in later calls must clear it first.
 */
#pragma once
// Fakes for the progression tests: analytics that records every call as text and a settable stage
// progress. Borrow and QuietRuntime come from the frame tests' helpers.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/frame/IObservableStageProgress.h"
#include "contracts/services/ISendAnalyticsEvent.h"
#include "engine/core/Runtime.h"
#include "tests/frame/FrameServicesTestSupport.h"

namespace ProgressionTesting {

using FrameTesting::Borrow;
using FrameTesting::QuietRuntime;

// Each call as "Name(arg,arg)", in call order.
class RecordingAnalytics final : public Core::Domain::ISendAnalyticsEvent {
public:
    std::vector<std::string> calls;

    // Compares the whole text, arguments included: "SendLevelStart(3)" counts only starts of level
    // 3, and "SendLevelStart" without brackets counts nothing.
    int Count(std::string_view call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }

    void SendLevelStart(int level) override { Add("SendLevelStart", level); }
    void SendLevelEnd(int level) override { Add("SendLevelEnd", level); }
    void SendGameStart(int level) override { Add("SendGameStart", level); }
    void SendLevelStartChallenge(int level) override { Add("SendLevelStartChallenge", level); }
    void SendLevelEndChallenge(int level) override { Add("SendLevelEndChallenge", level); }
    // The flag is recorded as a number: level 4 with true becomes "SendGameStartChallenge(4,1)".
    void SendGameStartChallenge(int level, bool isCleared) override { Add("SendGameStartChallenge", level, isCleared); }
    void SendLevelStartVip(int level) override { Add("SendLevelStartVip", level); }
    void SendLevelEndVip(int level) override { Add("SendLevelEndVip", level); }
    void SendWatchInterstitial(int level) override { Add("SendWatchInterstitial", level); }
    void SendWatchRewardForSkipLevel(int i) override { Add("SendWatchRewardForSkipLevel", i); }
    void SendWatchRewardForGetCoin(int i, int m) override { Add("SendWatchRewardForGetCoin", i, m); }
    void SendWatchRewardForRandomNormalSkin(int i) override { Add("SendWatchRewardForRandomNormalSkin", i); }
    void SendWatchRewardForSelectedNormalSkin(int i) override { Add("SendWatchRewardForSelectedNormalSkin", i); }
    void SendWatchRewardForSelectedSpecialSkin(int i) override { Add("SendWatchRewardForSelectedSpecialSkin", i); }
    void SendWatchRewardForChallengeStage(int i) override { Add("SendWatchRewardForChallengeStage", i); }
    void SendGetNormalSkinWithReward() override { calls.emplace_back("SendGetNormalSkinWithReward()"); }
    void SendGetNormalSkinWithStagePlay() override { calls.emplace_back("SendGetNormalSkinWithStagePlay()"); }
    // Add turns its arguments into int, which a string cannot become, so the text is built here.
    // The name goes in without quotes and is copied, so the view need not outlive the call.
    void SendGetSpecialSkinWithCoin(std::string_view n) override {
        calls.push_back("SendGetSpecialSkinWithCoin(" + std::string(n) + ")");
    }
    void SendGetSpecialSkinWithStagePlay(std::string_view n) override {
        calls.push_back("SendGetSpecialSkinWithStagePlay(" + std::string(n) + ")");
    }
    // The parameters are dropped, so a test can count these calls but not see what they carried.
    void SendRemoteSettingsValue(Core::Domain::AnalyticsParameters) override { calls.emplace_back("SendRemoteSettingsValue()"); }
    void SendShowAttOriginalDialog() override { calls.emplace_back("SendShowAttOriginalDialog()"); }
    void SendShowAttNativeDialog() override { calls.emplace_back("SendShowAttNativeDialog()"); }
    void SendAttOriginalDialogResult(bool r) override { Add("SendAttOriginalDialogResult", r); }
    void SendAttNativeDialogResult(bool r) override { Add("SendAttNativeDialogResult", r); }
    void SendCpeStageNumber(int i) override { Add("SendCpeStageNumber", i); }
    void SendLocalNotificationResult(bool w, bool p) override { Add("SendLocalNotificationResult", w, p); }

private:
    // Takes any number of arguments that convert to int; a fraction would be cut off.
    template <class... A>
    void Add(std::string_view name, A... args) {
        std::string text(name);
        text += '(';
        // The fold below runs left to right and puts a comma before every argument but the first.
        // For 2 and 50 it adds "2", clears the flag, then adds ",50", giving "(2,50)".
        bool first = true;
        ((text += (first ? "" : ","), text += std::to_string(static_cast<int>(args)), first = false), ...);
        text += ')';
        calls.push_back(std::move(text));
    }
};

// GetProgress reads the public field at each call, so a test can change `progress` midway and the
// next read sees it. Nothing is announced on a change.
class FixedStageProgress final : public SDM::IObservableStageProgress {
public:
    // In `progress(progress)` the outer name is the field and the inner one the parameter.
    explicit FixedStageProgress(int progress = 1) : progress(progress) {}
    int GetProgress() const override { return progress; }
    int progress;
};

}  // namespace ProgressionTesting
