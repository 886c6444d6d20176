// The two privacy controls of the settings window in the running game: the tracking switch (hidden
// until the consent is decided, flips and stores the choice and switches the tools) and the
// privacy-policy button (opens the developer's page on the web host of the settings).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "contracts/Contracts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "engine/platform/UrlOpener.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/FilePlayerPrefs.h"
#include "frame/launch/PrivacyPolicyButtonPresenter.h"
#include "frame/launch/PrivacyTrackingConsent.h"
#include "frame/launch/PrivacyTrackingConsentPrefs.h"
#include "frame/launch/PrivacyTrackingDeveloperInfo.h"
#include "tests/support/GameHarness.h"

namespace {

using QZ::PTT::PrivacyTrackingConsentPrefs;
using Testing::GameHarness;
using VCT::Definition::VellumcrestGamePhase;
using Calls = std::vector<std::string>;

// Opens the settings window of a running game and compares what it shows with the stored consent.
// The tests change the choice either by tapping the switch or directly through
// PrivacyTrackingConsentPrefs, then read it back from the live store, from the file on disk and
// from the active widgets. RecordingConsent, placed in the static Controller, keeps the order of
// the opt-in and opt-out calls. A final table checks the building of the policy address without
// starting a game.
struct RecordingConsent final : QZ::QZL::IPrivacyTrackingConsent {
    void OptIn() override { calls.push_back("OptIn"); }
    void OptOut() override { calls.push_back("OptOut"); }
    Calls calls;
};

// Each test gets its own harness, and so its own window, already open when the test body starts.
struct PrivacySettings : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
        ASSERT_TRUE(game.TapWidget("SettingButton"));
        game.RunSeconds(0.6);
        ASSERT_TRUE(game.Shown("SettingWindow"));
    }
    // Controller is static and would carry the recorder into the next test; the test without a
    // controller depends on finding none.
    void TearDown() override { QZ::QZL::PrivacyTrackingConsent::Controller.reset(); }

    Engine::PlayerPrefs& Prefs() { return *game.Runtime().GetPlayerPrefs(); }
    // Pause and resume, as leaving the app and coming back does.
    void Resume() {
        // No frame runs while paused; the one frame afterwards gives the window its chance to
        // redraw.
        game.Runtime().SetApplicationPaused(true);
        game.Runtime().SetApplicationPaused(false);
        game.RunFrames(1);
    }
    // The path is relative to the window. A missing window, a missing child and an inactive parent
    // all give false, so a mistyped path would pass an EXPECT_FALSE; the paths used here are
    // therefore also expected true somewhere.
    bool Active(std::string_view path) {
        Engine::GameObject* panel = game.Find("SettingWindow");
        Engine::Transform* t = panel ? panel->GetTransform().Find(path) : nullptr;
        return t && t->GetGameObject().ActiveInHierarchy();
    }
    // What the store holds on disk, read afresh.
    bool ApprovedOnDisk() {
        // A second store is opened on the same file with its own silent log. A choice held only in
        // the live store's memory would not show up here.
        Engine::Log log;
        log.SetEcho(false);
        Engine::FilePlayerPrefs fromDisk(game.DataDirectory() / Engine::PrefsFileName, log);
        return PrivacyTrackingConsentPrefs::TrackingApproved(fromDisk);
    }

    GameHarness game;
};

TEST_F(PrivacySettings, TheTrackingSwitchShowsOnlyOnceTheConsentIsDecidedAndFlipsTheStoredChoice) {
    EXPECT_FALSE(Active("Panel/Tracking")) << "undecided: no switch";
    EXPECT_TRUE(Active("Panel/PrivacyPolicy"));
    game.Screenshot("settings-undecided");

    // Decided and approved elsewhere (the launch link) while the app was away.
    PrivacyTrackingConsentPrefs::ActivateConsentDialogShown(Prefs());
    // The line above writes to the store behind the window's back, so a resume is needed before
    // the switch appears.
    Resume();
    ASSERT_TRUE(Active("Panel/Tracking"));
    EXPECT_TRUE(Active("Panel/Tracking/Switch/On"));
    EXPECT_FALSE(Active("Panel/Tracking/Switch/Off"));
    game.Screenshot("settings-tracking-on");

    // Installed only now, so its list starts without calls and holds just what the taps below
    // cause.
    auto consent = std::make_shared<RecordingConsent>();
    QZ::QZL::PrivacyTrackingConsent::Controller = consent;
    struct Step {
        bool approved;
        // The whole list so far, not the calls of one step: the recorder is never cleared, so the
        // second tap expects OptOut followed by OptIn.
        Calls calls;
    };
    // Starts from the approved state, so the first tap must turn tracking off and the second must
    // turn it on again.
    for (const Step& step : {Step{false, {"OptOut"}}, Step{true, {"OptOut", "OptIn"}}}) {
        ASSERT_TRUE(game.TapWidget("Tracking"));
        EXPECT_EQ(PrivacyTrackingConsentPrefs::TrackingApproved(Prefs()), step.approved);
        EXPECT_EQ(ApprovedOnDisk(), step.approved) << "saved at once";
        EXPECT_EQ(consent->calls, step.calls);
        EXPECT_EQ(Active("Panel/Tracking/Switch/On"), step.approved);
        EXPECT_EQ(Active("Panel/Tracking/Switch/Off"), !step.approved);
        if (!step.approved) game.Screenshot("settings-tracking-off");
    }

    // A choice changed outside the window is drawn at the next resume.
    PrivacyTrackingConsentPrefs::DisapproveTracking(Prefs());
    // The loop ended with tracking approved, so seeing Off now proves that the resume redrew the
    // switch.
    Resume();
    EXPECT_TRUE(Active("Panel/Tracking/Switch/Off"));
}

// With no controller to tell, the tap must leave the stored choice alone and only log a message,
// so that the store and the tools cannot disagree.
TEST_F(PrivacySettings, WithoutAConsentControllerTheSwitchChangesNothing) {
    PrivacyTrackingConsentPrefs::ActivateConsentDialogShown(Prefs());
    Resume();
    ASSERT_TRUE(game.TapWidget("Tracking"));
    EXPECT_TRUE(game.Runtime().GetLog().Contains("PrivacyTrackingConsent is null"));
    EXPECT_TRUE(PrivacyTrackingConsentPrefs::TrackingApproved(Prefs()));
    EXPECT_TRUE(Active("Panel/Tracking/Switch/On"));
}

TEST_F(PrivacySettings, ThePrivacyButtonOpensTheDevelopersPrivacyPage) {
    ASSERT_TRUE(game.TapWidget("PrivacyPolicy"));
    // Compares the whole list, so a second opening from the same tap would fail as well.
    EXPECT_EQ(game.Game().UrlOpener()->Opened(), Calls{"https://vellumcrest.example/privacy/"});
    // The consent dialog links the same page.
    auto info = game.RootContainer().Resolve<Engine::Resources>()->Load<QZ::PTT::PrivacyTrackingDeveloperInfo>(
        QZ::PTT::PrivacyTrackingDeveloperInfo::ResourcePath);
    ASSERT_NE(info, nullptr);
    // The button and the consent dialog's asset hold the address separately; this keeps the two
    // from drifting apart.
    EXPECT_EQ(info->PrivacyPolicyUrl(), game.Game().UrlOpener()->Opened().front());
    EXPECT_TRUE(game.Shown("SettingWindow")) << "the window stays open";
}

// The host is placed between the scheme and the fixed path, so localhost:8443 keeps its port.
// Characters that would change the meaning of the address are refused: with a.example?x= the path
// would end up inside the query. A refusal is nullopt, not a partial address.
TEST(PrivacyPolicyUrl, IsBuiltOnlyFromAPlainHostName) {
    using Core::Util::Presenter::PrivacyPolicyButtonPresenter;
    struct Case {
        const char* host;
        std::optional<std::string> url;
    };
    const Case cases[] = {
        {"vellumcrest.example", "https://vellumcrest.example/privacy/"},
        {"localhost:8443", "https://localhost:8443/privacy/"},
        {"", std::nullopt},
        {"https://vellumcrest.example", std::nullopt},
        {"evil.example/phish", std::nullopt},
        {"user@evil.example", std::nullopt},
        {"a.example?x=", std::nullopt},
        {"a b.example", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(PrivacyPolicyButtonPresenter::PrivacyPolicyUrl(c.host), c.url) << c.host;
}

}  // namespace
