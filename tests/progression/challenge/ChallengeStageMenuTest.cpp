// The challenge menu: its twenty entries, how a stage starts (with or without an ad), leaving it once
// however often a button is tapped, and the real menu scene loaded over a root.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contracts/frame/ISceneController.h"
#include "contracts/services/IAdsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Template.h"
#include "engine/di/Container.h"
#include "engine/localization/Localization.h"
#include "engine/prefs/MemoryPlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/Renderer.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRegistration.h"
#include "frame/localization/RegisterLocalizationComponents.h"
#include "frame/state/GameSettings.h"
#include "frame/state/GlobalValueDomain.h"
#include "progression/RegisterComponents.h"
#include "progression/challenge/ChallengeStageDataDomain.h"
#include "progression/challenge/ChallengeStageMenuDomain.h"
#include "progression/challenge/ChallengeStageMenuPresenter.h"
#include "tests/progression/ProgressionTestSupport.h"

namespace {

using ProgressionTesting::Borrow;
using VCT::Domain::ChallengeStageDataDomain;
using VCT::Domain::ChallengeStageMenuDomain;
using Calls = std::vector<std::string>;

// The analytics, the ads and the scene controller write into one list, so the order across them shows.
struct Journal {
    Calls calls;
};

// Lets the recording analytics turn each call into text and then copies that text into the shared
// journal, where it stands in order with the ad and scene calls.
class Analytics final : public Core::Domain::ISendAnalyticsEvent {
public:
    explicit Analytics(Journal& j) : _j(j) {}
    ProgressionTesting::RecordingAnalytics inner;
    // Copies whatever the inner recorder gained since the last call. _seen counts entries of the
    // inner list, not of the journal, so a test may clear the journal without old events coming
    // back.
    void Mirror() {
        for (; _seen < inner.calls.size(); ++_seen) _j.calls.push_back(inner.calls[_seen]);
    }
    // The comma makes the inner recorder finish first; Mirror would otherwise find nothing new and
    // the event would turn up one call late.
    void SendLevelStart(int l) override { inner.SendLevelStart(l), Mirror(); }
    void SendLevelEnd(int l) override { inner.SendLevelEnd(l), Mirror(); }
    void SendGameStart(int l) override { inner.SendGameStart(l), Mirror(); }
    void SendLevelStartChallenge(int l) override { inner.SendLevelStartChallenge(l), Mirror(); }
    void SendLevelEndChallenge(int l) override { inner.SendLevelEndChallenge(l), Mirror(); }
    void SendGameStartChallenge(int l, bool c) override { inner.SendGameStartChallenge(l, c), Mirror(); }
    void SendLevelStartVip(int l) override { inner.SendLevelStartVip(l), Mirror(); }
    void SendLevelEndVip(int l) override { inner.SendLevelEndVip(l), Mirror(); }
    void SendWatchInterstitial(int l) override { inner.SendWatchInterstitial(l), Mirror(); }
    void SendWatchRewardForSkipLevel(int i) override { inner.SendWatchRewardForSkipLevel(i), Mirror(); }
    void SendWatchRewardForGetCoin(int i, int m) override { inner.SendWatchRewardForGetCoin(i, m), Mirror(); }
    void SendWatchRewardForRandomNormalSkin(int i) override { inner.SendWatchRewardForRandomNormalSkin(i), Mirror(); }
    void SendWatchRewardForSelectedNormalSkin(int i) override { inner.SendWatchRewardForSelectedNormalSkin(i), Mirror(); }
    void SendWatchRewardForSelectedSpecialSkin(int i) override { inner.SendWatchRewardForSelectedSpecialSkin(i), Mirror(); }
    void SendWatchRewardForChallengeStage(int i) override { inner.SendWatchRewardForChallengeStage(i), Mirror(); }
    // The events from here on leave no entry, so an empty journal says nothing about them.
    void SendGetNormalSkinWithReward() override {}
    void SendGetNormalSkinWithStagePlay() override {}
    void SendGetSpecialSkinWithCoin(std::string_view) override {}
    void SendGetSpecialSkinWithStagePlay(std::string_view) override {}
    void SendRemoteSettingsValue(Core::Domain::AnalyticsParameters) override {}
    void SendShowAttOriginalDialog() override {}
    void SendShowAttNativeDialog() override {}
    void SendAttOriginalDialogResult(bool) override {}
    void SendAttNativeDialogResult(bool) override {}
    void SendCpeStageNumber(int) override {}
    void SendLocalNotificationResult(bool, bool) override {}

private:
    Journal& _j;
    std::size_t _seen = 0;
};

class SceneController final : public GSM::ISceneController {
public:
    explicit SceneController(Journal& j) : _j(j) {}
    void ReloadScene() override { _j.calls.push_back("ReloadScene"); }
    // Writes the settings as they stand at the moment of the call. A test thereby sees that the
    // stage, the challenge flag and the auto load flag were set before the scene change, not after
    // it. The flags print as 1 or 0.
    void NextScene() override {
        _j.calls.push_back("NextScene(auto=" + std::to_string(*autoLoad) + ",challenge=" +
                           std::to_string(Core::GameSettings::LoadChallengeStage) +
                           ",stage=" + std::to_string(Core::GameSettings::StageIndex) + ")");
    }
    void GameClear() override {}
    void ChallengeStageMenu() override {}
    void VipStageMenu() override {}
    // Must point at a live flag before NextScene runs, which reads it without a check; the
    // fixture's constructor sets it.
    const bool* autoLoad = nullptr;

private:
    Journal& _j;
};

// Shows nothing and answers nothing by itself. It keeps the two callbacks, and the test decides
// when the ad pays out or fails by calling one of them.
class Ads final : public Core::Service::IAdsController {
public:
    explicit Ads(Journal& j) : _j(j) {}
    bool ready = true;
    // Empty until an ad has been requested, and calling an empty function throws. Each new request
    // replaces the pair from the one before.
    std::function<void()> success, failure;
    void ShowInterstitial(std::function<void()>) override {}
    void ShowRewardedAds(std::function<void()> onSuccess, std::function<void()> onFailed) override {
        _j.calls.push_back("ShowRewardedAds");
        success = std::move(onSuccess);
        failure = std::move(onFailed);
    }
    bool IsRewardedAdsReady() const override { return ready; }
    void ShowRectangle() override {}
    void HideRectangle() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowMediationDebugger() override {}

private:
    Journal& _j;
};

struct MenuTest : ::testing::Test {
    MenuTest() {
        rt.GetLog().SetCapture(true);
        scenes.autoLoad = &global.AutoLoad;
    }
    // The game settings are static, so a stage chosen in one test would still be chosen in the
    // next without this reset.
    ~MenuTest() override { Core::GameSettings::ResetForTests(); }

    // Builds a menu over the current records with a bag of its own. Because leaving disposes the
    // bag, a second menu in the same test needs a new one, and a check on bag refers to the menu
    // built last.
    std::shared_ptr<ChallengeStageMenuDomain> Menu() {
        bag = std::make_shared<Engine::Rx::CompositeDisposable>();
        return std::make_shared<ChallengeStageMenuDomain>(records, Borrow(scenes), Borrow(ads), Borrow(global), bag,
                                                          Borrow(analytics), Borrow(rt));
    }
    // Reads the current state of every entry by subscribing for a moment. It relies on the value
    // being handed over during Subscribe; if nothing arrives, the entry counts as not playable.
    // The subscription writes to a local by reference, so it is disposed before that local goes
    // away.
    static std::vector<bool> Playable(const ChallengeStageMenuDomain& menu) {
        std::vector<bool> out;
        for (const auto& item : menu.Items()) {
            bool value = false;
            auto sub = item->ObservablePlayable().Subscribe([&](bool v) { value = v; });
            out.push_back(value);
            sub.Dispose();
        }
        return out;
    }

    Engine::Runtime rt{ProgressionTesting::QuietRuntime()};
    Engine::MemoryPlayerPrefs prefs;
    Journal journal;
    Analytics analytics{journal};
    SceneController scenes{journal};
    Ads ads{journal};
    Core::Domain::GlobalValueDomain global;
    std::shared_ptr<ChallengeStageDataDomain> records =
        std::make_shared<ChallengeStageDataDomain>(Borrow(analytics), Borrow(prefs), Borrow(rt.GetLog()));
    std::shared_ptr<Engine::Rx::CompositeDisposable> bag;
};

TEST_F(MenuTest, TwentyEntriesInOrderWithTheirRecords) {
    // One stage is only cleared and another only played, which shows that the two records are kept
    // apart: clearing stage 3 does not mark it played.
    records->MarkCleared(3);
    records->MarkPlayed(4);
    auto menu = Menu();
    const auto items = menu->Items();
    ASSERT_EQ(items.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        // Stages count from 1, so the entry at position 0 is stage 1 and the last one is stage 20.
        EXPECT_EQ(items[static_cast<std::size_t>(i)]->StageIndex(), i + 1);
        EXPECT_EQ(items[static_cast<std::size_t>(i)]->Cleared(), i + 1 == 3);
        EXPECT_EQ(items[static_cast<std::size_t>(i)]->Played(), i + 1 == 4);
    }
}

TEST_F(MenuTest, UnclearedStagesBecomePlayableInTheFirstFrameAnAdIsReadyAndStaySo) {
    ads.ready = false;
    auto menu = Menu();
    // Checked before a frame has run and again after three, so neither building the menu nor
    // waiting makes a stage playable while no ad is ready.
    EXPECT_EQ(Playable(*menu), std::vector<bool>(20, false));
    rt.RunFrames(3);
    EXPECT_EQ(Playable(*menu), std::vector<bool>(20, false));
    ads.ready = true;
    // A single frame has to be enough for the menu to notice the ad.
    rt.RunFrames(1);
    EXPECT_EQ(Playable(*menu), std::vector<bool>(20, true));
    // Losing the ad again must not lock the entries: once playable, they keep that state for the
    // life of this menu.
    ads.ready = false;
    rt.RunFrames(2);
    EXPECT_EQ(Playable(*menu), std::vector<bool>(20, true));
}

TEST_F(MenuTest, AClearedStageStartsWithoutAnAd) {
    records->MarkCleared(2);
    // Stage 2 is marked as played beforehand, which is why no SendLevelStartChallenge is expected
    // below. The double tap test starts a cleared stage that was not played and does expect it.
    records->MarkPlayed(2);
    // Marking the records has already sent events into the journal; they are dropped so that the
    // list holds just what the tap causes.
    journal.calls.clear();
    auto menu = Menu();
    menu->Items()[1]->PlayStage();
    EXPECT_EQ(journal.calls, (Calls{"SendGameStartChallenge(2,1)", "NextScene(auto=1,challenge=1,stage=2)"}));
    // Leaving the menu disposes the bag it was given, which ends what the menu had running in it.
    EXPECT_TRUE(bag->IsDisposed());
}

TEST_F(MenuTest, AnUnclearedStageStartsAfterAnAdThatPaysOut) {
    auto menu = Menu();
    menu->Items()[6]->PlayStage();
    // An ad that fails leaves no trace beyond its request, and the menu is not left, so the same
    // entry can be tapped again.
    ads.failure();
    EXPECT_EQ(journal.calls, Calls{"ShowRewardedAds"});
    EXPECT_FALSE(menu->Left());

    menu->Items()[6]->PlayStage();
    ads.success();
    // The first request is the failed one. After the second pays out, the reward event comes
    // first, then the game start with 0 for not cleared, then the level start from marking the
    // stage as played. The scene change comes last, when the records and settings are already in
    // place.
    EXPECT_EQ(journal.calls, (Calls{"ShowRewardedAds", "ShowRewardedAds", "SendWatchRewardForChallengeStage(7)",
                                    "SendGameStartChallenge(7,0)", "SendLevelStartChallenge(7)",
                                    "NextScene(auto=1,challenge=1,stage=7)"}));
    EXPECT_TRUE(records->IsPlayed(7));

    // Stage 7 is played by now but still not cleared. Without a ready ad a tap on it does nothing
    // at all, not even a request.
    ads.ready = false;
    auto again = Menu();
    journal.calls.clear();
    again->Items()[6]->PlayStage();
    EXPECT_TRUE(journal.calls.empty());
}

TEST_F(MenuTest, BackToTitleOpensTheTitleWithANormalStage) {
    // All three settings start at the opposite of what the title needs, so the zeros in the
    // journal prove that BackToTitle cleared them rather than found them that way.
    global.AutoLoad = true;
    Core::GameSettings::LoadChallengeStage = true;
    Core::GameSettings::StageIndex = 9;
    auto menu = Menu();
    menu->BackToTitle();
    EXPECT_EQ(journal.calls, Calls{"NextScene(auto=0,challenge=0,stage=0)"});
    EXPECT_TRUE(bag->IsDisposed());
}

TEST_F(MenuTest, ADoubleTapOnAnyButtonLeavesTheMenuOnce) {
    // One way of leaving the menu: tap performs it, and once is the whole journal expected however
    // often it is repeated.
    struct Case {
        const char* name;
        std::function<void(ChallengeStageMenuDomain&)> tap;
        Calls once;
    };
    const Case cases[] = {
        {"cleared stage", [](ChallengeStageMenuDomain& m) { m.Items()[0]->PlayStage(); },
         {"SendGameStartChallenge(1,1)", "SendLevelStartChallenge(1)", "NextScene(auto=1,challenge=1,stage=1)"}},
        {"uncleared stage", [this](ChallengeStageMenuDomain& m) { m.Items()[4]->PlayStage(); if (ads.success) ads.success(); },
         {"ShowRewardedAds", "SendWatchRewardForChallengeStage(5)", "SendGameStartChallenge(5,0)",
          "SendLevelStartChallenge(5)", "NextScene(auto=1,challenge=1,stage=5)"}},
        {"back to title", [](ChallengeStageMenuDomain& m) { m.BackToTitle(); }, {"NextScene(auto=0,challenge=0,stage=0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The records are built from the prefs, so the prefs are emptied first. Every case then
        // starts with stage 1 cleared and nothing played, whatever the case before it stored.
        prefs.DeleteAll();
        records = std::make_shared<ChallengeStageDataDomain>(Borrow(analytics), Borrow(prefs), Borrow(rt.GetLog()));
        records->MarkCleared(1);
        auto menu = Menu();
        // Drops the event sent by marking stage 1 as cleared just above.
        journal.calls.clear();
        // Forgets the callback from an earlier case, so that a tap which pays out an ad calls the
        // one its own menu requested.
        ads.success = nullptr;
        c.tap(*menu);
        // Taken after the first tap, which may store a newly played stage. The comparison after
        // the loop shows that later taps store nothing more.
        const auto stored = prefs.GetString("PlayedStageIndicesPrefsKey");
        // Repeats the same tap and also tries the other ways out, so leaving by one route has to
        // close the others too. In the uncleared case the repeated tap calls the kept success
        // callback again, as a late ad result would.
        for (int second = 0; second < 3; ++second) {
            c.tap(*menu);
            menu->Items()[0]->PlayStage();
            menu->BackToTitle();
        }
        EXPECT_EQ(journal.calls, c.once);
        EXPECT_EQ(prefs.GetString("PlayedStageIndicesPrefsKey"), stored);
    }
}

TEST(ChallengeMenuScrollView, HeightFollowsTheScreensAspect) {
    struct Case {
        int w, h;
        float height;
    };
    // The height depends on the ratio, not the size: 1080x1920 and the squarer 1536x2048 both give
    // 1100. From 1080x2340 on it stays at 1200. At the same width, 2130 lies halfway between 1920
    // and 2340 and gives the halfway height, 1150.
    for (const Case& c : {Case{1080, 1920, 1100}, Case{1080, 2340, 1200}, Case{1080, 2600, 1200},
                          Case{1536, 2048, 1100}, Case{1080, 2130, 1150}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_NEAR(VCT::Presenter::ChallengeStageMenuPresenter::ScrollViewHeight(c.w, c.h), c.height, 1.0f);
    }
}

// The menu scene as the game loads it: over a root holding the records, the ads and the scenes.
struct MenuSceneTest : MenuTest {
    // Adds the systems a scene load needs and registers the loaders, installers and components,
    // all before Open asks for a scene. Everything goes into the fixture's runtime, so the
    // services of MenuTest stay the ones the scene talks to.
    MenuSceneTest() {
        auto& resources = rt.AddSystem(std::make_unique<Engine::Resources>(Engine::Resources::DefaultAssetRoot(), rt.GetLog()));
        Engine::RegisterTemplateLoader(resources);
        Engine::RegisterRenderLoaders(resources);
        auto& registry = rt.AddSystem(std::make_unique<Engine::ComponentRegistry>());
        auto& loader = rt.AddSystem(std::make_unique<Engine::SceneLoader>(rt));
        VCT::Domain::RegisterInstallers(loader.Installers());
        Engine::RegisterUiComponents(registry);
        Engine::RegisterRenderComponents(registry);
        Frame::RegisterLocalizationComponents(registry);
        Progression::RegisterComponents(registry);
        Engine::LocalizationOptions locale;
        // A fixed locale keeps the expected English texts independent of the machine the test runs
        // on.
        locale.systemLocale = Engine::ParseSystemLocale("en_US");
        rt.AddSystem(std::make_unique<Engine::Localization>(resources, rt.GetLog(), locale));
        // The runtime owns the renderer; this pointer is just for attaching a backend and saving
        // pictures.
        renderer = &rt.AddSystem(std::make_unique<Engine::Renderer>(rt));
        rt.AddSystem(std::make_unique<Engine::Input>(rt.GetTime()));
        rt.AddSystem(std::make_unique<Engine::EventSystem>(rt));  // draws the canvases
        // Pictures are taken only on request. An empty variable counts as unset, and the checks on
        // the scene work the same without a backend.
        if (const char* folder = std::getenv("VC_SCREENSHOTS"); folder && *folder) {
            std::filesystem::create_directories(folder);
            if (auto backend = Engine::RenderBackend::CreateOffscreen(Engine::Camera::DefaultScreenWidth,
                                                                       Engine::Camera::DefaultScreenHeight, rt.GetLog())) {
                renderer->AttachBackend(std::move(backend));
                // Set only once a backend is attached. If none could be created, the name stays
                // empty and Shot does nothing, so the test still runs.
                screenshots = folder;
            }
        }
        // Stands in for the game's root scene: its container offers the records, ads, scenes,
        // flags, analytics and runtime that the menu is built from. All bindings are made before
        // the container starts.
        rt.Scenes().RegisterScene("Root", [this](Engine::Scene& scene) {
            auto c = std::make_shared<Engine::DI::Container>();
            c->Bind<ChallengeStageDataDomain>().FromInstance(records);
            c->Bind<GSM::ISceneController>().FromInstance(Borrow(scenes));
            c->Bind<Core::Service::IAdsController>().FromInstance(Borrow(ads));
            c->Bind<Core::Domain::GlobalValueDomain>().FromInstance(Borrow(global));
            c->Bind<Core::Domain::ISendAnalyticsEvent>().FromInstance(Borrow(analytics));
            c->Bind<Engine::Runtime>().FromInstance(Borrow(rt));
            scene.SetContainer(c);
            c->Start();
            return true;
        });
    }
    // Loads the root first and then the menu on top of it, since the menu takes its services from
    // the root's container. Each wait has a limit, so a load that hangs ends in a failed check
    // instead of a stuck test.
    void Open() {
        auto root = rt.Scenes().LoadSceneAsync("Root");
        rt.RunUntil([&] { return root->IsDone(); }, 10);
        // Additive keeps the root scene loaded beside the menu.
        auto menu = rt.Scenes().LoadSceneAsync("ChallengeStageMenu", Engine::LoadSceneMode::Additive);
        rt.RunUntil([&] { return menu->IsDone(); }, 10);
        // A failed ASSERT here leaves Open but not the calling test; the test's own check on the
        // number of buttons then stops it.
        ASSERT_TRUE(menu->Succeeded()) << rt.GetLog().Lines().back().text;
        rt.RunFrames(5);
    }
    std::vector<VCT::Presenter::MenuButtonPresenter*> Buttons() const {
        return rt.FindObjectsOfType<VCT::Presenter::MenuButtonPresenter>();
    }
    void Shot(const std::string& name) {
        if (screenshots.empty()) return;
        EXPECT_TRUE(renderer->SaveScreenshot(std::filesystem::path(screenshots) / name));
    }

    Engine::Renderer* renderer = nullptr;
    std::string screenshots;
};

TEST_F(MenuSceneTest, ShowsTwentyButtonsAndTheClearRate) {
    // Three cleared stages give the 3/20 below. Stage 6 is played but not cleared, so it must not
    // add to the count.
    for (int stage : {1, 2, 5}) records->MarkCleared(stage);
    records->MarkPlayed(6);
    // With no ad ready, the cleared stages 1, 2 and 5 are the ones whose buttons may be pressed,
    // which is what the loop compares.
    ads.ready = false;
    Open();
    const auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 20u);
    EXPECT_EQ(rt.Find("ClearRate")->GetComponent<Engine::Text>()->GetText(), "3/20");
    for (auto* b : buttons) {
        const auto& item = b->Item();
        // Stops the test on a button without an entry, because the lines below read through it.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(b->PlayButton()->Interactable(), item->Cleared()) << item->StageIndex();
        EXPECT_EQ(b->GetGameObject().GetTransform().Find("StageIndex")->GetGameObject().GetComponent<Engine::Text>()->GetText(),
                  "Stage " + std::to_string(item->StageIndex()));
    }
    EXPECT_NEAR(rt.Find("ScrollView")->GetComponent<Engine::RectTransform>()->SizeDelta().y, 1100.0f, 0.5f);
    Shot("challenge_menu.png");

    // Clears the events sent while the records were marked.
    journal.calls.clear();
    // Two taps on stage 1 and one on the back button, through the real buttons: just the first may
    // leave the menu.
    buttons[0]->PlayButton()->Press();
    buttons[0]->PlayButton()->Press();
    rt.Find("BackButton")->GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(journal.calls,
              (Calls{"SendGameStartChallenge(1,1)", "SendLevelStartChallenge(1)", "NextScene(auto=1,challenge=1,stage=1)"}));
    // Looks through the log of the whole load for a component that did not get its services.
    EXPECT_FALSE(rt.GetLog().Contains("not injected"));
}

}  // namespace
