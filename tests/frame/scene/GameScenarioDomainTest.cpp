// The scene list, its persisted done-marks and the holder asset they come from.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/prefs/MemoryPlayerPrefs.h"
#include "frame/scene/GameScenarioDomain.h"
#include "frame/scene/GameSceneHolder.h"
#include "tests/frame/FrameServicesTestSupport.h"

namespace {

using FrameTesting::Borrow;
using GSM::GameScenarioDomain;
using GSM::GameSceneHolder;
using Names = std::vector<std::string>;

// A single integer lies under this key; bit i is set once scene i of the list is done.
constexpr const char* MarksKey = "GameScenePlayProgress";

// Gives Scene0, Scene1 and so on, so the number in a name is also the bit of its mark.
Names NumberedScenes(int count) {
    Names names;
    for (int i = 0; i < count; ++i) names.push_back("Scene" + std::to_string(i));
    return names;
}

struct GameScenarioTest : ::testing::Test {
    Engine::Log log;
    Engine::MemoryPlayerPrefs store;

    GameScenarioTest() {
        log.SetEcho(false);
        log.SetCapture(true);
    }
    std::unique_ptr<GameScenarioDomain> Make(Names scenes) {
        return std::make_unique<GameScenarioDomain>(std::make_shared<GameSceneHolder>(std::move(scenes)),
                                                    Borrow(store), Borrow(log));
    }
    // The fallback of -999 stands for a missing key. Neither 0 nor -1 would do, as both are real
    // values: no scene done, and all 32 done.
    int Marks() const { return store.GetInt(MarksKey, -999); }
};

TEST_F(GameScenarioTest, TheMarksRunAWholeCycleAndAreResetWhenEverySceneIsDone) {
    auto scenario = Make({"A", "B", "C"});
    EXPECT_EQ(scenario->GetNextSceneName(), "A");
    EXPECT_FALSE(store.HasKey(MarksKey));  // reading does not store

    // Each clear adds one bit: A gives 1, B makes it 3, C makes it 7. With all three set the next
    // name wraps round to A.
    const struct {
        const char* clear;
        int marks;
        const char* next;
    } steps[] = {{"A", 0b001, "B"}, {"B", 0b011, "C"}, {"C", 0b111, "A"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.clear);
        scenario->EndScenario(step.clear);
        // Must be read before GetNextSceneName, which clears the marks as soon as it finds the
        // list complete; after C it would already be 0.
        EXPECT_EQ(Marks(), step.marks);
        EXPECT_EQ(scenario->GetNextSceneName(), step.next);
    }
    // The last GetNextSceneName found every scene done and cleared the marks.
    EXPECT_EQ(Marks(), 0);
    EXPECT_EQ(store.SaveCount(), 0);  // the store's own save persists them
}

TEST_F(GameScenarioTest, MarksAreReadFromTheStoreAsSavesHoldThem) {
    // Bits 0 and 2 mark A and C as done, which leaves B in the middle as the first open scene.
    store.SetInt(MarksKey, 0b101);
    auto scenario = Make({"A", "B", "C"});
    EXPECT_EQ(scenario->GetNextSceneName(), "B");
    // Bits beyond the list (a list that became shorter) do not count as scenes.
    store.SetInt(MarksKey, 0b100);
    // Bit 2 has no scene in a list of two, so A and B both count as open and A comes first.
    scenario->SetScenes({"A", "B"});
    EXPECT_EQ(scenario->GetNextSceneName(), "A");
    EXPECT_EQ(Marks(), 0b100);  // SetScenes keeps the marks
}

TEST_F(GameScenarioTest, OnlyExactNamesOfTheListAreMarked) {
    auto scenario = Make({"GameScene", "GameScene2"});
    // Names from other menus, a different case, a trailing space and the empty string must all
    // fail to match.
    for (const char* other : {"ChallengeStageMenu", "VipStageMenu", "gamescene", "GameScene ", ""})
        scenario->EndScenario(other);
    EXPECT_FALSE(store.HasKey(MarksKey));
    scenario->EndScenario("GameScene2");
    // GameScene2 is at index 1, so bit 1 is set; matching only the beginning of the name would
    // have marked GameScene as well.
    EXPECT_EQ(Marks(), 0b10);
}

TEST_F(GameScenarioTest, AOneSceneListComesBackAfterEveryClear) {
    auto scenario = Make({"GameScene"});
    for (int round = 0; round < 3; ++round) {
        scenario->EndScenario("GameScene");
        EXPECT_EQ(Marks(), 1);
        EXPECT_EQ(scenario->GetNextSceneName(), "GameScene");
        // Asking for the next scene resets the marks, so the following round starts from 0 again.
        EXPECT_EQ(Marks(), 0);
    }
}

TEST_F(GameScenarioTest, ThirtyTwoScenesUseTheSignBitOfTheStoredMarks) {
    auto scenario = Make(NumberedScenes(32));
    // Fills bits 0 to 30 and leaves only the top bit open, so Scene31 must be next.
    for (int i = 0; i < 31; ++i) scenario->EndScenario("Scene" + std::to_string(i));
    EXPECT_EQ(scenario->GetNextSceneName(), "Scene31");
    scenario->EndScenario("Scene31");
    // With all 32 bits set the signed integer reads as -1; a negative number is a valid full set
    // of marks here.
    EXPECT_EQ(Marks(), -1);
    EXPECT_EQ(scenario->GetNextSceneName(), "Scene0");
    EXPECT_EQ(Marks(), 0);
}

TEST_F(GameScenarioTest, ALongerListIsCutToTheScenesTheMarksCanHold) {
    auto scenario = Make(NumberedScenes(40));
    EXPECT_TRUE(log.Contains("only the first 32"));
    EXPECT_EQ(scenario->SceneNames(), NumberedScenes(32));
    // Scene35 was cut from the list, so ending it is ignored like an unknown name.
    scenario->EndScenario("Scene35");
    EXPECT_FALSE(store.HasKey(MarksKey));
    for (int i = 0; i < 32; ++i) scenario->EndScenario("Scene" + std::to_string(i));
    EXPECT_EQ(scenario->GetNextSceneName(), "Scene0");

    // Removes the constructor's warning, so the one found next must come from SetScenes.
    log.ClearLines();
    scenario->SetScenes(NumberedScenes(33));
    EXPECT_TRUE(log.Contains("only the first 32"));
    EXPECT_EQ(scenario->SceneNames().size(), 32u);
}

TEST_F(GameScenarioTest, AnEmptyListGivesNoSceneAndIsRefusedAsAReplacement) {
    auto empty = Make({});
    EXPECT_TRUE(log.Contains("empty"));
    log.ClearLines();
    EXPECT_EQ(empty->GetNextSceneName(), "");
    EXPECT_TRUE(log.Contains("empty"));
    // The empty name that GetNextSceneName returned may be handed straight back; it must not
    // create a mark.
    empty->EndScenario("");
    EXPECT_FALSE(store.HasKey(MarksKey));

    auto scenario = Make({"A", "B"});
    log.ClearLines();
    // A refused replacement leaves the previous list in use, whereas a list that is empty from the
    // start is accepted with a log line.
    scenario->SetScenes({});
    EXPECT_TRUE(log.Contains("refused"));
    EXPECT_EQ(scenario->SceneNames(), (Names{"A", "B"}));
    EXPECT_EQ(scenario->GetNextSceneName(), "A");
}

TEST_F(GameScenarioTest, AFixedSceneOverridesTheMarksUntilUnfixed) {
    auto scenario = Make({"A", "B"});
    scenario->EndScenario("A");
    // The fixed name need not be in the list, and it is returned on repeated calls. The mark of A
    // survives underneath, so B follows once the scene is released.
    scenario->FixScenario("Special");
    EXPECT_EQ(scenario->GetNextSceneName(), "Special");
    EXPECT_EQ(scenario->GetNextSceneName(), "Special");
    scenario->UnFixScenario();
    EXPECT_EQ(scenario->GetNextSceneName(), "B");
}

TEST(GameSceneHolderTest, ParsesTheListAndRejectsBrokenAssets) {
    Engine::Log log;
    log.SetEcho(false);
    log.SetCapture(true);
    auto holder = GameSceneHolder::Parse(R"({"_sceneNames": ["GameScene", "GameScene2"]})", "h", log);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->SceneNames(), (Names{"GameScene", "GameScene2"}));

    // In order: no text, cut-off JSON, an array as root, a key without the underscore, a string
    // instead of a list, and a list with a number in it. One wrong entry rejects the whole asset,
    // and the log names the asset.
    for (const char* broken : {"", "{", "[]", R"({"sceneNames": ["A"]})", R"({"_sceneNames": "A"})",
                               R"({"_sceneNames": ["A", 3]})"}) {
        SCOPED_TRACE(broken);
        log.ClearLines();
        EXPECT_EQ(GameSceneHolder::Parse(broken, "Broken", log), nullptr);
        EXPECT_TRUE(log.Contains("Broken"));
    }
}

TEST(GameSceneHolderTest, TheGamesAssetLoadsThroughResources) {
    Engine::Log log;
    log.SetEcho(false);
    Engine::Resources resources(std::filesystem::path(VC_SOURCE_DIR) / "assets", log);
    // The loader has to be registered before Load is called for this type.
    GameSceneHolder::RegisterLoader(resources);
    auto holder = resources.Load<GameSceneHolder>("GameSceneHolder");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->SceneNames(), (Names{"GameScene"}));
}

}  // namespace
