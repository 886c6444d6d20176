// Challenge stages: the played and cleared records, the tries of one scene, and the three scene
// components built from their templates.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contracts/frame/IRetryCounter.h"
#include "contracts/frame/ISceneController.h"
#include "contracts/services/IAdsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/di/Container.h"
#include "engine/localization/Localization.h"
#include "engine/prefs/MemoryPlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRegistration.h"
#include "frame/fade/RegisterFadeComponents.h"
#include "frame/localization/RegisterLocalizationComponents.h"
#include "frame/phase/GamePhaseDomain.h"
#include "frame/phase/VellumcrestGamePhaseTrigger.h"
#include "frame/state/GameSettings.h"
#include "frame/state/GlobalValueDomain.h"
#include "progression/RegisterComponents.h"
#include "progression/challenge/ChallengeStageDataDomain.h"
#include "progression/challenge/ChallengeStageDomain.h"
#include "tests/progression/ProgressionTestSupport.h"

namespace {

using ProgressionTesting::Borrow;
using VCT::Domain::ChallengeStageDataDomain;
using VCT::Domain::ChallengeStageDomain;
using Calls = std::vector<std::string>;

// Every collaborator writes what it was asked into one list, so the order across them shows.
struct Journal {
    Calls calls;
};

// Lets a test set the number of fails directly through count. Only the reset goes into the
// journal, since its place before the scene change matters; Increment stays silent.
class RetryCounter final : public Core::Domain::IRetryCounter {
public:
    explicit RetryCounter(Journal& j) : _j(j) {}
    int RetryCount() const override { return count; }
    void ResetCount() override {
        count = 0;
        _j.calls.push_back("ResetCount");
    }
    void Increment() override { ++count; }
    int count = 0;

private:
    Journal& _j;
};

class SceneController final : public GSM::ISceneController {
public:
    explicit SceneController(Journal& j) : _j(j) {}
    void ReloadScene() override { _j.calls.push_back("ReloadScene"); }
    void NextScene() override { _j.calls.push_back("NextScene"); }
    void GameClear() override { _j.calls.push_back("GameClear"); }
    void ChallengeStageMenu() override { _j.calls.push_back("ChallengeStageMenu"); }
    void VipStageMenu() override { _j.calls.push_back("VipStageMenu"); }

private:
    Journal& _j;
};

// Keeps the callbacks for the test to call, as no ad runs by itself. Banner calls are written down
// as well, because showing and hiding the banner is part of what the retry panel and the stage do.
class Ads final : public Core::Service::IAdsController {
public:
    explicit Ads(Journal& j) : _j(j) {}
    bool ready = true;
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
    void ShowBanner() override { _j.calls.push_back("ShowBanner"); }
    void HideBanner() override { _j.calls.push_back("HideBanner"); }
    void ShowMediationDebugger() override {}

private:
    Journal& _j;
};

// The analytics keep a list of their own here, apart from the journal, so these tests check the
// order within each list but not between the two.
struct ChallengeTest : ::testing::Test {
    ChallengeTest() {
        log.SetCapture(true);
        log.SetEcho(false);
    }
    // The settings are static and would carry a chosen challenge stage over into the next test.
    ~ChallengeTest() override { Core::GameSettings::ResetForTests(); }

    // Builds the records anew from the same prefs. A second call within a test therefore acts like
    // starting the game again with what was stored.
    std::shared_ptr<ChallengeStageDataDomain> Records() {
        return std::make_shared<ChallengeStageDataDomain>(Borrow(analytics), Borrow(prefs), Borrow(log));
    }
    // Builds the stage object as a freshly loaded scene would. The retry counter belongs to the
    // fixture, so fails carry over from one such object to the next.
    std::shared_ptr<ChallengeStageDomain> Scene() {
        return std::make_shared<ChallengeStageDomain>(Borrow(retries), Borrow(scenes), Borrow(ads), Borrow(global),
                                                      records, Borrow(analytics));
    }
    void PlayChallenge(int stage) {
        Core::GameSettings::LoadChallengeStage = true;
        Core::GameSettings::StageIndex = stage;
    }

    Engine::Log log;
    Engine::MemoryPlayerPrefs prefs;
    ProgressionTesting::RecordingAnalytics analytics;
    Journal journal;
    RetryCounter retries{journal};
    SceneController scenes{journal};
    Ads ads{journal};
    Core::Domain::GlobalValueDomain global;
    // Declared last because its initializer calls Records(), which uses the log, prefs and
    // analytics above.
    std::shared_ptr<ChallengeStageDataDomain> records = Records();
};

TEST_F(ChallengeTest, RecordsKeepEachStageOnceInFirstOrderAndSaveAtOnce) {
    records->MarkPlayed(7);
    // Marking the same stage again sends no second event and adds no second number.
    records->MarkPlayed(7);
    EXPECT_EQ(analytics.calls, Calls{"SendLevelStartChallenge(7)"});
    EXPECT_EQ(prefs.GetString("PlayedStageIndicesPrefsKey"), "7");
    // The repeated 3 at the end keeps its first place and is not moved back, so the list stays
    // 3,1,7.
    for (int stage : {3, 1, 7, 3}) records->MarkCleared(stage);
    EXPECT_EQ(prefs.GetString("ClearedStageIndices"), "3,1,7");
    EXPECT_EQ(records->ClearedStageCount(), 3);
    EXPECT_EQ(analytics.Count("SendLevelEndChallenge(3)"), 1);
    // One save for the played 7 and three for the cleared 3, 1 and 7; the two repeats save
    // nothing.
    EXPECT_EQ(prefs.SaveCount(), 4);
    EXPECT_FALSE(prefs.HasKey("VellumcrestClearedStageIndices"));

    auto reopened = Records();
    EXPECT_EQ(reopened->ClearedStageIndices(), (std::vector<int>{3, 1, 7}));
    // Stage 7 is in both lists, while 3 was cleared without being played. The two answers show
    // that each list is read back from its own key.
    EXPECT_TRUE(reopened->IsPlayed(7));
    EXPECT_FALSE(reopened->IsPlayed(3));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ChallengeTest, StoredListsWithRubbishKeepTheirValidNumbersOnce) {
    // stored is the text found in the prefs, kept the numbers that survive in their order, and
    // logs whether the loss is reported.
    struct Case {
        const char* stored;
        std::vector<int> kept;
        bool logs;
    };
    // An entry counts only if it is plain digits from 1 to 20 and not a repeat. From
    // 3,x,3,25,0,-1,7 this leaves 3 and 7. Spaces, a plus sign or a decimal point also rule an
    // entry out, and a number too large for an int is dropped rather than wrapped. Empty entries
    // between commas are reported, but an empty list is not.
    const Case cases[] = {
        {"", {}, false},
        {"3,1,7", {3, 1, 7}, false},
        {"20,1", {20, 1}, false},
        {"3,x,3,25,0,-1,7", {3, 7}, true},
        {"3,,7,", {3, 7}, true},
        {" 4,5 ,+6,8.0,9", {9}, true},
        {"99999999999999999999,2", {2}, true},
        {",,,", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The log is emptied for each case so that the count below belongs to this load alone.
        log.ClearLines();
        prefs.SetString("ClearedStageIndices", c.stored);
        auto loaded = Records();
        EXPECT_EQ(loaded->ClearedStageIndices(), c.kept);
        // One line per list, however many of its entries were dropped.
        EXPECT_EQ(log.Lines().size(), c.logs ? 1u : 0u);
    }
    // The next change writes the list clean.
    prefs.SetString("ClearedStageIndices", "3,x,3");
    // Loading keeps a single 3, and marking stage 4 then writes 3,4 over the old text.
    auto loaded = Records();
    loaded->MarkCleared(4);
    EXPECT_EQ(prefs.GetString("ClearedStageIndices"), "3,4");
}

TEST_F(ChallengeTest, NumbersOutsideTheTwentyAreRefused) {
    // 0 and 21 lie just outside the two ends. Both are turned away before an event is sent or
    // anything is stored, and each leaves one line in the log.
    records->MarkPlayed(0);
    records->MarkCleared(21);
    EXPECT_TRUE(analytics.calls.empty());
    EXPECT_FALSE(prefs.HasKey("ClearedStageIndices"));
    EXPECT_EQ(log.Count("refused"), 2);
    // Both ends of the range, 1 and 20, are accepted, and all twenty together complete the set.
    for (int i = 1; i <= 20; ++i) records->MarkCleared(i);
    EXPECT_TRUE(records->IsAllStageCleared());
}

TEST_F(ChallengeTest, ThreeTriesThenOnlyAClearedStagePlaysOn) {
    PlayChallenge(5);
    // Stage 5 has not been marked as played here, so building the scene leaves the counter alone
    // and the test can set it freely.
    auto scene = Scene();
    EXPECT_TRUE(scene->IsChallengeStage());
    for (int count : {0, 1, 2}) {
        retries.count = count;
        EXPECT_TRUE(scene->Playable()) << count;
    }
    retries.count = 3;
    EXPECT_FALSE(scene->Playable());
    // The same scene object answers differently once the stage is cleared, with the counter still
    // at 3: a cleared stage has no limit on tries.
    records->MarkCleared(5);
    EXPECT_TRUE(scene->Playable());
    // The setting is looked up when asked, not remembered from when the scene was built.
    Core::GameSettings::LoadChallengeStage = false;
    EXPECT_FALSE(scene->IsChallengeStage());
}

TEST_F(ChallengeTest, RetryNeedsAReadyAdThatPaysOut) {
    PlayChallenge(5);
    retries.count = 3;
    auto scene = Scene();
    // Without a ready ad, Retry does not even request one. The empty journal also shows that
    // building the scene did not reset the counter.
    ads.ready = false;
    scene->Retry();
    EXPECT_TRUE(journal.calls.empty());

    ads.ready = true;
    scene->Retry();
    // A failed ad gives no new tries: the count stays at 3 and no scene is loaded.
    ads.failure();
    EXPECT_EQ(journal.calls, Calls{"ShowRewardedAds"});
    EXPECT_EQ(retries.count, 3);

    scene->Retry();
    ads.success();
    // The banner comes back and the counter is reset before the scene changes, so the next scene
    // starts with its tries restored instead of spent.
    EXPECT_EQ(journal.calls, (Calls{"ShowRewardedAds", "ShowRewardedAds", "ShowBanner", "ResetCount", "NextScene"}));
    // Two requests, but one pair of events: the failed ad sends none. The 0 says that stage 5 is
    // not cleared.
    EXPECT_EQ(analytics.calls, (Calls{"SendGameStartChallenge(5,0)", "SendWatchRewardForChallengeStage(5)"}));
    EXPECT_TRUE(global.AutoLoad);
}

TEST_F(ChallengeTest, GiveUpGoesBackToTheMenu) {
    PlayChallenge(5);
    retries.count = 3;
    // Giving up needs no ad, yet it resets the counter too, so the used up tries are not taken
    // along to the next stage.
    Scene()->GiveUp();
    EXPECT_EQ(journal.calls, (Calls{"ShowBanner", "ResetCount", "ChallengeStageMenu"}));
}

TEST_F(ChallengeTest, AFreshlyChosenChallengeStageDoesNotInheritANormalStagesFails) {
    retries.count = 4;  // a normal stage failed four times, then the player opened the menu
    // Marking the stage as played is what makes the next scene count as freshly chosen. That scene
    // resets the counter once, which turns the 4 into 0.
    records->MarkPlayed(5);
    PlayChallenge(5);
    EXPECT_TRUE(Scene()->Playable());
    EXPECT_EQ(retries.count, 0);
    // Its own fails count: each reload after a fail builds the scene again without a reset.
    for (int fail = 1; fail <= 3; ++fail) {
        // Nothing is marked as played in this loop, so each new scene keeps the count: after fails
        // 1 and 2 the stage is still playable, after fail 3 it is not.
        retries.Increment();
        EXPECT_EQ(Scene()->Playable(), fail < 3) << fail;
    }
    // Chosen again from the menu (already played): its tries start over.
    records->MarkPlayed(5);
    // Marking stage 5 a second time adds nothing to the stored list, but it must still restart the
    // tries; otherwise the count of 3 would block the stage.
    EXPECT_TRUE(Scene()->Playable());
}

// The three components as a game scene holds them.
struct ChallengeComponentsTest : ChallengeTest {
    // Registers the components the templates use and fills a container with their services. The
    // challenge stage itself is left out and bound later by Create, when the test has chosen its
    // settings.
    ChallengeComponentsTest() {
        rt.GetLog().SetCapture(true);
        auto& resources =
            rt.AddSystem(std::make_unique<Engine::Resources>(Engine::Resources::DefaultAssetRoot(), rt.GetLog()));
        Engine::RegisterTemplateLoader(resources);
        auto& registry = rt.AddSystem(std::make_unique<Engine::ComponentRegistry>());
        Engine::RegisterUiComponents(registry);
        Frame::RegisterFadeComponents(registry);
        Frame::RegisterLocalizationComponents(registry);
        registry.Register<VCT::Presenter::VellumcrestGamePhaseTrigger>();
        Progression::RegisterComponents(registry);
        Engine::LocalizationOptions locale;
        // A fixed locale, so the localized parts do not vary with the machine's language.
        locale.systemLocale = Engine::ParseSystemLocale("en_US");
        rt.AddSystem(std::make_unique<Engine::Localization>(resources, rt.GetLog(), locale));
        container.Bind<ChallengeStageDataDomain>().FromInstance(records);
        container.Bind<Core::Service::IAdsController>().FromInstance(Borrow(ads));
        container.Bind<GSM::ISceneController>().FromInstance(Borrow(scenes));
        container.Bind<SDM::IObservableStageProgress>().FromInstance(Borrow(progress));
        // The scene's phase machine, at the title: the title button shows with it.
        container.Bind<GPM::IGamePhasePresenter>().FromInstance(std::make_shared<GPM::GamePhaseDomain>());
    }
    // Builds a template with the container's services and lets it settle. The frames give starting
    // components and fades time to reach the state the tests read, such as an alpha of exactly 1.
    Engine::GameObject& Create(const std::string& path) {
        // Bound on the first call only, so every later object in the same test shares one
        // challenge stage. Changes to the settings, counter or records between calls reach it
        // because it looks them up when asked.
        if (!container.HasBinding<VCT::Domain::IChallengeStage>())
            container.Bind<VCT::Domain::IChallengeStage>().FromInstance(Scene());
        Engine::InstantiateOptions options;
        options.container = &container;
        Engine::GameObject* object = Engine::Instantiate(rt, path, options);
        EXPECT_NE(object, nullptr);
        rt.RunFrames(40);
        EXPECT_FALSE(rt.GetLog().Contains("not injected"));
        return *object;
    }

    Engine::Runtime rt{ProgressionTesting::QuietRuntime()};
    ProgressionTesting::FixedStageProgress progress{1};
    Engine::DI::Container container;
};

TEST_F(ChallengeComponentsTest, TheRetryPanelShowsOnlyOnceTheTriesAreUsedUp) {
    PlayChallenge(5);
    // Two fails leave one try, so the panel stays invisible and the banner is not touched.
    retries.count = 2;
    Engine::GameObject& playable = Create("Prefabs/UI/ChallengeStageRetryPanel");
    EXPECT_EQ(playable.GetComponent<Engine::CanvasGroup>()->Alpha(), 0.0f);
    EXPECT_TRUE(journal.calls.empty());

    // One more fail and a second panel over the same stage object: this one shows itself, takes
    // input and hides the banner while it is up.
    retries.count = 3;
    Engine::GameObject& spent = Create("Prefabs/UI/ChallengeStageRetryPanel");
    EXPECT_EQ(spent.GetComponent<Engine::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_TRUE(spent.GetComponent<Engine::CanvasGroup>()->Interactable());
    EXPECT_EQ(journal.calls, Calls{"HideBanner"});
    spent.GetTransform().Find("Window/GiveUpButton")->GetGameObject().GetComponent<Engine::Button>()->Press();
    // Giving up also shows the banner and resets the counter first, so the last entry is the one
    // that tells where the button leads.
    EXPECT_EQ(journal.calls.back(), "ChallengeStageMenu");
    spent.GetTransform().Find("Window/RetryForAdButton")->GetGameObject().GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(journal.calls.back(), "ShowRewardedAds");
}

TEST_F(ChallengeComponentsTest, TheAlertShowsOnlyInAnUnclearedChallengeStage) {
    // No challenge stage is chosen yet, so the alert switches itself off. The next two steps add
    // the challenge stage and then the cleared record, and the alert shows in the middle one
    // alone.
    EXPECT_FALSE(Create("Prefabs/UI/ChallengeStageAlert").ActiveSelf());
    PlayChallenge(5);
    EXPECT_TRUE(Create("Prefabs/UI/ChallengeStageAlert").ActiveSelf());
    records->MarkCleared(5);
    EXPECT_FALSE(Create("Prefabs/UI/ChallengeStageAlert").ActiveSelf());
}

TEST_F(ChallengeComponentsTest, TheTitleButtonOpensTheMenuAndMarksProgressPastThirty) {
    // The icon appears when progress is past 30 and some challenge stage is still uncleared: 30
    // gives none, 31 gives one, and 31 with all twenty cleared gives none again.
    struct Case {
        int progress;
        bool allCleared;
        bool notice;
    };
    // The case with everything cleared has to come last, because the records it marks stay for the
    // rest of the test.
    for (const Case& c : {Case{30, false, false}, Case{31, false, true}, Case{31, true, false}}) {
        SCOPED_TRACE(c.progress);
        // Set before the button is created, so the button sees this progress from its start.
        progress.progress = c.progress;
        if (c.allCleared)
            for (int i = 1; i <= 20; ++i) records->MarkCleared(i);
        Engine::GameObject& button = Create("Prefabs/UI/ChallengeStageButton");
        EXPECT_TRUE(button.ActiveSelf());
        EXPECT_EQ(button.GetTransform().Find("NotificationIcon")->GetGameObject().ActiveSelf(), c.notice);
        // Drops whatever building the button wrote, leaving just the effect of the press.
        journal.calls.clear();
        button.GetComponent<Engine::Button>()->Press();
        EXPECT_EQ(journal.calls, Calls{"ChallengeStageMenu"});
    }
    // Inside a challenge stage the button hides itself, although the phase machine is still at the
    // title.
    PlayChallenge(5);
    EXPECT_FALSE(Create("Prefabs/UI/ChallengeStageButton").ActiveSelf());
}

}  // namespace
