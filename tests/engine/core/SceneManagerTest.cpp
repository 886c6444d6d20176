/*
 * Checks loading, unloading and failure of scenes that are built by registered functions instead
 * of files. Each of the three working scenes creates one object named after itself, so a test can
 * tell from Find whether a scene's contents are present. LoadScene completes within the call,
 * while the asynchronous calls return an operation that needs frames to finish. The failure cases
 * share one parameterized test that looks at the operation, its callback, the log and the loaded
 * scenes.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

struct SceneTest : ::testing::Test {
    // The options are built in a lambda because the runtime needs them in its initializer, before
    // the constructor body runs.
    Runtime rt{[] { RuntimeOptions o; o.echoLog = false; return o; }()};
    SceneTest() {
        rt.GetLog().SetCapture(true);
        for (const char* name : {"Root", "Game1", "Game2"})
            rt.Scenes().RegisterScene(name, [this, name](Scene&) {
                // Captures name by value; it points to a string literal, so it stays valid
                // whenever the scene is built later.
                rt.CreateGameObject(std::string(name) + "-object");
                return true;
            });
        // Returning false is how a builder reports failure; the load operation then ends as
        // failed.
        rt.Scenes().RegisterScene("Broken", [](Scene&) { return false; });
    }
    std::vector<std::string> Loaded() {
        std::vector<std::string> out;
        for (Scene* s : rt.Scenes().LoadedScenes()) out.push_back(s->Name());
        return out;
    }
};

TEST_F(SceneTest, AsyncLoadProgressesOverFramesAndTheNewObjectsBelongToIt) {
    // The call starts the load without finishing it. The first step leaves it partly done and the
    // second completes it.
    auto op = rt.Scenes().LoadSceneAsync("Root", LoadSceneMode::Single);
    EXPECT_FALSE(op->IsDone());
    rt.Step();
    EXPECT_FALSE(op->IsDone());
    EXPECT_GT(op->Progress(), 0.0f);
    rt.Step();
    ASSERT_TRUE(op->Succeeded());
    GameObject* o = rt.Find("Root-object");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->GetScene().Name(), "Root");
    EXPECT_EQ(rt.Scenes().GetActiveScene()->Name(), "Root");
}

TEST_F(SceneTest, AdditiveLoadKeepsTheOthersAndSingleLoadReplacesThem) {
    rt.Scenes().LoadScene("Root");
    auto add = rt.Scenes().LoadSceneAsync("Game1", LoadSceneMode::Additive);
    rt.RunFrames(2);
    ASSERT_TRUE(add->Succeeded());
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Root", "Game1"}));
    EXPECT_EQ(rt.Scenes().GetActiveScene()->Name(), "Root");  // additive does not take over
    // Game1 is made active first so that unloading it also checks the fallback: Root, the scene
    // still loaded, becomes active again.
    rt.Scenes().SetActiveScene(rt.Scenes().GetSceneByName("Game1"));
    auto unload = rt.Scenes().UnloadSceneAsync("Game1");
    rt.RunFrames(2);
    EXPECT_TRUE(unload->Succeeded());
    EXPECT_EQ(rt.Find("Game1-object"), nullptr);
    EXPECT_EQ(rt.Scenes().GetActiveScene()->Name(), "Root");
    rt.Scenes().LoadScene("Game2", LoadSceneMode::Single);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Game2"}));
}

TEST_F(SceneTest, ObjectsKeptAcrossLoadsSurviveASingleLoad) {
    rt.Scenes().LoadScene("Root");
    GameObject& keeper = rt.CreateGameObject("keeper");
    // Marked before the single load, which replaces Root and takes Root-object with it.
    rt.DontDestroyOnLoad(keeper);
    rt.Scenes().LoadScene("Game1", LoadSceneMode::Single);
    rt.Step();
    EXPECT_NE(rt.Find("keeper"), nullptr);
    EXPECT_EQ(rt.Find("Root-object"), nullptr);
}

struct FailureCase {
    const char* what;
    bool unload;
    const char* scene;
    const char* logText;
};

class SceneFailure : public SceneTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SceneFailure, IsReportedOnTheOperationAndInTheLog) {
    rt.Scenes().LoadScene("Root");
    const auto& c = GetParam();
    auto op = c.unload ? rt.Scenes().UnloadSceneAsync(c.scene) : rt.Scenes().LoadSceneAsync(c.scene, LoadSceneMode::Additive);
    bool called = false;
    // Stores Failed() instead of plain true, so the flag stays false both when the callback is not
    // run and when it runs for a success.
    op->OnCompleted([&](const AsyncOperation& o) { called = o.Failed(); });
    rt.RunFrames(3);
    EXPECT_TRUE(op->Failed()) << c.what;
    EXPECT_TRUE(called);
    EXPECT_TRUE(rt.GetLog().Contains(c.logText)) << c.what;
    // A failed operation must leave the set of loaded scenes as it was.
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Root"}));
}

// Game1 in the last case is registered but not loaded, which keeps "not loaded" apart from "no
// such scene".
INSTANTIATE_TEST_SUITE_P(Cases, SceneFailure,
                         ::testing::Values(FailureCase{"unknown scene", false, "Nowhere", "no such scene"},
                                           FailureCase{"builder fails", false, "Broken", "failed to build"},
                                           FailureCase{"unload not loaded", true, "Game1", "not loaded"}));

}  // namespace
