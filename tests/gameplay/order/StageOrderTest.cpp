// The stage order: the built-in table, the same-number range, the random stage past 610, the
// per-version offset, and the scene-controller facade that waits for the order.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "contracts/frame/IObservableStageProgress.h"
#include "contracts/frame/IRemoteConfig.h"
#include "engine/core/ApplicationInfo.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/MemoryPlayerPrefs.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "frame/scene/GameScenarioDomain.h"
#include "frame/scene/GameSceneHolder.h"
#include "frame/state/GameSettings.h"
#include "gameplay/order/CustomSceneManageDomain.h"
#include "gameplay/order/LoadStageIndexProvideDomain.h"
#include "tests/frame/FrameServicesTestSupport.h"

namespace {

using VCT::Domain::CustomSceneManageDomain;
using VCT::Domain::LoadStageIndexProvideDomain;

using FrameTesting::Borrow;

class Progress final : public SDM::IObservableStageProgress {
public:
    int GetProgress() const override { return value; }
    // Tests write this directly. Providers borrow the object, so a change shows at the next call
    // even on a provider launched earlier.
    int value = 1;
};

class RemoteConfig final : public Core::Domain::IRemoteConfig {
public:
    // Decides whether a provider can become ready. Clear it before Launch, which already runs a
    // frame.
    bool completed = true;
    bool ConfigFetchCompleted() const override { return completed; }
    std::string PlayingOrderFileName() const override { return ""; }
    int InterstitialInterval() const override { return 3; }
    bool TimeOut() const override { return false; }
    std::vector<int> CpeStageNumbers() const override { return {300}; }
    void FetchRemoteConfig() override {}
    // Nothing is ever published on this subject, so a subscriber receives no segment name.
    Engine::Rx::Observable<std::string> ObservableAbTestSegmentName() const override { return _name.AsObservable(); }

private:
    Engine::Rx::Subject<std::string> _name;
};

struct StageOrderTest : ::testing::Test {
    StageOrderTest() {
        rt = std::make_unique<Engine::Runtime>(FrameTesting::QuietRuntime());
        // Captured lines are what the tests later count with GetLog().Count.
        rt->GetLog().SetCapture(true);
    }
    // GameSettings is static, so a StageIndex set by one test would otherwise decide the stage in
    // the next.
    ~StageOrderTest() override { Core::GameSettings::ResetForTests(); }

    // A provider as one launch of `version` builds it; ready after one frame. The random stage is one
    // for the process, so a test starts without one unless it asks to keep the last.
    std::shared_ptr<LoadStageIndexProvideDomain> Launch(const std::string& version = "1.0.0", bool keepRandom = false) {
        // Each provider borrows the fixture's own progress and prefs. A second Launch within a
        // test therefore behaves like a later start of the same install, with only the version
        // taken from the argument.
        auto provider = std::make_shared<LoadStageIndexProvideDomain>(
            Borrow(progress), Borrow(config), Borrow(prefs), Borrow(rt->Scheduler()), Borrow(rt->GetRandom()),
            Borrow(rt->GetLog()), std::make_shared<Engine::ApplicationInfo>(version));
        if (!keepRandom) provider->ResetRandomStageIndex();
        rt->Step();
        return provider;
    }
    int StageAt(LoadStageIndexProvideDomain& provider, int position) {
        // The provider plays position = progress + delta, so the delta is taken off here: with a
        // delta of -49, position 301 needs progress 350. The value stays set afterwards, and later
        // direct calls to GetLoadStageIndex use it.
        progress.value = position - provider.PlayStageIndexDelta();
        return provider.GetLoadStageIndex();
    }

    std::unique_ptr<Engine::Runtime> rt;
    Progress progress;
    RemoteConfig config;
    // Shared by all launches within a test, but empty at the start of each, since gtest builds a
    // new fixture per test.
    Engine::MemoryPlayerPrefs prefs;
};

TEST_F(StageOrderTest, FreshInstallPlaysTheTableThenTheSameNumbers) {
    auto provider = Launch();
    EXPECT_TRUE(provider->Completed());
    EXPECT_EQ(provider->PlayStageIndexDelta(), 0);
    // The default of 99 differs from the expected 0, so this passes only if the offset was really
    // stored.
    EXPECT_EQ(prefs.GetInt("vT1BCWzMG40a51cq", 99), 0);
    EXPECT_EQ(prefs.GetInt("decidedPlayStageIndexDelta1.0.0", 0), 1);
    // The offset and the version's decided flag go out in a single save.
    EXPECT_EQ(prefs.SaveCount(), 1);
    // The table covers positions 1 to 300. Position 62 and position 73 both give stage 73, one of
    // the numbers the table holds twice.
    const int examples[][2] = {{1, 601}, {7, 607}, {8, 4}, {14, 1}, {62, 73}, {73, 73}, {300, 291}};
    for (const auto& [position, stage] : examples) EXPECT_EQ(StageAt(*provider, position), stage) << position;
    for (int position = 301; position <= 610; ++position) ASSERT_EQ(StageAt(*provider, position), position);
}

TEST_F(StageOrderTest, TheTableHoldsWhatItShould) {
    const auto& table = LoadStageIndexProvideDomain::StageList();
    // A multiset keeps repeats, so count tells a missing number from a single or a double one.
    std::multiset<int> numbers(table.begin(), table.end());
    for (int n = 1; n <= 291; ++n) {
        const bool missing = n == 5 || n == 6 || n == 12 || n == 28;
        const bool twice = n == 73 || n == 119 || n == 128 || n == 137 || n == 160 || n == 189;
        // Of 1 to 291, four are missing and six appear twice, which makes 291 - 4 + 6 = 293
        // entries. The seven from 601 to 607 bring it to 300, matching the last table position in
        // the test above.
        EXPECT_EQ(numbers.count(n), missing ? 0u : twice ? 2u : 1u) << n;
    }
    for (int n = 601; n <= 607; ++n) EXPECT_EQ(numbers.count(n), 1u) << n;
}

TEST_F(StageOrderTest, PastSixHundredTenARandomStageIsKeptUntilAClear) {
    auto provider = Launch();
    std::set<int> draws;
    for (int clear = 0; clear < 6; ++clear) {
        // Each round moves one position on, from 611 to 616, as a player's progress would after a
        // clear.
        const int first = StageAt(*provider, 611 + clear);
        ASSERT_GE(first, 1);
        ASSERT_LE(first, 610);
        // Retries and title returns build the scene again: the same stage.
        for (int retry = 0; retry < 3; ++retry) EXPECT_EQ(provider->GetLoadStageIndex(), first);
        // A new provider in the same process still has it.
        EXPECT_EQ(StageAt(*Launch("1.0.0", true), 611 + clear), first);
        draws.insert(first);
        // Stands for the clear. Without it the kept stage would be returned for the next position
        // as well.
        provider->ResetRandomStageIndex();
    }
    // More than one distinct stage is enough, because a random draw may repeat an earlier one.
    EXPECT_GT(draws.size(), 1u) << "a clear never led to a new draw";
}

TEST_F(StageOrderTest, BeforeTheOrderIsReadyThePositionItselfIsLoaded) {
    config.completed = false;
    auto provider = Launch();
    EXPECT_FALSE(provider->Completed());
    // Position 8 gives stage 4 once the table is in use, so getting 8 shows that the table was not
    // consulted.
    EXPECT_EQ(StageAt(*provider, 8), 8);
    config.completed = true;
    // One frame is enough for the waiting provider to notice the finished fetch; nothing has to be
    // called on it.
    rt->Step();
    EXPECT_TRUE(provider->Completed());
    EXPECT_EQ(StageAt(*provider, 8), 4);
}

TEST_F(StageOrderTest, APositionBelowOneIsReadAsOne) {
    // Marks the offset as already decided for this version, so Launch keeps the stored -49 and
    // doesn't work out a new one.
    prefs.SetInt("decidedPlayStageIndexDelta1.0.0", 1);
    prefs.SetInt("vT1BCWzMG40a51cq", -49);
    progress.value = 1;  // a reset progress under an earlier offset
    auto provider = Launch();
    // 1 - 49 = -48 is read as position 1, whose table entry is 601.
    EXPECT_EQ(provider->GetLoadStageIndex(), 601);
    EXPECT_EQ(rt->GetLog().Count("below 1"), 1);
}

TEST_F(StageOrderTest, TheStageIndexSwitchOverridesEveryRule) {
    auto provider = Launch();
    Core::GameSettings::StageIndex = 12;
    // Without the switch, position 1 would give 601 and position 700 a random stage, so both the
    // table and the random rule are overridden.
    EXPECT_EQ(StageAt(*provider, 1), 12);
    EXPECT_EQ(StageAt(*provider, 700), 12);
    // Zero turns the switch off. Progress is still at 700 from the call above, so the next call
    // draws a random stage.
    Core::GameSettings::StageIndex = 0;
    const int drawn = provider->GetLoadStageIndex();
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 610);
}

// A player who ran 1.0.0 to progress 350 updates twice, playing ten stages in between.
TEST_F(StageOrderTest, TheOffsetIsDecidedOncePerVersionAndNeverSkipsStages) {
    progress.value = 1;
    // The provider isn't needed, only what it leaves in prefs: 1.0.0 now counts as decided, with
    // an offset of 0.
    Launch("1.0.0");
    progress.value = 350;
    EXPECT_EQ(Launch("1.0.0")->PlayStageIndexDelta(), 0) << "a second launch of a version changed the offset";

    auto first = Launch("1.1.0");
    // The new version takes the player back to position 301, the first one past the table: 301 -
    // 350 = -49.
    EXPECT_EQ(first->PlayStageIndexDelta(), -49);
    EXPECT_EQ(prefs.GetInt("vT1BCWzMG40a51cq", 0), -49);
    EXPECT_EQ(first->GetLoadStageIndex(), 301);
    EXPECT_EQ(prefs.GetInt("decidedPlayStageIndexDelta1.1.0", 0), 1);

    progress.value = 360;  // ten stages later, at position 311
    // 360 - 49 = 311, and from 301 to 610 the position is the stage number.
    EXPECT_EQ(Launch("1.1.0")->GetLoadStageIndex(), 311);

    // The second update goes back no further than just past the order of 1.0.0, and never forward.
    auto second = Launch("1.2.0");
    // 301 - 360 = -59. The player had reached position 311, so stages 301 to 310 come round again
    // and none is jumped over.
    EXPECT_EQ(second->PlayStageIndexDelta(), -59);
    EXPECT_EQ(second->GetLoadStageIndex(), 301);
    EXPECT_EQ(Launch("1.2.0")->PlayStageIndexDelta(), -59);
}

TEST_F(StageOrderTest, AnInstallOnALaterVersionStartsAtTheFirstPosition) {
    auto provider = Launch("1.3.0");
    // Progress 1 is well short of 301. Reaching it would take an offset of +300, but the offset
    // stays 0 and the player starts with the table.
    EXPECT_EQ(provider->PlayStageIndexDelta(), 0);
    EXPECT_EQ(provider->GetLoadStageIndex(), 601);
}

struct FacadeTest : StageOrderTest {
    FacadeTest() {
        // The loaders build nothing and just report success, so these tests follow which scenes
        // are loaded, not what is in them.
        for (const char* name : {"Root", "GameScene", "ChallengeStageMenu"})
            rt->Scenes().RegisterScene(name, [](Engine::Scene&) { return true; });
        rt->Scenes().LoadScene("Root");
        scenario = std::make_shared<GSM::GameScenarioDomain>(
            std::make_shared<GSM::GameSceneHolder>(std::vector<std::string>{"GameScene"}), Borrow(prefs),
            Borrow(rt->GetLog()));
    }
    std::vector<std::string> Loaded() {
        std::vector<std::string> out;
        // Names come in the order the runtime lists its scenes, and the tests compare the whole
        // vector, so order counts as well.
        for (Engine::Scene* s : rt->Scenes().LoadedScenes()) out.push_back(s->Name());
        return out;
    }
    std::shared_ptr<GSM::GameScenarioDomain> scenario;
};

TEST_F(FacadeTest, WaitsForTheOrderThenLoadsTheFirstSceneAndForwards) {
    config.completed = false;
    auto provider = Launch();
    CustomSceneManageDomain facade(scenario, provider, Borrow(*rt));
    // Each of the five calls has to log one line and do nothing else. They aren't queued either:
    // once the order is ready, GameScene is loaded and not the challenge menu asked for here.
    for (auto call : {&CustomSceneManageDomain::ReloadScene, &CustomSceneManageDomain::NextScene,
                      &CustomSceneManageDomain::GameClear, &CustomSceneManageDomain::ChallengeStageMenu,
                      &CustomSceneManageDomain::VipStageMenu})
        (facade.*call)();
    EXPECT_EQ(rt->GetLog().Count("before the stage order was ready"), 5);
    rt->RunFrames(10);
    EXPECT_EQ(facade.SceneManager(), nullptr);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Root"});

    config.completed = true;
    // SceneManager stays null until the order is ready, so it is tested before IsChanging is read
    // through it. No facade call is made in between: the first scene loads by itself.
    ASSERT_TRUE(rt->RunUntil([&] { return facade.SceneManager() && !facade.SceneManager()->IsChanging(); }, 30));
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Root", "GameScene"}));
    facade.ChallengeStageMenu();
    ASSERT_TRUE(rt->RunUntil([&] { return !facade.SceneManager()->IsChanging(); }, 30));
    // The menu takes the place of GameScene, while Root stays loaded throughout.
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Root", "ChallengeStageMenu"}));
}

}  // namespace
