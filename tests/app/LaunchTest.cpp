// The launcher scene and the consent step, in the game as built, against a consent server the test
// runs on 127.0.0.1: what is asked, what is shown, what is stored and how every tool is started.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/ads/AdNetwork.h"
#include "engine/analytics/Analytics.h"
#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/settings/AppSettings.h"
#include "engine/ui/Button.h"
#include "engine/data/Template.h"
#include "engine/platform/LaunchLink.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/Presentation.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/ColorUtil.h"
#include "engine/render/Renderer.h"
#include "engine/social/SocialSdk.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Text.h"
#include "frame/launch/DefaultDialog.h"
#include "frame/launch/DialogLink.h"
#include "frame/launch/LaunchEnvironment.h"
#include "frame/launch/PrivacyTrackingConsent.h"
#include "frame/launch/PrivacyTrackingConsentPrefs.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempDir.h"

namespace {

using QZ::PTT::PrivacyTrackingConsentPrefs;
using QZ::PTT::PrivacyTrackingDeveloperInfo;
using QZ::QZL::DefaultDialog;
using QZ::QZL::PrivacyTrackingConsent;
using Reply = TestSupport::LoopbackHttpServer::Reply;

// The tests route their reply on this path, and the consent request is expected to arrive there.
constexpr std::string_view TrackingPath = "/apps/tracking/";

// One game wired to its own data directory and its own consent server. The constructor only
// prepares it: most tests call game.Start("Launcher") themselves, so options, locale and prefs can
// still be changed before the first frame. Nothing moves until a test steps the runtime, through
// RunUntil or directly.
struct Launch {
    // drawn: frames are drawn offscreen (as for a screenshot), so that what is shown can be read.
    explicit Launch(std::string link = {}, bool drawn = false) : game([&] {
        App::CommandLine cl;
        cl.headless = true;
        cl.dataDir = data.Path().string();
        // Setting a screenshot path is what turns drawing on in a headless run; without it, tests
        // that read pixels would have nothing to read.
        if (drawn) cl.screenshot = (data / "unused.png").string();
        // An empty string leaves launchLink unset, so the game starts as it does without a link.
        if (!link.empty()) cl.launchLink = link;
        cl.consentHost = server.Host();
        return cl;
    }()) {
        // Controller is static and outlives a single game. It is cleared here and again in the
        // destructor, so that no test starts with, or leaves behind, a consent object bound to
        // another runtime.
        PrivacyTrackingConsent::Controller.reset();
        // Capturing starts before Start is called, so the log checks cover everything the launcher
        // writes.
        Rt().GetLog().SetCapture(true);
        Rt().GetLog().SetEcho(false);
        Engine::AdNetworkOptions fast;
        // A short but non-zero start, so that there are frames in which the ad SDK is not ready
        // yet. A test that needs another duration calls SetOptions again before Start.
        fast.initializeSeconds = 0.2;
        game.AdNetwork().SetOptions(fast);
        game.AdNetwork().SetRecording(true);
        // Fixed, so that the expected "Agree" and "Disagree" labels do not depend on the language
        // of the machine running the tests.
        Env().locale = {Engine::SystemLanguage::English, "en"};
    }
    ~Launch() { PrivacyTrackingConsent::Controller.reset(); }

    Engine::Runtime& Rt() { return game.Runtime(); }
    Boot::LaunchEnvironment& Env() { return *Rt().GetSystem<Boot::LaunchEnvironment>(); }
    Engine::PlayerPrefs& Prefs() { return *Env().prefs; }
    // Frames and the server, until the predicate holds (wall-clock seconds at most).
    bool RunUntil(const std::function<bool()>& done, double seconds = 8) {
        // The limit is real time, not game time. The predicate is checked before the first frame,
        // so one that already holds returns true without stepping. Server and game take turns on
        // this one thread, one poll and one frame per round, so a predicate must not block waiting
        // for a reply.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            server.Poll();
            Rt().Step();
            ::usleep(300);
        }
        return true;
    }
    // Null when no dialog is open; with several open it is simply the first one found, which is
    // why the table test below removes its dialogs after each case.
    DefaultDialog* Dialog() {
        auto dialogs = Rt().FindObjectsOfType<DefaultDialog>();
        return dialogs.empty() ? nullptr : dialogs.front();
    }
    // A missing button or a button without a text gives "?", so a comparison fails with a readable
    // value instead of dereferencing null.
    std::string Label(const char* button) {
        Engine::GameObject* o = Rt().Find(button);
        auto* text = o ? o->GetComponentInChildren<Engine::Text>() : nullptr;
        return text ? text->GetText() : "?";
    }

    // The order of these three members matters. The initializer of game reads data and server, so
    // both must be built first, and destruction in reverse order ends the game while its directory
    // and server still exist.
    TestSupport::TempDir data{"vc-launch"};
    TestSupport::LoopbackHttpServer server;
    App::Game game;
};

// A tool that records the choice it was started with, and takes a few frames to start.
struct RecordingTool final : QZ::PTT::IPrivacyTrackingTool {
    // Keeps a reference to the caller's vector, which must outlive the tool and must already have
    // an element at this slot.
    explicit RecordingTool(std::vector<std::optional<bool>>& inits, std::size_t slot) : _inits(inits), _slot(slot) {}
    Engine::Tasks::Task<> Init(bool isOptIn) override {
        // Slot 0 waits 2 frames and slot 3 waits 5. The choice is written only after the wait, so
        // a filled slot means that Init ran to its end.
        co_await Engine::Tasks::DelayFrame(static_cast<int>(_slot) + 2);
        _inits[_slot] = isOptIn;
    }
    // Left empty on purpose of the checks: only the value handed to Init is recorded, so a later
    // switch would not show up in the results.
    void OptIn() override {}
    void OptOut() override {}
    // An empty optional means the tool never finished starting, which keeps that apart from a
    // start with false.
    std::vector<std::optional<bool>>& _inits;
    std::size_t _slot;
};

// Lets a test see when a scheduled task has finished. The task is taken by value, so the coroutine
// owns it while suspended; done is only referenced and has to outlive the run.
Engine::Tasks::Task<> RunToEnd(Engine::Tasks::Task<> task, bool& done) {
    co_await std::move(task);
    done = true;
}

// --- the launcher scene -----------------------------------------------------------------------------

TEST(Launcher, AnOptoutLinkStartsEveryToolOptedOutWithoutAskingAndThenLoadsRoot) {
    // The extra a=1 in front checks that optout is found when it is not the first parameter.
    Launch launch("vellumcrest://open?a=1&optout=1");
    // This message would call for a dialog if the server were asked, so the empty request list and
    // the missing dialog below show that the link alone decided.
    launch.server.Route(std::string(TrackingPath), Reply{200, R"({"message": "Hello"})"});
    launch.game.Start("Launcher");
    Engine::AdNetwork& ads = launch.game.AdNetwork();
    bool rootLoaded = false, adsReadyAtRoot = false;
    launch.Rt().Scenes().RegisterScene("Root", [&](Engine::Scene&) {
        rootLoaded = true;
        // Sampled inside the loader, at the moment Root is loaded. Reading it after RunUntil would
        // also pass if the ad SDK had become ready slightly too late.
        adsReadyAtRoot = ads.IsInitialized() && ads.DoNotSell();
        return true;
    });
    ASSERT_TRUE(launch.RunUntil([&] { return rootLoaded; }));
    EXPECT_TRUE(adsReadyAtRoot) << "\"Root\" waits for the slowest tool, the ad SDK";
    EXPECT_TRUE(launch.server.Requests().empty());
    EXPECT_EQ(launch.Dialog(), nullptr);
    EXPECT_FALSE(ads.HasUserConsent());
    EXPECT_TRUE(launch.game.Analytics()->OptedOut());
    EXPECT_TRUE(launch.game.Attribution()->OptedOut());
    EXPECT_FALSE(launch.Env().social->AutoLogAppEventsEnabled());
    EXPECT_EQ(launch.Env().social->DataProcessingOptions(), std::vector<std::string>{"LDU"});
    EXPECT_FALSE(PrivacyTrackingConsentPrefs::TrackingApproved(launch.Prefs()));
    // The flag means that a choice has been made, not that a dialog was really on screen: here it
    // is set although none appeared.
    EXPECT_TRUE(PrivacyTrackingConsentPrefs::ConsentDialogShown(launch.Prefs()));
    for (const char* line : {"#QZL : Social OptOut", "#QZL : Attribution OptOut", "#QZL : Analytics OptOut", "#QZL : AdMediation OptOut"})
        EXPECT_TRUE(launch.Rt().GetLog().Contains(line)) << line;
    // The SDK keys are settings, never log text.
    for (const Engine::LogLine& l : launch.Rt().GetLog().Lines()) {
        EXPECT_EQ(l.text.find(launch.game.AppSettings()->String("AdsSdkKey")), std::string::npos) << l.text;
        EXPECT_EQ(l.text.find(launch.game.AppSettings()->String("AttributionApiKey")), std::string::npos) << l.text;
    }
}

TEST(Launcher, AnAdSdkThatNeverAnswersIsGivenUpOnAndRootStillLoads) {
    Launch launch;
    launch.server.Route(std::string(TrackingPath), Reply{200, R"({"message": ""})"});
    Engine::AdNetworkOptions never;
    // Far beyond any run, so the launch can only go on by giving up on the SDK.
    never.initializeSeconds = 1e9;
    launch.game.AdNetwork().SetOptions(never);
    // Shortened to fit well inside the 8 seconds RunUntil allows; the same value appears in the
    // expected log line as "within 1 s".
    launch.Env().adInitializeTimeOutSeconds = 1.0;
    launch.game.Start("Launcher");
    bool rootLoaded = false;
    // The assignment is also the return value, so the loader sets the flag and reports success in
    // one expression.
    launch.Rt().Scenes().RegisterScene("Root", [&](Engine::Scene&) { return rootLoaded = true; });
    ASSERT_TRUE(launch.RunUntil([&] { return rootLoaded; }));
    EXPECT_FALSE(launch.game.AdNetwork().IsInitialized());
    EXPECT_TRUE(launch.Rt().GetLog().Contains("the ad SDK did not initialise within 1 s"));
    EXPECT_EQ(launch.server.Requests().size(), 1u);
}

// The launcher draws its splash on its first frames, long before the SDKs are up, and the screen
// keeps it (rather than going black) while "Root" loads and until the game's own camera draws.
TEST(Launcher, TheSplashIsOnScreenWhileTheSdksStartAndStaysUntilTheGameDraws) {
    Launch launch({}, true);
    launch.server.Route(std::string(TrackingPath), Reply{200, R"({"message": ""})"});
    launch.game.Start("Launcher");
    bool rootLoaded = false;
    launch.Rt().Scenes().RegisterScene("Root", [&](Engine::Scene&) { return rootLoaded = true; });
    Engine::Renderer& renderer = launch.game.Presentation().GetRenderer();
    // Stops at the first drawn frame, which lets the next checks look at the state before the SDKs
    // are up and before Root.
    ASSERT_TRUE(launch.RunUntil([&] { return renderer.HasDrawnScene(); }));
    EXPECT_LE(launch.Rt().GetTime().FrameCount(), 4);
    EXPECT_FALSE(launch.game.AdNetwork().IsInitialized());
    EXPECT_FALSE(rootLoaded);
    // Reads two pixels in the middle column, 10 in from either edge. The row at h - 10 is the sky,
    // so y counts upwards from the bottom. It is a lambda because the same two points are read
    // again after the scene change.
    auto splashColours = [&] {
        const int w = renderer.ScreenWidth(), h = renderer.ScreenHeight();
        return std::pair{Engine::ToColor32(renderer.ReadPixel(w / 2, h - 10)), Engine::ToColor32(renderer.ReadPixel(w / 2, 10))};
    };
    const auto [sky, ground] = splashColours();
    EXPECT_EQ(sky, (Engine::Color32{0xcc, 0xe8, 0xfa, 255}));
    EXPECT_EQ(ground, (Engine::Color32{0xa0, 0x70, 0x4c, 255}));
    ASSERT_TRUE(launch.RunUntil([&] { return rootLoaded; }));
    launch.Rt().RunFrames(2);  // the launcher scene goes
    ASSERT_EQ(launch.Rt().Scenes().GetSceneByName("Launcher"), nullptr);
    // Frames may already have been held by now, so the count is compared with this baseline: three
    // more frames must add exactly three.
    const std::uint64_t held = renderer.HeldFrameCount();
    launch.Rt().RunFrames(3);
    EXPECT_EQ(renderer.HeldFrameCount(), held + 3) << "no camera in this Root: the splash is kept";
    EXPECT_EQ(splashColours(), std::pair(sky, ground));
}

TEST(Launcher, ResumingWithANewLinkChangesTheStoredChoiceButNotTheRunningSdks) {
    // With optout=0 the choice is made by the link, so the launch reaches Root without a dialog to
    // answer.
    Launch launch("vellumcrest://open?optout=0");
    launch.game.Start("Launcher");
    bool rootLoaded = false;
    launch.Rt().Scenes().RegisterScene("Root", [&](Engine::Scene&) { return rootLoaded = true; });
    ASSERT_TRUE(launch.RunUntil([&] { return rootLoaded; }));
    launch.Rt().RunFrames(2);
    EXPECT_FALSE(launch.game.Analytics()->OptedOut());
    // Replacing the link has no effect by itself; it is read on resume. That is why the stored
    // choice is checked once while paused and once after.
    launch.Env().launchLink->Set("vellumcrest://open?optout=1");
    launch.Rt().SetApplicationPaused(true);
    EXPECT_TRUE(PrivacyTrackingConsentPrefs::TrackingApproved(launch.Prefs())) << "pausing reads nothing";
    launch.Rt().SetApplicationPaused(false);
    // No frame is stepped between resuming and this check, so the store must be updated during the
    // resume call itself.
    EXPECT_FALSE(PrivacyTrackingConsentPrefs::TrackingApproved(launch.Prefs()));
    EXPECT_FALSE(launch.game.Analytics()->OptedOut());
}

// --- the consent step -------------------------------------------------------------------------------

enum class Answer { None, Agree, Disagree };

// One row of the table: what is stored and what the server says before the run, then what must
// have happened after it.
struct ConsentCase {
    const char* name;
    // Empty means no earlier decision. False is a stored refusal, which is a decision too and must
    // keep the server from being asked.
    std::optional<bool> decidedApproved;  // a stored earlier decision
    // Passed to Initialize. In the row that sets it the server is still asked, but its message
    // opens no dialog and the choice ends up stored as decided.
    bool hasDefault;
    std::optional<Reply> reply;
    Answer answer;
    // expectInit is the value every tool must receive from Init, whichever way the choice was
    // reached.
    bool expectRequest, expectDialog, expectInit;
    bool expectApproved;
    // Separate from approval: when no usable message arrives, tracking counts as approved but
    // nothing is recorded as decided.
    bool expectDecided;
};

TEST(Consent, TheChoiceComesFromTheStoreTheDialogOrTheDefault) {
    // Two rows traced: "message, disagreed" asks the server, shows the dialog, starts the tools
    // with false and stores a refusal. "HTTP 500" asks as well, shows nothing, starts the tools
    // with true and leaves the question undecided, although its body contains a message.
    const ConsentCase cases[] = {
        {"decided, not approved", false, false, Reply{200, R"({"message": "Hi"})"}, Answer::None, false, false, false, false, true},
        {"decided, approved", true, false, Reply{200, R"({"message": "Hi"})"}, Answer::None, false, false, true, true, true},
        {"message, agreed", {}, false, Reply{200, R"({"country_code": "FR", "message": "Hi %D_NAME%"})"}, Answer::Agree, true, true, true, true, true},
        {"message, disagreed", {}, false, Reply{200, R"({"message": "Hi"})"}, Answer::Disagree, true, true, false, false, true},
        {"message of spaces", {}, false, Reply{200, R"({"message": "   \n "})"}, Answer::None, true, false, true, true, false},
        {"no message field", {}, false, Reply{200, R"({"city_name": "Lyon"})"}, Answer::None, true, false, true, true, false},
        {"HTTP 500", {}, false, Reply{500, R"({"message": "Hi"})"}, Answer::None, true, false, true, true, false},
        {"malformed JSON", {}, false, Reply{200, R"({"message": "Hi")"}, Answer::None, true, false, true, true, false},
        {"message not a string", {}, false, Reply{200, R"({"message": 5})"}, Answer::None, true, false, true, true, false},
        {"reply after 3.1 s", {}, false, Reply{200, R"({"message": "Hi"})", false, 3.1}, Answer::None, true, false, true, true, false},
        {"with a default", {}, true, Reply{200, R"({"message": "Hi"})"}, Answer::None, true, false, true, true, true},
    };
    Launch launch;
    // The launcher is never started here; an empty scene is enough for the dialog to be created
    // in.
    launch.Rt().Scenes().RegisterScene("Blank", [](Engine::Scene&) { return true; });
    launch.Rt().Scenes().LoadScene("Blank");
    auto dialogTemplate = launch.game.Resources().Load<Engine::Template>("Prefabs/UI/ConsentDialog");
    ASSERT_TRUE(dialogTemplate);
    auto info = std::make_shared<PrivacyTrackingDeveloperInfo>("Morvik Works", launch.server.Host(), "https://morvik.example/privacy/",
                                                               "https://morvik.example/terms/");
    for (const ConsentCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one game, so whatever the previous one stored has to go first.
        launch.Prefs().DeleteAll();
        if (c.decidedApproved) {
            // An earlier decision consists of two entries, the flag that one was made and the
            // choice itself.
            PrivacyTrackingConsentPrefs::ActivateConsentDialogShown(launch.Prefs());
            if (*c.decidedApproved) PrivacyTrackingConsentPrefs::ApproveTracking(launch.Prefs());
            else PrivacyTrackingConsentPrefs::DisapproveTracking(launch.Prefs());
        }
        // A server for each case keeps its request list to that case alone, and a delayed reply,
        // such as the one after 3.1 s, cannot reach a later case.
        TestSupport::LoopbackHttpServer server;
        if (c.reply) server.Route(std::string(TrackingPath), *c.reply);
        PrivacyTrackingConsent::Controller.reset();
        std::vector<std::optional<bool>> inits(4);
        std::vector<std::shared_ptr<QZ::PTT::IPrivacyTrackingTool>> tools;
        for (std::size_t i = 0; i < inits.size(); ++i) tools.push_back(std::make_shared<RecordingTool>(inits, i));
        PrivacyTrackingConsent::Platform platform{&launch.Rt(), &launch.Prefs(), launch.Env().http};
        // The developer info is shared by the cases; only its domain is replaced, because each
        // server has its own host.
        auto consent = PrivacyTrackingConsent::Create(tools, std::make_shared<PrivacyTrackingDeveloperInfo>(info->WithDomain(server.Host())),
                                                      Engine::TemplateRef("Prefabs/UI/ConsentDialog", dialogTemplate), platform);
        bool done = false;
        launch.Rt().Scheduler().Run(RunToEnd(consent->Initialize(c.hasDefault, true), done));
        bool sawDialog = false;
        // Does the work of Launch::RunUntil by hand, since that polls launch.server and not this
        // case's server, and since the dialog has to be answered between frames.
        const auto step = [&] {
            server.Poll();
            // sawDialog makes this run once per case: the labels are checked and the button is
            // pressed on the first round that finds the dialog, not again on later rounds.
            if (DefaultDialog* dialog = launch.Dialog(); dialog && !sawDialog) {
                sawDialog = true;
                EXPECT_EQ(launch.Label("AgreeButton"), "Agree");
                EXPECT_EQ(launch.Label("DisagreeButton"), "Disagree");
                if (Engine::GameObject* message = launch.Rt().Find("Message")) {
                    // rfind with position 0 only matches at the start, so both "Hi" and "Hi"
                    // followed by the filled-in name pass.
                    EXPECT_EQ(message->GetComponent<Engine::Text>()->GetText().rfind("Hi", 0), 0u);
                }
                if (c.answer == Answer::Agree) launch.Rt().Find("AgreeButton")->GetComponent<Engine::Button>()->Press();
                if (c.answer == Answer::Disagree) launch.Rt().Find("DisagreeButton")->GetComponent<Engine::Button>()->Press();
            }
            launch.Rt().Step();
            ::usleep(300);
        };
        // Leaves room for the slowest row, whose reply comes after 3.1 s.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        while (!done && std::chrono::steady_clock::now() < deadline) step();
        ASSERT_TRUE(done);
        EXPECT_EQ(!server.Requests().empty(), c.expectRequest);
        EXPECT_EQ(sawDialog, c.expectDialog);
        for (const auto& init : inits) EXPECT_EQ(init, std::optional<bool>(c.expectInit)) << "every tool is started, with the choice";
        EXPECT_EQ(PrivacyTrackingConsentPrefs::TrackingApproved(launch.Prefs()), c.expectApproved);
        EXPECT_EQ(PrivacyTrackingConsentPrefs::ConsentDialogShown(launch.Prefs()), c.expectDecided);
        // Only the row with the placeholder gets here. The message object is still looked up after
        // the answer, so dialogs must not be removed before this point.
        if (c.reply && c.reply->body.find("%D_NAME%") != std::string::npos) {
            Engine::GameObject* message = launch.Rt().Find("Message");
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->GetComponent<Engine::Text>()->GetText(), "Hi Morvik Works");
        }
        // Removed at once rather than at the end of a frame, or the next case would find this
        // dialog and take it for its own.
        for (DefaultDialog* dialog : launch.Rt().FindObjectsOfType<DefaultDialog>()) launch.Rt().DestroyImmediate(dialog->GetGameObject());
    }
}

TEST(Consent, TheToolsStartSideBySide) {
    Launch launch;
    launch.Prefs().DeleteAll();
    // Only the flag is set, with no choice stored beside it; the tools are then expected to start
    // with true, so approval is what an empty store gives.
    PrivacyTrackingConsentPrefs::ActivateConsentDialogShown(launch.Prefs());
    std::vector<std::optional<bool>> inits(4);
    std::vector<std::shared_ptr<QZ::PTT::IPrivacyTrackingTool>> tools;
    for (std::size_t i = 0; i < inits.size(); ++i) tools.push_back(std::make_shared<RecordingTool>(inits, i));
    // Neither developer info nor a dialog template is passed: with a decision already stored,
    // nothing is asked or shown.
    auto consent = PrivacyTrackingConsent::Create(tools, nullptr, {}, {&launch.Rt(), &launch.Prefs(), launch.Env().http});
    bool done = false;
    launch.Rt().Scheduler().Run(RunToEnd(consent->Initialize(false, true), done));
    // Tool i takes i + 2 frames: one after another they would take 2 + 3 + 4 + 5.
    launch.Rt().RunFrames(6);
    // The slowest tool, slot 3, needs 5 frames, so 6 are enough when all of them run together,
    // while one after another they would need 14.
    EXPECT_TRUE(done);
    EXPECT_TRUE(std::all_of(inits.begin(), inits.end(), [](auto v) { return v == std::optional<bool>(true); }));
}

TEST(ConsentDialog, AJapaneseSystemShowsJapaneseButtons) {
    Launch launch;
    // Replaces the English set by Launch, and does so before the dialog is instantiated.
    launch.Env().locale = {Engine::SystemLanguage::Japanese, "ja-JP"};
    launch.Rt().Scenes().RegisterScene("Blank", [](Engine::Scene&) { return true; });
    launch.Rt().Scenes().LoadScene("Blank");
    Engine::GameObject* object = Engine::Instantiate(launch.Rt(), "Prefabs/UI/ConsentDialog");
    ASSERT_NE(object, nullptr);
    object->GetComponent<DefaultDialog>()->SetText("メッセージ", "dev");
    EXPECT_EQ(launch.Label("AgreeButton"), "同意する");
    EXPECT_EQ(launch.Label("DisagreeButton"), "同意しない");
}

TEST(ConsentDialog, OnlyTheDevelopersOwnHttpsPagesOpen) {
    Launch launch;
    launch.Rt().Scenes().RegisterScene("Blank", [](Engine::Scene&) { return true; });
    launch.Rt().Scenes().LoadScene("Blank");
    Engine::GameObject* object = Engine::Instantiate(launch.Rt(), "Prefabs/UI/ConsentDialog");
    ASSERT_NE(object, nullptr);
    auto info = std::make_shared<PrivacyTrackingDeveloperInfo>("Morvik Works", "consent.morvik.example",
                                                               "https://morvik.example/privacy/", "https://morvik.example/terms/");
    auto links = object->GetComponentsInChildren<QZ::QZL::DialogLink>();
    ASSERT_EQ(links.size(), 2u);
    // Only the first of the two links gets the developer info; the second stays without it for the
    // last check.
    links[0]->SetDeveloperInfo(info);
    // The refusals differ from an accepted page in one respect each: another host, http instead of
    // https, a trailing newline, and a local file.
    EXPECT_FALSE(links[0]->OpenLink("https://evil.example/"));
    EXPECT_FALSE(links[0]->OpenLink("http://morvik.example/privacy/"));
    EXPECT_FALSE(links[0]->OpenLink("https://morvik.example/privacy/\n"));
    EXPECT_FALSE(links[0]->OpenLink("file:///etc/passwd"));
    EXPECT_TRUE(links[0]->OpenLink("https://morvik.example/terms/"));
    EXPECT_FALSE(links[1]->OpenLink("https://morvik.example/privacy/")) << "a link without developer settings opens nothing";
    // Of the six attempts only the accepted one may be recorded, so a refused link must not reach
    // the opener at all.
    EXPECT_EQ(launch.Env().urlOpener->Opened(), std::vector<std::string>{"https://morvik.example/terms/"});
    // The developer line itself carries the two pages as links.
    const std::string developer = info->GetDeveloperLinksText();
    // Each value is the placeholder's own text, so filling it in leaves the length unchanged. Any
    // edit to the wording or markup of the line that alters its length has to update this number.
    EXPECT_EQ(PrivacyTrackingDeveloperInfo("%D_NAME%", "", "%P_LINK%", "%T_LINK%").GetDeveloperLinksText().size(), 157u);
    EXPECT_NE(developer.find("<link=https://morvik.example/terms/>"), std::string::npos);
    EXPECT_NE(developer.find("<b>Morvik Works</b>"), std::string::npos);
}

TEST(UrlOpener, OpensOnlyPlainHttpsAddresses) {
    Engine::Log log;
    log.SetEcho(false);
    // The scheme must stand at the very start, something must follow it, and spaces or control
    // characters are refused anywhere in the address.
    for (const char* bad : {"http://a.example/", "https://", "javascript:alert(1)", "https://a.example/ x", "https://a.example/\x7f",
                            "-https://a.example/", " https://a.example/"})
        EXPECT_FALSE(Engine::UrlOpener::IsOpenable(bad)) << bad;
    // Characters such as ; and an escaped space are ordinary parts of a query and must not cause a
    // refusal.
    EXPECT_TRUE(Engine::UrlOpener::IsOpenable("https://a.example/privacy/?x=1;rm%20-rf"));
}

}  // namespace
