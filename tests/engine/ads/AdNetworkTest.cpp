// The simulated ad network on its own: outcomes come from the frame loop, never inside the call;
// fill, failures and the banner's refresh follow the options; the settings file sets the options
// without a secret reaching the log.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Runtime.h"
#include "engine/rx/Disposable.h"
#include "engine/settings/AppSettings.h"
#include "tests/support/TempDir.h"

namespace {

using Engine::AdEvent;
using Engine::AdEventKind;
using Engine::AdFormat;

// Fixture with one runtime and one simulated network. The constructor subscribes a recorder to 24
// streams, four formats times six event kinds, so a test makes calls, runs frames and compares the
// recorded text.
struct AdNetworkTest : ::testing::Test {
    static Engine::RuntimeOptions Quiet() {
        Engine::RuntimeOptions o;
        o.echoLog = false;
        return o;
    }
    // Zero initialize and load times leave the frame loop as the sole source of delay. With frames
    // of 1/60 s, the interstitial stays up for 60 frames and a shown banner refreshes after 120.
    static Engine::AdNetworkOptions Options() {
        Engine::AdNetworkOptions o;
        o.initializeSeconds = 0;
        o.loadLatencySeconds = 0;
        o.interstitialSeconds = 1;
        o.bannerRefreshSeconds = 2;
        return o;
    }
    AdNetworkTest() {
        rt.GetLog().SetCapture(true);
        for (AdFormat f : {AdFormat::Banner, AdFormat::MRec, AdFormat::Interstitial, AdFormat::Rewarded})
            for (AdEventKind k : {AdEventKind::Loaded, AdEventKind::LoadFailed, AdEventKind::Displayed, AdEventKind::DisplayFailed,
                                  AdEventKind::Hidden, AdEventKind::ReceivedReward})
                network.On(f, k)
                    .Subscribe([this](const AdEvent& e) {
                        // The code is added only when it is not zero, so a success reads
                        // "interstitial loaded" and a failure reads "rewarded display failed -23".
                        events.push_back(std::string(Engine::AdFormatName(e.format)) + " " + Kind(e.kind) +
                                         (e.errorCode ? " " + std::to_string(e.errorCode) : ""));
                    })
                    .AddTo(subscriptions);
    }
    static std::string Kind(AdEventKind k) {
        switch (k) {
            case AdEventKind::Loaded: return "loaded";
            case AdEventKind::LoadFailed: return "load failed";
            case AdEventKind::Displayed: return "displayed";
            case AdEventKind::DisplayFailed: return "display failed";
            case AdEventKind::Hidden: return "hidden";
            case AdEventKind::ReceivedReward: return "reward";
            default: return "other";
        }
    }
    // Hands over the recorded events and leaves the list empty, so each check sees only what came
    // after the previous Take.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    Engine::Runtime rt{Quiet()};
    // The runtime owns the network; this reference is valid as long as rt lives.
    Engine::AdNetwork& network = rt.AddSystem(std::make_unique<Engine::AdNetwork>(rt, Options(), false));
    std::vector<std::string> events;
    // The handlers write into events through this, so the subscriptions are declared after it and
    // are destroyed before it.
    Engine::Rx::CompositeDisposable subscriptions;
};

TEST_F(AdNetworkTest, OutcomesComeFromTheFrameLoopNeverInsideTheCall) {
    network.Initialize("key");
    EXPECT_FALSE(network.IsInitialized());
    rt.RunFrames(1);
    ASSERT_TRUE(network.IsInitialized());
    network.LoadInterstitial("i");  // no latency at all, still later
    network.ShowRewardedAd("w");    // nothing loaded
    EXPECT_TRUE(Take().empty());
    rt.RunFrames(1);
    // The results arrive in call order within one frame: the load first, then the refused show.
    EXPECT_EQ(Take(), (std::vector<std::string>{"interstitial loaded", "rewarded display failed -23"}));
    network.ShowInterstitial("i");
    // The flag goes up inside the call, a frame before the displayed event, so code that asks
    // right after showing already gets true.
    EXPECT_TRUE(network.FullScreenAdShowing());
    EXPECT_TRUE(Take().empty());
    rt.RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"interstitial displayed"}));
    // 60 frames make up the one second of interstitialSeconds, after which the ad closes by
    // itself.
    rt.RunFrames(60);
    EXPECT_EQ(Take(), (std::vector<std::string>{"interstitial hidden"}));
    EXPECT_FALSE(network.IsInterstitialReady("i"));  // a shown ad is used up
}

TEST_F(AdNetworkTest, LoadsBeforeTheSdkIsUpFailAndScriptedOutcomesComeFirst) {
    network.LoadRewardedAd("w");
    rt.RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"rewarded load failed -5601"}));
    network.Initialize("key");
    rt.RunFrames(1);
    // Scripted results are used up in order: the first load fails with 204, the second succeeds.
    network.ScriptLoads(AdFormat::Rewarded, {false, true});
    network.LoadRewardedAd("w");
    rt.RunFrames(1);
    network.LoadRewardedAd("w");
    rt.RunFrames(1);
    // The ad is loaded by now, so the failure comes from the script and carries -5201, not the -23
    // of a show with nothing loaded.
    network.ScriptDisplayFailure(AdFormat::Rewarded);
    network.ShowRewardedAd("w");
    rt.RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"rewarded load failed 204", "rewarded loaded", "rewarded display failed -5201"}));
    // A failed display must not leave the full-screen flag set.
    EXPECT_FALSE(network.FullScreenAdShowing());
}

TEST_F(AdNetworkTest, AShownBannerRefreshesAndAHiddenOneWaits) {
    network.Initialize("key");
    rt.RunFrames(1);
    network.CreateBanner("b", Engine::AdViewPosition::BottomCenter);
    rt.RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"banner loaded"}));
    EXPECT_FALSE(network.BannerVisible());  // created hidden
    // Five seconds would cover two refreshes, but the banner is still hidden and none may arrive.
    rt.RunFrames(60 * 5);
    EXPECT_TRUE(Take().empty());
    network.ShowBanner("b");
    EXPECT_TRUE(network.BannerVisible());
    // Four seconds at a refresh every two give two loads.
    rt.RunFrames(60 * 4);
    EXPECT_EQ(Take(), (std::vector<std::string>{"banner loaded", "banner loaded"}));
    // Creating it again starts afresh: the old one's refresh is forgotten.
    network.CreateBanner("b", Engine::AdViewPosition::BottomCenter);
    network.ShowBanner("b");
    // Three seconds hold the new banner's first load and one refresh at two seconds. A refresh
    // left over from the old banner would show up as an extra load.
    rt.RunFrames(60 * 3);
    EXPECT_EQ(Take(), (std::vector<std::string>{"banner loaded", "banner loaded"}));
}

TEST(AppSettingsTest, ReadsTheFileAndNeverWritesAValueToTheLog) {
    TestSupport::TempDir folder("vc-settings");
    const std::string secret = "VERYSECRETKEY0123456789ABCDEFGHI";
    const struct {
        const char* what;
        std::string text;
        bool read;
    } cases[] = {
        {"a good file", R"({"AttributionApiKey": ")" + secret + R"(", "AdNetwork": {"fillRate": 0.25, "rewardedSeconds": "x"}})", true},
        {"broken JSON", R"({"AttributionApiKey": ")" + secret + R"(", )", false},
        {"not an object", R"([")" + secret + R"("])", false},
        {"no file", "", false},
    };
    for (const auto& c : cases) {
        Engine::Log log;
        log.SetCapture(true);
        log.SetEcho(false);
        const auto file = folder / "AppSettings.json";
        // The cases share one folder, so the previous file has to go; otherwise "no file" would
        // read the one before it. Removing a file that is not there is no error.
        std::filesystem::remove(file);
        // Empty text means that no file is written. The temporary stream closes at the end of the
        // statement, so the content is on disk before the settings read it.
        if (!c.text.empty()) std::ofstream(file) << c.text;
        Engine::AppSettings settings(file, log);
        EXPECT_EQ(settings.Has("AttributionApiKey"), c.read) << c.what;
        EXPECT_EQ(settings.String("AttributionApiKey"), c.read ? secret : "") << c.what;
        const auto options = Engine::AdNetworkOptions::FromSettings(settings);
        // A file that could not be read leaves the default fill rate of 1.0.
        EXPECT_DOUBLE_EQ(options.fillRate, c.read ? 0.25 : 1.0) << c.what;
        EXPECT_DOUBLE_EQ(options.rewardedSeconds, 15.0) << c.what;  // not a number: the default
        // The good file logs nothing, even with text in rewardedSeconds, while each failed read
        // must log at least one line. That gives the search for the secret below something to look
        // through.
        EXPECT_EQ(log.Lines().empty(), c.read) << c.what;
        for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(secret), std::string::npos) << c.what << ": " << line.text;
    }
}

}  // namespace
