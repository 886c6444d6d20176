// The ad layer over the simulated network: interstitial pacing by the remote interval, retries of
// failed loads after 3 s of real time, the music around full-screen ads, and rewarded ads that pay
// only when watched to the end.
#include <gtest/gtest.h>

#include "tests/services/AdsTestRig.h"

namespace {

using Engine::AdFormat;
using ServicesTesting::AdsRig;

struct AdsDomainTest : ::testing::Test, AdsRig {
    AdsDomainTest() { Start(); }

    // One next-stage request; answers whether an ad was shown for it.
    bool RequestInterstitial() {
        bool finished = false;
        ads->ShowInterstitial([&] { finished = true; });
        if (finished) return false;
        EXPECT_TRUE(network->FullScreenAdShowing());
        Settle();
        EXPECT_TRUE(finished) << "the finish callback of a shown interstitial";
        return true;
    }
};

TEST_F(AdsDomainTest, ConstructionLoadsBothFullScreenFormatsCreatesTheRectangleAndShowsTheBanner) {
    EXPECT_EQ(network->Calls(), (std::vector<std::string>{"Initialize", "LoadRewardedAd 00000000000000e1",
                                                          "LoadInterstitial 00000000000000a1", "CreateMRec 00000000000000c1",
                                                          "CreateBanner 00000000000000b1", "ShowBanner 00000000000000b1"}));
    Settle();
    EXPECT_TRUE(network->BannerVisible());
    EXPECT_FALSE(network->MRecVisible());
    EXPECT_TRUE(ads->IsRewardedAdsReady());
}

TEST_F(AdsDomainTest, InterstitialsArePacedByTheRemoteInterval) {
    const struct {
        int interval;
        std::vector<bool> shown;  // for requests 1, 2, ...
    } cases[] = {
        {3, {false, false, true, false, false, true, false}},
        {2, {false, true, false, true}},
        {1, {true, true, true}},
        {0, {true, true, true}},
        {-4, {true, true}},
    };
    for (const auto& c : cases) {
        remote.interval = c.interval;
        // Back to the start of a run: the count lives in memory only.
        while (facade->ClearCount() != 0) RequestInterstitial();
        Settle();
        std::vector<bool> shown;
        for (std::size_t i = 0; i < c.shown.size(); ++i) shown.push_back(RequestInterstitial());
        EXPECT_EQ(shown, c.shown) << "interval " << c.interval;
    }
}

TEST_F(AdsDomainTest, AnIntervalReachedWithNoAdReadyShowsTheNextOneThatIsReady) {
    Settle();
    network->ShowInterstitial("00000000000000a1");  // someone else takes the loaded ad...
    network->ScriptLoads(AdFormat::Interstitial, {false, false, false, false, false});
    Settle();
    ASSERT_FALSE(network->IsInterstitialReady("00000000000000a1"));
    EXPECT_FALSE(RequestInterstitial());
    EXPECT_FALSE(RequestInterstitial());
    EXPECT_FALSE(RequestInterstitial());  // the third: due, but nothing is ready
    EXPECT_FALSE(RequestInterstitial());
    EXPECT_EQ(facade->ClearCount(), 4);
    // The retries every 3 s find an ad at last.
    rt.RunUntil([&] { return network->IsInterstitialReady("00000000000000a1"); }, 60 * 30);
    EXPECT_TRUE(RequestInterstitial());
    EXPECT_EQ(facade->ClearCount(), 0);
    EXPECT_FALSE(RequestInterstitial());
}

TEST_F(AdsDomainTest, AFailedLoadIsRequestedAgainAfterThreeSecondsOfRealTime) {
    Settle();
    // Game time stands still (a paused game); the retries still come, by the real clock.
    rt.GetTime().SetTimeScale(0);
    network->ScriptLoads(AdFormat::Interstitial, {false, false, true});
    network->ClearCalls();
    network->ShowInterstitial("00000000000000a1");  // its close asks for the next ad
    std::vector<double> loads;
    for (int frame = 0; frame < 60 * 9; ++frame) {
        const auto before = network->Calls().size();
        rt.RunFrames(1);
        for (auto i = before; i < network->Calls().size(); ++i)
            if (network->Calls()[i].starts_with("LoadInterstitial")) loads.push_back(rt.GetTime().UnscaledTimeSeconds());
    }
    // The reload after the close, then two retries, each 3 s after its failure arrived (a failure
    // comes 0.1 s after its load), and no more once an ad has loaded.
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_NEAR(loads[1] - loads[0], 3.1, 0.05);
    EXPECT_NEAR(loads[2] - loads[1], 3.1, 0.05);
    EXPECT_TRUE(network->IsInterstitialReady("00000000000000a1"));
}

TEST_F(AdsDomainTest, MusicStopsForAnInterstitialAndStartsAgainBeforeTheGameGoesOn) {
    remote.interval = 1;
    Settle();
    std::vector<std::string> atFinish;
    int countAtFinish = -1;
    ads->ShowInterstitial([&] {
        atFinish = audio.calls;
        countAtFinish = facade->ClearCount();
    });
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"stop bgm"}));
    Settle();
    // Restarted from its beginning, before the finish callback runs, with the count already reset.
    EXPECT_EQ(atFinish, (std::vector<std::string>{"stop bgm", "play bgm"}));
    EXPECT_EQ(countAtFinish, 0);
    // The event names the stage just cleared, and went out before the ad.
    EXPECT_EQ(SentEvents(), (std::vector<std::string>{R"(watch_interstitial {"stage_no":3})"}));
}

TEST_F(AdsDomainTest, AnInterstitialThatFailsToDisplayEndsLikeAClosedOne) {
    remote.interval = 1;
    Settle();
    network->ScriptDisplayFailure(AdFormat::Interstitial);
    bool finished = false;
    ads->ShowInterstitial([&] { finished = true; });
    EXPECT_FALSE(network->FullScreenAdShowing());
    EXPECT_FALSE(finished);  // the failure comes from the frame loop
    rt.RunFrames(2);
    EXPECT_TRUE(finished);
    EXPECT_EQ(audio.Take(), (std::vector<std::string>{"stop bgm", "play bgm"}));
    EXPECT_EQ(facade->ClearCount(), 0);
    EXPECT_EQ(SentEvents().size(), 1u);
    Settle();
    EXPECT_EQ(CountCalls("LoadInterstitial"), 2);  // reloaded at once
}

TEST_F(AdsDomainTest, ARewardedAdWatchedToTheEndPaysOnce) {
    Settle();
    int success = 0, failure = 0;
    ads->ShowRewardedAds([&] { ++success; }, [&] { ++failure; });
    EXPECT_EQ(audio.Take(), (std::vector<std::string>{"stop bgm"}));
    rt.RunFrames(60);  // half of it
    EXPECT_EQ(success + failure, 0);
    Settle();
    EXPECT_EQ(success, 1);
    EXPECT_EQ(failure, 0);
    EXPECT_EQ(audio.Take(), (std::vector<std::string>{"play bgm"}));
    // The reward and the close each asked for a new ad.
    EXPECT_EQ(CountCalls("LoadRewardedAd"), 3);
    EXPECT_TRUE(ads->IsRewardedAdsReady());
}

TEST_F(AdsDomainTest, ARewardedRequestWithNoAdReadyFailsAtOnceAndLeavesTheMusicAlone) {
    Settle();
    network->ScriptLoads(AdFormat::Rewarded, {false, false, false});
    network->ShowRewardedAd("00000000000000e1");  // takes the loaded ad; the reloads find none
    Settle();
    audio.Take();
    ASSERT_FALSE(ads->IsRewardedAdsReady());
    int success = 0, failure = 0;
    ads->ShowRewardedAds([&] { ++success; }, [&] { ++failure; });
    EXPECT_EQ(failure, 1);
    EXPECT_EQ(success, 0);
    EXPECT_TRUE(audio.calls.empty());
}

TEST_F(AdsDomainTest, BannerAndRectangleFollowTheFacade) {
    Settle();
    ads->HideBanner();
    ads->ShowRectangle();
    EXPECT_FALSE(network->BannerVisible());
    EXPECT_TRUE(network->MRecVisible());
    ads->HideRectangle();
    ads->ShowBanner();  // created again, so it shows once its new load is in
    EXPECT_FALSE(network->MRecVisible());
    EXPECT_FALSE(network->BannerVisible());
    Settle();
    EXPECT_TRUE(network->BannerVisible());
    EXPECT_EQ(CountCalls("CreateBanner"), 2);
}

// In a window: full-screen ads wait for their close button and take all input meanwhile.
struct InteractiveAdsTest : ::testing::Test, AdsRig {
    InteractiveAdsTest() : AdsRig(true) {
        Start();
        Settle();
        audio.Take();
    }
    Engine::Vector2 Close() const { return network->CloseButtonRect({540, 960}).Center(); }
    // Taps at a point; answers whether the game saw the press.
    bool Tap(Engine::Vector2 at) {
        auto& script = input->UseScript(std::make_unique<Engine::ScriptedPointer>());
        script.Tap(at);
        bool seen = false;
        for (int i = 0; i < 4; ++i) {
            rt.RunFrames(1);
            seen |= input->GetMouseButtonDown(0) || input->GetMouseButton(0);
        }
        return seen;
    }
};

TEST_F(InteractiveAdsTest, AFullScreenAdTakesEveryTapUntilItsButtonClosesIt) {
    remote.interval = 1;
    EXPECT_TRUE(Tap({270, 600}));  // the game has the screen
    bool finished = false;
    ads->ShowInterstitial([&] { finished = true; });
    EXPECT_FALSE(Tap({270, 600}));
    EXPECT_FALSE(Tap(Close()));  // the button is not there until the countdown has run
    EXPECT_TRUE(network->FullScreenAdShowing());
    rt.RunFrames(60);
    EXPECT_DOUBLE_EQ(network->FullScreenAdRemaining(), 0);
    rt.RunFrames(600);  // an ad on screen waits for the player
    EXPECT_TRUE(network->FullScreenAdShowing());
    EXPECT_FALSE(finished);
    EXPECT_FALSE(Tap(Close()));
    EXPECT_FALSE(network->FullScreenAdShowing());
    EXPECT_TRUE(finished);
    EXPECT_EQ(audio.Take(), (std::vector<std::string>{"stop bgm", "play bgm"}));
    EXPECT_TRUE(Tap({270, 600}));
}

TEST_F(InteractiveAdsTest, AStrokeBeingDrawnEndsWhenAnAdComesUp) {
    remote.interval = 1;
    auto& script = input->UseScript(std::make_unique<Engine::ScriptedPointer>());
    script.Press({200, 500}).DragTo({300, 500}, 2.0);
    rt.RunFrames(10);
    ASSERT_TRUE(input->GetMouseButton(0));
    ads->ShowInterstitial([] {});
    bool released = false;
    for (int i = 0; i < 3; ++i) {
        rt.RunFrames(1);
        released |= input->GetMouseButtonUp(0);
    }
    EXPECT_TRUE(released);
    EXPECT_FALSE(input->GetMouseButton(0));
}

TEST_F(InteractiveAdsTest, ARewardedAdClosedEarlyDoesNotPay) {
    int success = 0, failure = 0;
    ads->ShowRewardedAds([&] { ++success; }, [&] { ++failure; });
    rt.RunFrames(60);  // one of its two seconds
    Tap(Close());      // a rewarded ad may be left at any time
    EXPECT_FALSE(network->FullScreenAdShowing());
    EXPECT_EQ(success, 0);
    EXPECT_EQ(failure, 1);
    EXPECT_EQ(audio.Take(), (std::vector<std::string>{"stop bgm", "play bgm"}));
}

TEST_F(InteractiveAdsTest, ARewardedAdWatchedToTheEndPaysBeforeItIsClosed) {
    int success = 0, failure = 0;
    ads->ShowRewardedAds([&] { ++success; }, [&] { ++failure; });
    rt.RunFrames(125);
    EXPECT_EQ(success, 1);  // the reward came at the end of the countdown
    EXPECT_TRUE(network->FullScreenAdShowing());
    Tap(Close());
    EXPECT_EQ(success, 1);
    EXPECT_EQ(failure, 0);
    EXPECT_FALSE(network->FullScreenAdShowing());
}

TEST_F(InteractiveAdsTest, RequestsWhileAnAdIsUpEachGetOneAnswerAndTheFirstKeepsItsOwn) {
    remote.interval = 1;
    int success = 0, failure = 0, secondSuccess = 0, secondFailure = 0, finished = 0;
    ads->ShowRewardedAds([&] { ++success; }, [&] { ++failure; });
    // Before the reward: the layer itself answers at once.
    rt.RunFrames(30);
    ads->ShowRewardedAds([&] { ++secondSuccess; }, [&] { ++secondFailure; });
    ads->ShowInterstitial([&] { ++finished; });
    EXPECT_EQ(secondFailure, 1);
    EXPECT_EQ(finished, 1);
    // After the reward (its reload made a rewarded ad ready again) the network refuses the second
    // display while the first ad is still up.
    rt.RunFrames(100);
    ASSERT_TRUE(network->FullScreenAdShowing());
    ASSERT_TRUE(ads->IsRewardedAdsReady());
    ads->ShowRewardedAds([&] { ++secondSuccess; }, [&] { ++secondFailure; });
    ads->ShowInterstitial([&] { ++finished; });
    rt.RunFrames(2);
    EXPECT_EQ(secondFailure, 2);
    EXPECT_EQ(finished, 2);
    Tap(Close());
    rt.RunFrames(2);
    EXPECT_EQ(success, 1);
    EXPECT_EQ(failure, 0);
    EXPECT_EQ(secondSuccess, 0);
    EXPECT_TRUE(std::static_pointer_cast<Core::Service::SoundDomain>(sound)->PlayingBgm());
}

TEST_F(InteractiveAdsTest, TheMediationDebuggerCoversTheGameUntilClosed) {
    ads->ShowMediationDebugger();
    EXPECT_TRUE(network->MediationDebuggerShowing());
    EXPECT_FALSE(Tap({270, 600}));
    EXPECT_FALSE(Tap(Close()));
    EXPECT_FALSE(network->MediationDebuggerShowing());
    EXPECT_TRUE(Tap({270, 600}));
}

TEST_F(InteractiveAdsTest, TheBannerTakesTapsOnItselfOnly) {
    ASSERT_TRUE(network->BannerVisible());
    const auto banner = network->BannerRect({540, 960});
    EXPECT_FALSE(Tap(banner.Center()));
    EXPECT_TRUE(Tap({banner.Center().x, banner.YMax() + 10}));
    ads->HideBanner();
    EXPECT_TRUE(Tap(banner.Center()));
}

struct UninitialisedAdsTest : ::testing::Test, AdsRig {
    UninitialisedAdsTest() : AdsRig(false, false) { Start(); }
};

TEST_F(UninitialisedAdsTest, WithoutTheSdkNothingIsShownAndEveryRequestEndsAtOnce) {
    Settle();
    EXPECT_EQ(CountCalls("CreateBanner"), 0);
    EXPECT_EQ(CountCalls("CreateMRec"), 1);
    ads->ShowRectangle();
    EXPECT_EQ(CountCalls("ShowMRec"), 0);
    bool finished = false, failed = false;
    for (int i = 0; i < 3; ++i) ads->ShowInterstitial([&] { finished = true; });
    ads->ShowRewardedAds([] {}, [&] { failed = true; });
    EXPECT_TRUE(finished);
    EXPECT_TRUE(failed);
    EXPECT_EQ(facade->ClearCount(), 3);
    // The loads go on, retried every 3 s, until the SDK is up.
    const int before = CountCalls("LoadInterstitial");
    rt.RunFrames(60 * 7);
    EXPECT_EQ(CountCalls("LoadInterstitial"), before + 2);
    network->Initialize("sdk-key-for-tests");
    rt.RunFrames(60 * 4);
    EXPECT_TRUE(ads->IsRewardedAdsReady());
}

}  // namespace
