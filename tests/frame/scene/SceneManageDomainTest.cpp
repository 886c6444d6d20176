// Scene changes on top of "Root", driven through the real scene manager over frames.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/prefs/MemoryPlayerPrefs.h"
#include "frame/scene/GameScenarioDomain.h"
#include "frame/scene/GameSceneHolder.h"
#include "frame/scene/SceneManageDomain.h"
#include "tests/frame/FrameServicesTestSupport.h"

namespace {

using FrameTesting::Borrow;
using GSM::GameScenarioDomain;
using GSM::SceneManageDomain;
using Names = std::vector<std::string>;

// Drives scene changes through a real runtime and checks which scene ends up on top of "Root". The
// fixture registers a builder for each scene; Start then creates the scenario and the manager and
// runs frames until the first change is over. A request only begins a change, so a test has to
// call Settle before it looks at the loaded scenes. Progress lives in an in-memory store shared
// with the scenario, so tests can preset it or read it back under the key below.
constexpr const char* MarksKey = "GameScenePlayProgress";

struct SceneManageTest : ::testing::Test {
    // Declared first and so destroyed last: the manager and the scenario are built on the runtime
    // and the store and have to go before them.
    Engine::Runtime rt{FrameTesting::QuietRuntime()};
    Engine::MemoryPlayerPrefs store;
    std::map<std::string, int> builds;  // how often each scene was built
    std::shared_ptr<GameScenarioDomain> scenario;
    std::unique_ptr<SceneManageDomain> manager;

    SceneManageTest() {
        rt.GetLog().SetCapture(true);
        for (const char* name : {"Root", "GameScene", "GameScene2", "ChallengeStageMenu", "VipStageMenu"})
            rt.Scenes().RegisterScene(name, [this, name](Engine::Scene&) {
                // The count tells a scene that was built again from one that was kept. A name with
                // no builder here, such as "Missing", cannot be loaded.
                ++builds[name];
                // Named after its scene, so rt.Find shows whether that scene's content is there.
                rt.CreateGameObject(std::string(name) + "-object");
                return true;
            });
        rt.Scenes().LoadScene("Root");
    }

    // Constructing the manager already begins the first load, so this returns only after that load
    // has ended or failed.
    void Start(Names scenes = {"GameScene", "GameScene2"}) {
        scenario = std::make_shared<GameScenarioDomain>(std::make_shared<GSM::GameSceneHolder>(std::move(scenes)),
                                                        Borrow(store), Borrow(rt.GetLog()));
        manager = std::make_unique<SceneManageDomain>(scenario, rt);
        Settle();
    }
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    void Settle() { ASSERT_TRUE(rt.RunUntil([this] { return !manager->IsChanging(); }, 30)); }

    Names Loaded() {
        Names out;
        for (Engine::Scene* s : rt.Scenes().LoadedScenes()) out.push_back(s->Name());
        return out;
    }
    std::string Active() {
        Engine::Scene* s = rt.Scenes().GetActiveScene();
        return s ? s->Name() : "";
    }
    // The scene on top of Root is loaded, active and the manager's current one.
    void ExpectOnTop(const std::string& name) {
        // Compares the full list in order, so a leftover scene fails as well as a missing one.
        EXPECT_EQ(Loaded(), (Names{"Root", name}));
        EXPECT_EQ(Active(), name);
        EXPECT_EQ(manager->CurrentScene(), name);
    }
};

TEST_F(SceneManageTest, TheFirstSceneOfTheListIsLoadedOnTopOfRootAndMadeActive) {
    Start();
    ExpectOnTop("GameScene");
    EXPECT_NE(rt.Find("Root-object"), nullptr);
    // The builder names no scene when it creates the object, yet it must land in the scene being
    // built and not in Root.
    EXPECT_EQ(rt.Find("GameScene-object")->GetScene().Name(), "GameScene");
}

TEST_F(SceneManageTest, TheFirstSceneNotYetDoneIsLoaded) {
    // One bit per scene in list order: 0b01 marks "GameScene" as done, which leaves "GameScene2"
    // as the first open one.
    store.SetInt(MarksKey, 0b01);
    Start();
    ExpectOnTop("GameScene2");
}

TEST_F(SceneManageTest, ARetryReloadsTheSameSceneEvenWhenItIsMarkedDone) {
    Start();
    // With this mark set NextScene would go to "GameScene2", so staying on "GameScene" shows that
    // a reload ignores the marks.
    manager->GameClear();
    EXPECT_EQ(store.GetInt(MarksKey, 0), 0b01);
    manager->ReloadScene();
    Settle();
    ExpectOnTop("GameScene");
    EXPECT_EQ(builds["GameScene"], 2);  // built afresh, not kept
}

TEST_F(SceneManageTest, NextSceneAfterAClearTakesTheFollowingSceneAndWithoutOneTheSame) {
    Start();
    manager->NextScene();  // no clear: the scene is still not done
    Settle();
    ExpectOnTop("GameScene");

    manager->GameClear();
    manager->NextScene();
    Settle();
    ExpectOnTop("GameScene2");

    manager->GameClear();
    manager->NextScene();
    Settle();
    ExpectOnTop("GameScene");
    // Both scenes are cleared by now, so the marks start over. The default of -1 tells a stored 0
    // from a missing key.
    EXPECT_EQ(store.GetInt(MarksKey, -1), 0);
}

struct MenuCase {
    const char* scene;
    std::function<void(SceneManageDomain&)> open;
};

class SceneManageMenuTest : public SceneManageTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(SceneManageMenuTest, AMenuReplacesTheGameSceneAndLeadsToTheNextGameScene) {
    const auto& c = GetParam();
    Start();
    c.open(*manager);
    Settle();
    ExpectOnTop(c.scene);
    // The game scene's object is gone too, so the scene was unloaded and not merely covered by the
    // menu.
    EXPECT_EQ(rt.Find("GameScene-object"), nullptr);

    manager->GameClear();  // a menu is not in the list
    EXPECT_FALSE(store.HasKey(MarksKey));

    manager->NextScene();
    Settle();
    ExpectOnTop("GameScene");
}

INSTANTIATE_TEST_SUITE_P(
    Menus, SceneManageMenuTest,
    ::testing::Values(MenuCase{"ChallengeStageMenu", [](SceneManageDomain& m) { m.ChallengeStageMenu(); }},
                      MenuCase{"VipStageMenu", [](SceneManageDomain& m) { m.VipStageMenu(); }}),
    [](const auto& info) { return std::string(info.param.scene); });

// `first` begins the change, `second` is repeated on every frame of it, and `onTop` is where
// `first` alone leads once "GameScene" is cleared.
struct DoubleRequestCase {
    const char* name;
    std::function<void(SceneManageDomain&)> first;
    std::function<void(SceneManageDomain&)> second;
    const char* onTop;
};

class SceneManageDoubleRequestTest : public SceneManageTest, public ::testing::WithParamInterface<DoubleRequestCase> {};

// A second request at any frame of a running change is ignored, so exactly one scene is ever on
// top of Root.
TEST_P(SceneManageDoubleRequestTest, ASecondRequestDuringAChangeIsIgnored) {
    const auto& c = GetParam();
    Start();
    // Without this clear NextScene and ReloadScene would both end on "GameScene", and a second
    // request taking over could not be seen.
    manager->GameClear();
    c.first(*manager);
    int frames = 0;
    // The second request comes before the step, so the first one falls into the same frame as the
    // original request. The frame limit keeps a change that never ends from hanging the test.
    while (manager->IsChanging() && frames < 30) {
        c.second(*manager);
        rt.Step();
        ++frames;
        // Root plus one: the old scene has to be gone before the new one appears.
        EXPECT_LE(rt.Scenes().SceneCount(), 2) << "at frame " << frames;
    }
    ASSERT_FALSE(manager->IsChanging());
    ExpectOnTop(c.onTop);
    EXPECT_TRUE(rt.GetLog().Contains("Scene change ignored"));

    // Once the change is over, the next request goes through.
    rt.GetLog().ClearLines();
    manager->ChallengeStageMenu();
    Settle();
    ExpectOnTop("ChallengeStageMenu");
    EXPECT_FALSE(rt.GetLog().Contains("Scene change ignored"));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, SceneManageDoubleRequestTest,
    ::testing::Values(
        DoubleRequestCase{"NextTwice", [](auto& m) { m.NextScene(); }, [](auto& m) { m.NextScene(); }, "GameScene2"},
        DoubleRequestCase{"NextThenReload", [](auto& m) { m.NextScene(); }, [](auto& m) { m.ReloadScene(); },
                          "GameScene2"},
        DoubleRequestCase{"ReloadThenNext", [](auto& m) { m.ReloadScene(); }, [](auto& m) { m.NextScene(); },
                          "GameScene"},
        DoubleRequestCase{"MenuThenVip", [](auto& m) { m.ChallengeStageMenu(); }, [](auto& m) { m.VipStageMenu(); },
                          "ChallengeStageMenu"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneManageTest, RequestsDuringTheFirstLoadAreIgnored) {
    // Built by hand because Start would settle the first load before the requests could be made.
    scenario = std::make_shared<GameScenarioDomain>(std::make_shared<GSM::GameSceneHolder>(Names{"GameScene"}),
                                                    Borrow(store), Borrow(rt.GetLog()));
    manager = std::make_unique<SceneManageDomain>(scenario, rt);
    manager->NextScene();
    manager->VipStageMenu();
    Settle();
    ExpectOnTop("GameScene");
    EXPECT_EQ(builds["GameScene"], 1);
    EXPECT_EQ(rt.GetLog().Count("Scene change ignored"), 2);
}

TEST_F(SceneManageTest, AFailedUnloadLoadsNothingAndIsReported) {
    Start();
    // Unloaded behind the manager's back, so its own unload finds nothing to unload.
    rt.Scenes().UnloadSceneAsync("GameScene");
    rt.RunFrames(3);
    // The manager still takes "GameScene" for its current scene, so this marks it done and the
    // next target is "GameScene2".
    manager->GameClear();
    rt.GetLog().ClearLines();

    manager->NextScene();
    Settle();
    EXPECT_EQ(Loaded(), (Names{"Root"}));
    EXPECT_EQ(builds["GameScene2"], 0);
    EXPECT_TRUE(rt.GetLog().Contains("unloading 'GameScene' failed"));
    EXPECT_TRUE(rt.GetLog().Contains("nothing was loaded"));

    // The scene that is not there no longer blocks the game.
    manager->NextScene();
    Settle();
    ExpectOnTop("GameScene2");
}

TEST_F(SceneManageTest, AFailedLoadLeavesOnlyRootAndTheNextRequestStillWorks) {
    Start({"Missing", "GameScene"});
    EXPECT_EQ(Loaded(), (Names{"Root"}));
    EXPECT_EQ(manager->CurrentScene(), "");
    EXPECT_TRUE(rt.GetLog().Contains("loading 'Missing' failed"));

    rt.GetLog().ClearLines();
    manager->ReloadScene();  // nothing to reload
    EXPECT_FALSE(manager->IsChanging());
    EXPECT_TRUE(rt.GetLog().Contains("no game scene loaded"));

    // No scene is current, so the mark is set through the scenario directly. Without it NextScene
    // would choose "Missing" again.
    scenario->EndScenario("Missing");
    manager->NextScene();
    Settle();
    ExpectOnTop("GameScene");
}

TEST_F(SceneManageTest, AnEmptyListLoadsNothing) {
    Start({});
    EXPECT_EQ(Loaded(), (Names{"Root"}));
    EXPECT_TRUE(rt.GetLog().Contains("no scene to load"));
}

TEST_F(SceneManageTest, AManagerGoneDuringAChangeLeavesTheSceneManagerUntouchedByItsCallbacks) {
    Start();
    // Nothing was cleared, so the target is "GameScene" again; a build count that stays at 1 shows
    // that the second load never began.
    manager->NextScene();
    rt.Step();
    manager.reset();
    rt.RunFrames(6);
    // The unload it started still ends; nothing it would have done afterwards happens.
    EXPECT_EQ(Loaded(), (Names{"Root"}));
    EXPECT_EQ(builds["GameScene"], 1);
}

}  // namespace
