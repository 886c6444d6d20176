// The analytics events as they land in analytics.jsonl and attribution.jsonl: names, parameters in
// order, once-guards and counters in the preference store, and the player's opt-out.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "services/analytics/QZCVTargetCheckDomain.h"
#include "services/analytics/SendAnalyticsEventDomain.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

using Core::Domain::QZCVTargetCheckDomain;
using Core::Domain::SendAnalyticsEventDomain;
using ServicesTesting::Borrow;
using ServicesTesting::ReadFile;
using ServicesTesting::ReadLines;

// Drives the analytics operations against a temporary folder and checks what ends up on disk and
// in the preference store. The fixture takes its files, clock, store and settings from the rig,
// and Make builds a domain over them, so several domains in one test share the same guards and
// counters, like launches of one installation. Most tests send through a domain and then compare
// Events, which reads the analytics file back in the order written. The attribution file is
// checked apart, since the milestone event goes there and the others must leave it uncreated.
struct AnalyticsTest : ::testing::Test, ServicesTesting::AnalyticsRig {
    // The rig is a base class, so prefs already exists when this initializer runs and outlives the
    // target on the way down.
    std::shared_ptr<QZCVTargetCheckDomain> target = std::make_shared<QZCVTargetCheckDomain>(Borrow<Engine::PlayerPrefs>(prefs));
    // Each call gives a new domain without memory of its own from earlier ones; only the borrowed
    // objects carry over. Borrowed pointers own nothing, so a domain must not outlive the fixture.
    std::shared_ptr<SendAnalyticsEventDomain> Make() {
        return std::make_shared<SendAnalyticsEventDomain>(target, Borrow<Engine::PlayerPrefs>(prefs), Borrow(analytics),
                                                          Borrow(attribution), Borrow(settings));
    }
    // The events written so far as "name {parameters}".
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        // The lines are parsed as ordered_json, which keeps keys in file order, so a swapped
        // parameter changes the dumped text and fails the comparison. A file that does not exist
        // gives an empty list.
        for (const auto& line : ReadLines(AnalyticsFile())) out.push_back(line["name"].get<std::string>() + " " + line["parameters"].dump());
        return out;
    }
};

TEST_F(AnalyticsTest, OneClearReadsAsAPersonWouldExpect) {
    auto events = Make();
    // Installing the root, the first scene, a clear of stage 1 and the next scene.
    events->SendDlVersion("1.4.0");
    events->SendLevelStart(1);
    events->SendGameStart(1);
    // Time stands still unless a test advances it, so the three events before this share one
    // timestamp. 41250 ms takes 21:00:00.000 to 21:00:41.250, and the later 2500 ms gives
    // 21:00:43.750.
    clock.Advance(std::chrono::milliseconds(41250));
    events->SendLevelEnd(1);
    events->SendLevelStart(2);
    clock.Advance(std::chrono::milliseconds(2500));
    events->SendGameStart(2);

    // Compares the whole file as text, which also pins the key order, the milliseconds in the time
    // and the newline after the last event.
    EXPECT_EQ(ReadFile(AnalyticsFile()),
              R"({"name":"dl_version","parameters":{"dl_version":"1.4.0"},"time":"2026-12-30T21:00:00.000Z"}
{"name":"level_start","parameters":{"stage_no":1},"time":"2026-12-30T21:00:00.000Z"}
{"name":"game_start","parameters":{"stage_no":1},"time":"2026-12-30T21:00:00.000Z"}
{"name":"level_end","parameters":{"stage_no":1},"time":"2026-12-30T21:00:41.250Z"}
{"name":"level_start","parameters":{"stage_no":2},"time":"2026-12-30T21:00:41.250Z"}
{"name":"game_start","parameters":{"stage_no":2},"time":"2026-12-30T21:00:43.750Z"}
)");
    // The attribution file appears only once something is written to it, so its absence shows that
    // none of these events went there.
    EXPECT_FALSE(std::filesystem::exists(AttributionFile()));
}

TEST_F(AnalyticsTest, TheInstallationEventsGoOutOnceAndMarkTheTarget) {
    // Two separate domains on purpose: the marks have to reach the store, not just the object that
    // sent the event.
    Make()->SendDlVersion("1.4.0");
    Make()->SendLevelStart(1);
    EXPECT_EQ(prefs.GetInt("SendDlVersion", 0), 1);
    EXPECT_EQ(prefs.GetInt("SendFirstGameStart", 0), 1);
    EXPECT_EQ(prefs.GetInt("qzcvtarget", 0), 1);
    EXPECT_TRUE(target->IsQZCVTarget());
    // The target mark is saved at once, and the download mark with it.
    EXPECT_EQ(prefs.SaveCount(), 1);

    // A second launch of the same installation.
    auto again = Make();
    // A new version number does not reopen the guard: the mark belongs to the installation, so
    // 1.4.1 leaves no second dl_version line.
    again->SendDlVersion("1.4.1");
    again->SendLevelStart(1);
    // Later stages are never guarded, whatever the first-start mark holds.
    again->SendLevelStart(2);
    // The same stage twice gives two lines, which tells an unguarded stage from one that is merely
    // guarded under its own number.
    again->SendLevelStart(2);
    EXPECT_EQ(Events(), (std::vector<std::string>{R"(dl_version {"dl_version":"1.4.0"})", R"(level_start {"stage_no":1})",
                                                  R"(level_start {"stage_no":2})", R"(level_start {"stage_no":2})"}));
}

TEST_F(AnalyticsTest, EachOperationSendsItsEventWithItsParametersInOrder) {
    auto e = Make();
    // Each row pairs a call with the one line it must produce. The argument order matters in the
    // coin rows: (4, 9) puts 4 in stage_index and 9 in the type, giving coinx9.
    const struct {
        std::function<void()> send;
        const char* expected;
    } cases[] = {
        {[&] { e->SendLevelEnd(7); }, R"(level_end {"stage_no":7})"},
        {[&] { e->SendGameStart(8); }, R"(game_start {"stage_no":8})"},
        {[&] { e->SendLevelStartChallenge(3); }, R"(level_start_chal {"stage_no":3})"},
        {[&] { e->SendLevelEndChallenge(3); }, R"(level_end_chal {"stage_no":3})"},
        {[&] { e->SendGameStartChallenge(3, false); }, R"(game_start_chal {"stage_no":3,"clear":false})"},
        {[&] { e->SendLevelStartVip(12); }, R"(level_start_vip {"stage_no":12})"},
        {[&] { e->SendLevelEndVip(12); }, R"(level_end_vip {"stage_no":12})"},
        {[&] { e->SendWatchInterstitial(5); }, R"(watch_interstitial {"stage_no":5})"},
        {[&] { e->SendWatchRewardForSkipLevel(6); }, R"(watch_reward {"type":"skip","stage_index":6})"},
        {[&] { e->SendWatchRewardForGetCoin(4, 9); }, R"(watch_reward {"type":"coinx9","stage_index":4})"},
        {[&] { e->SendWatchRewardForGetCoin(4, 2); }, R"(watch_reward {"type":"coinx2","stage_index":4})"},
        {[&] { e->SendWatchRewardForRandomNormalSkin(9); }, R"(watch_reward {"type":"normalSkin","stage_index":9})"},
        {[&] { e->SendWatchRewardForSelectedNormalSkin(9); }, R"(watch_reward {"type":"selectedNormalSkin","stage_index":9})"},
        {[&] { e->SendWatchRewardForSelectedSpecialSkin(9); }, R"(watch_reward {"type":"selectedSpecialSkin","stage_index":9})"},
        {[&] { e->SendWatchRewardForChallengeStage(2); }, R"(watch_reward {"type":"challengeStage","stage_index":2})"},
        {[&] { e->SendRemoteSettingsValue({}); }, R"(remote_setting {})"},
        {[&] { e->SendRemoteSettingsValue({{"GameOrder", std::string("orderB")}, {"InterstitialInterval", 4}, {"IsReview", true}}); },
         R"(remote_setting {"GameOrder":"orderB","InterstitialInterval":4,"IsReview":true})"},
        {[&] { e->SendAttOriginalDialogResult(true); }, R"(att_original_dialog_result {"result":true})"},
        {[&] { e->SendAttNativeDialogResult(false); }, R"(att_native_dialog_result {"result":false})"},
        {[&] { e->SendLocalNotificationResult(true, true); }, R"(comeback {"with_notification":true,"has_notification_permission":true})"},
        {[&] { e->SendLocalNotificationResult(false, true); }, R"(comeback {"with_notification":false,"has_notification_permission":true})"},
    };
    // All rows run on one domain and are compared as a single list, so a call that writes nothing,
    // writes twice or writes out of turn fails the test.
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        c.send();
        expected.emplace_back(c.expected);
    }
    EXPECT_EQ(Events(), expected);
    EXPECT_FALSE(std::filesystem::exists(AttributionFile()));
}

TEST_F(AnalyticsTest, CountedEventsReportTheirRunningCountAndKeepIt) {
    // Starts this counter at 4 to show that the count goes on from the stored value and is raised
    // before it is reported: the coin event below says 5. The key must match the domain's letter
    // for letter, or the event would report 1.
    prefs.SetInt("specislSkinCoin", 4);
    auto e = Make();
    // Reward and stage play count separately, so two rewards reach 2 while the stage play after
    // them still reports 1.
    e->SendGetNormalSkinWithReward();
    e->SendGetNormalSkinWithReward();
    e->SendGetNormalSkinWithStagePlay();
    e->SendGetSpecialSkinWithCoin("ninja");
    e->SendGetSpecialSkinWithStagePlay("robot");
    e->SendShowAttOriginalDialog();
    e->SendShowAttNativeDialog();
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            R"(get_normal_skin {"type":"reward","times":1})",
                            R"(get_normal_skin {"type":"reward","times":2})",
                            R"(get_normal_skin {"type":"stageplay","times":1})",
                            R"(get_special_skin {"type":"coin","times":5,"name":"ninja"})",
                            R"(get_special_skin {"type":"stageplay","times":1,"name":"robot"})",
                            R"(att_original_dialog {"view":1})",
                            R"(att_native_dialog {"view":1})",
                        }));
    // The store must hold the number last reported, because the next launch counts on from it.
    const std::pair<const char*, int> stored[] = {{"normalSkinReward", 2},    {"normalSkinStagePlay", 1},
                                                  {"specislSkinCoin", 5},     {"specialSkinStagePlay", 1},
                                                  {"showAttOriginalDialog", 1}, {"showAttNativeDialog", 1}};
    for (const auto& [key, value] : stored) EXPECT_EQ(prefs.GetInt(key, 0), value) << key;
    // Counters wait for the store's next save.
    EXPECT_EQ(prefs.SaveCount(), 0);
}

TEST_F(AnalyticsTest, TheMilestoneStageGoesToAttributionOnly) {
    // The stage number becomes part of the event's name, so 300 gives level_complete_300 and the
    // parameters stay empty.
    Make()->SendCpeStageNumber(300);
    EXPECT_FALSE(std::filesystem::exists(AnalyticsFile()));
    const auto lines = ReadLines(AttributionFile());
    // Stops the test here if the count is wrong, since indexing an empty vector below would be
    // undefined behaviour.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "level_complete_300");
    EXPECT_EQ(lines[0]["parameters"], nlohmann::ordered_json::object());
}

TEST_F(AnalyticsTest, NothingIsWrittenWhileThePlayerHasOptedOut) {
    auto e = Make();
    // Each service has its own opt-out, so both are set. This happens after the domain is built,
    // which shows that the choice applies to events sent later and not just at construction.
    analytics.SetOptOut(true);
    attribution.SetOptOut(true);
    e->SendDlVersion("1.4.0");
    e->SendLevelEnd(3);
    e->SendCpeStageNumber(300);
    EXPECT_FALSE(std::filesystem::exists(AnalyticsFile()));
    EXPECT_FALSE(std::filesystem::exists(AttributionFile()));
    // The guards still move: the events are dropped, not held back.
    EXPECT_EQ(prefs.GetInt("SendDlVersion", 0), 1);

    // Only analytics opts back in. Stage 4 must then be the sole line: stage 3 was lost while
    // opted out and is not replayed.
    analytics.SetOptOut(false);
    e->SendLevelEnd(4);
    EXPECT_EQ(Events(), (std::vector<std::string>{R"(level_end {"stage_no":4})"}));
}

TEST_F(AnalyticsTest, WithoutAnAttributionKeyTheEventIsDroppedAndTheLogSaysSoWithoutSecrets) {
    // An empty object has no AttributionApiKey. The domain borrows this same settings object, so
    // replacing its contents before Make is enough.
    settings = Engine::AppSettings(nlohmann::json::object());
    Make()->SendCpeStageNumber(30);
    EXPECT_FALSE(std::filesystem::exists(AttributionFile()));
    // Works because the rig's constructor turns log capture on.
    EXPECT_TRUE(log.Contains("no API key"));
}

TEST_F(AnalyticsTest, AnUnwritableDataFolderIsLoggedOnceAndTheGameGoesOn) {
    // A file where the folder should be.
    const auto blocked = folder / "blocked";
    { std::ofstream(blocked) << "x"; }
    // A second service on the blocked path, used directly without a domain; the rig's own service
    // keeps its good folder.
    Engine::AnalyticsService broken(blocked, clock, log);
    broken.CustomEvent("level_end", {{"stage_no", 1}});
    // The second failed write must be as quiet as the first was logged: two events, one log line,
    // and no exception to end the test.
    broken.CustomEvent("level_end", {{"stage_no", 2}});
    EXPECT_EQ(log.Count("Cannot write"), 1);
}

}  // namespace
