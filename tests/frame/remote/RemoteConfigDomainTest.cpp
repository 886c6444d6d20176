// The remote settings: local values in effect, the client's values in the report, and the fetch
// time-out on the game clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/services/ISendAnalyticsEvent.h"
#include "engine/core/Runtime.h"
#include "engine/remote/RemoteSettingsClient.h"
#include "engine/rx/Observable.h"
#include "engine/tasks/Scheduler.h"
#include "engine/di/Container.h"
#include "frame/remote/ObserveRemoteConfigUpdatePresenter.h"
#include "frame/remote/RemoteConfigDomain.h"
#include "tests/frame/FrameServicesTestSupport.h"

namespace {

using Core::Domain::AnalyticsParameters;
using Core::Presenter::RemoteConfigDomain;
using FrameTesting::Borrow;

// Keeps the settings reports; every other event is of no interest here.
class SettingsReports final : public Core::Domain::ISendAnalyticsEvent {
public:
    // Kept in order of arrival, so the size shows how often a report was sent and the front is the
    // one from construction.
    std::vector<AnalyticsParameters> reports;

    void SendRemoteSettingsValue(AnalyticsParameters settings) override { reports.push_back(std::move(settings)); }
    void SendLevelStart(int) override {}
    void SendLevelEnd(int) override {}
    void SendGameStart(int) override {}
    void SendLevelStartChallenge(int) override {}
    void SendLevelEndChallenge(int) override {}
    void SendGameStartChallenge(int, bool) override {}
    void SendLevelStartVip(int) override {}
    void SendLevelEndVip(int) override {}
    void SendWatchInterstitial(int) override {}
    void SendWatchRewardForSkipLevel(int) override {}
    void SendWatchRewardForGetCoin(int, int) override {}
    void SendWatchRewardForRandomNormalSkin(int) override {}
    void SendWatchRewardForSelectedNormalSkin(int) override {}
    void SendWatchRewardForSelectedSpecialSkin(int) override {}
    void SendWatchRewardForChallengeStage(int) override {}
    void SendGetNormalSkinWithReward() override {}
    void SendGetNormalSkinWithStagePlay() override {}
    void SendGetSpecialSkinWithCoin(std::string_view) override {}
    void SendGetSpecialSkinWithStagePlay(std::string_view) override {}
    void SendShowAttOriginalDialog() override {}
    void SendShowAttNativeDialog() override {}
    void SendAttOriginalDialogResult(bool) override {}
    void SendAttNativeDialogResult(bool) override {}
    void SendCpeStageNumber(int) override {}
    void SendLocalNotificationResult(bool, bool) override {}
};

struct RemoteConfigTest : ::testing::Test {
    // Tests hold the domain in a local variable, so it is destroyed before these members, which
    // are lent to it.
    Engine::Runtime rt{FrameTesting::QuietRuntime()};
    SettingsReports analytics;

    // Recording is switched on before the domain exists because its constructor already reads the
    // client; later would miss those reads. The client stays in a member so that a test can
    // inspect them afterwards.
    std::unique_ptr<RemoteConfigDomain> Make(nlohmann::json clientValues) {
        client = std::make_shared<Engine::RemoteSettingsClient>(std::move(clientValues), rt.GetLog());
        client->SetRecording(true);
        return std::make_unique<RemoteConfigDomain>(Borrow(analytics), client, Borrow(rt.Scheduler()));
    }
    // Runs frames of 1/60 s until `seconds` of game time have passed since now.
    void RunSeconds(double seconds) {
        // The end is taken from the game clock, and the loop's small tolerance keeps rounding from
        // adding a frame. The time scale must be above zero here: with a stopped clock the loop
        // would never end.
        const double end = rt.GetTime().TimeSeconds() + seconds;
        while (rt.GetTime().TimeSeconds() < end - 1e-9) rt.Step();
    }

    std::shared_ptr<Engine::RemoteSettingsClient> client;
};

TEST_F(RemoteConfigTest, TheLocalValuesAreInEffectAndCompleteAtOnce) {
    auto config = Make(nlohmann::json::object());
    EXPECT_TRUE(config->ConfigFetchCompleted());
    EXPECT_FALSE(config->TimeOut());
    EXPECT_EQ(config->InterstitialInterval(), 3);
    EXPECT_EQ(config->CpeStageNumbers(), std::vector<int>{300});
    EXPECT_EQ(config->PlayingOrderFileName(), "");
    std::vector<std::string> names;
    // The current segment name arrives during Subscribe, without a frame being run.
    auto subscription = config->ObservableAbTestSegmentName().Subscribe([&](const std::string& n) { names.push_back(n); });
    EXPECT_EQ(names, std::vector<std::string>{"None"});
}

TEST_F(RemoteConfigTest, TheReportCarriesTheClientsValuesWhileTheGameUsesTheLocalOnes) {
    auto config = Make({{"GameOrder", "orderB"},
                        {"InterstitialInterval", 7},
                        {"TestName", "SegmentB"},
                        {"IsReview", true},
                        {"AndroidCpeStageNumbers", "5,6"}});
    // The report is sent by the constructor; no frame has run yet.
    ASSERT_EQ(analytics.reports.size(), 1u);
    const AnalyticsParameters expected = {{"GameOrder", std::string("orderB")},
                                          {"InterstitialInterval", 7},
                                          {"TestName", std::string("SegmentB")},
                                          {"IsReview", true},
                                          {"AndroidCpeStageNumbers", std::string("5,6")}};
    EXPECT_EQ(analytics.reports.front(), expected);
    // Only the stage-order name follows the client.
    EXPECT_EQ(config->PlayingOrderFileName(), "orderB");
    // The client's 7 and "5,6" reach the report but not the game, which keeps the interval of 3
    // and the single milestone 300.
    EXPECT_EQ(config->InterstitialInterval(), 3);
    EXPECT_EQ(config->CpeStageNumbers(), std::vector<int>{300});
    std::string segment;
    auto subscription = config->ObservableAbTestSegmentName().Subscribe([&](const std::string& n) { segment = n; });
    EXPECT_EQ(segment, "None");
}

TEST_F(RemoteConfigTest, AnEmptyClientIsReportedWithTheDefaults) {
    auto config = Make(nlohmann::json::object());
    // Keys the client lacks are still reported, as an empty string, 0 or false. The interval is
    // therefore reported as 0 although the game uses 3.
    const AnalyticsParameters expected = {{"GameOrder", std::string()},
                                          {"InterstitialInterval", 0},
                                          {"TestName", std::string()},
                                          {"IsReview", false},
                                          {"AndroidCpeStageNumbers", std::string()}};
    ASSERT_EQ(analytics.reports.size(), 1u);
    EXPECT_EQ(analytics.reports.front(), expected);
    // The report read each key afresh, after the order name was taken.
    EXPECT_EQ(client->Reads().size(), 6u);
}

TEST_F(RemoteConfigTest, TheFirstTimeOutCheckChangesNothing) {
    auto config = Make({{"GameOrder", "orderB"}});
    // Construction schedules a check after 5 s, and 6 s run past it. Nothing is pending by then,
    // so the check must neither set the time-out flag nor replace the order name.
    RunSeconds(6);
    EXPECT_TRUE(config->ConfigFetchCompleted());
    EXPECT_FALSE(config->TimeOut());
    EXPECT_EQ(config->PlayingOrderFileName(), "orderB");
}

TEST_F(RemoteConfigTest, AFetchIsPendingForFiveSecondsThenTimesOutToTheDefaultOrder) {
    auto config = Make({{"GameOrder", "orderB"}});
    RunSeconds(1);
    config->FetchRemoteConfig();
    EXPECT_FALSE(config->ConfigFetchCompleted());
    // The fetch began at 1 s and is due at 6 s; this stops at about 5.9 s. The check from
    // construction has come up at 5 s in between and must leave the fetch alone.
    RunSeconds(4.9);
    EXPECT_FALSE(config->ConfigFetchCompleted());
    EXPECT_EQ(config->PlayingOrderFileName(), "orderB");
    RunSeconds(0.2);
    EXPECT_TRUE(config->ConfigFetchCompleted());
    EXPECT_TRUE(config->TimeOut());
    // The time-out replaces the client's order name, so orderB is no longer used even though the
    // client still holds it.
    EXPECT_EQ(config->PlayingOrderFileName(), "default");
    EXPECT_EQ(analytics.reports.size(), 1u);  // a fetch sends no report
}

TEST_F(RemoteConfigTest, AnOlderCheckDoesNotCutALaterFetchShort) {
    auto config = Make(nlohmann::json::object());
    RunSeconds(3);
    config->FetchRemoteConfig();  // the construction's check is due 2 s from now
    // Now at about 7.5 s: the check from construction passed at 5 s, while the fetch started at 3
    // s has until 8 s.
    RunSeconds(4.5);
    EXPECT_FALSE(config->ConfigFetchCompleted());
    RunSeconds(0.6);
    EXPECT_TRUE(config->TimeOut());

    // The same with two fetches: counted from here, the first check falls at 5 s and the second at
    // 7 s. At 6 s the newer fetch must still be pending, and at 7.1 s it is over.
    config->FetchRemoteConfig();
    RunSeconds(2);
    config->FetchRemoteConfig();
    RunSeconds(4);
    EXPECT_FALSE(config->ConfigFetchCompleted());
    RunSeconds(1.1);
    EXPECT_TRUE(config->ConfigFetchCompleted());
}

TEST_F(RemoteConfigTest, TheTimeOutRunsOnGameTime) {
    auto config = Make(nlohmann::json::object());
    config->FetchRemoteConfig();
    rt.GetTime().SetTimeScale(0);
    // At the usual 1/60 s a frame this would be 10 s, twice the limit, but the game clock stands
    // still. RunSeconds cannot be used until the scale is back at 1.
    rt.RunFrames(600);
    EXPECT_FALSE(config->ConfigFetchCompleted());
    rt.GetTime().SetTimeScale(1);
    RunSeconds(5.1);
    EXPECT_TRUE(config->TimeOut());
}

TEST_F(RemoteConfigTest, ADomainGoneDuringAFetchIsNeverResumed) {
    auto config = Make(nlohmann::json::object());
    config->FetchRemoteConfig();
    // Destroys the domain while its check is still waiting; the 6 s that follow run past the
    // moment at which it would have resumed.
    config.reset();
    RunSeconds(6);
    EXPECT_FALSE(rt.GetLog().Contains("unobserved"));
}

// The presenter asks again only when it finds the last fetch timed out.
TEST_F(RemoteConfigTest, APresenterCreatedAfterATimeOutFetchesAgain) {
    std::shared_ptr<RemoteConfigDomain> config = Make(nlohmann::json::object());
    Engine::DI::Container container;
    container.Bind<Core::Domain::IRemoteConfig>().FromInstance(config);
    auto place = [&] {
        // Created deferred so that injection comes before activation; otherwise the presenter
        // would start without its remote settings.
        auto& object = rt.CreateGameObjectDeferred("RemoteConfigObserver");
        object.AddComponent<VCT::Presenter::ObserveRemoteConfigUpdatePresenter>();
        rt.InjectHierarchy(object, container);
        rt.Activate(object);
    };

    place();
    EXPECT_TRUE(config->ConfigFetchCompleted());  // not timed out: nothing to do

    // Nobody answers this fetch, so after 5.1 s it has timed out, which is the state the second
    // presenter has to find.
    config->FetchRemoteConfig();
    RunSeconds(5.1);
    ASSERT_TRUE(config->TimeOut());
    place();
    // Pending again and no longer timed out, directly after activation: the new presenter has
    // started a fetch without waiting for a frame.
    EXPECT_FALSE(config->ConfigFetchCompleted());
    EXPECT_FALSE(config->TimeOut());
}

}  // namespace
