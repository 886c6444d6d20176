// Stage set-up through the stage presenter. Stage 9003 holds an authoring frame (with a body inside),
// the ground, a group "Props" at (-1, -3) with a block, an inactive body left unsimulated in the
// template and the character's placeholder at local (0.5, 0), and an undrawable area on layer 8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/gameplay/IRigidbodyHolder.h"
#include "engine/data/Resources.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/rx/Observable.h"
#include "frame/state/GameSettings.h"
#include "gameplay/stage/LoadStagePrefabService.h"
#include "gameplay/stage/StageDomain.h"
#include "gameplay/stage/StagePresenter.h"
#include "tests/support/StageHarness.h"

namespace {

using Testing::StageHarness;
using VCT::Definition::VellumcrestGamePhase;
using VCT::Presenter::StagePresenter;
using VCT::Service::LoadStagePrefabService;

// Copies the holder's list in its own order, so a test can compare both membership and sequence
// with a literal list. An entry that tests false is never dereferenced; it becomes "<destroyed>"
// and shows up as a mismatch.
std::vector<std::string> RegisteredNames(StageHarness& h) {
    std::vector<std::string> names;
    for (const auto& body : h.SceneContainer().Resolve<VCT::Domain::IRigidbodyHolder>()->Rigidbodies())
        names.push_back(body ? body->GetGameObject().Name() : "<destroyed>");
    return names;
}

// GoogleTest builds a new fixture for each TEST_F, so each test starts with its own harness and no
// stage loaded.
class StageSetupTest : public ::testing::Test {
protected:
    StageSetupTest() : h(Testing::WithGameplayTestAssets()) {}
    StageHarness h;
};

TEST_F(StageSetupTest, FreezesAndRegistersTheActiveBodiesInHierarchyOrder) {
    ASSERT_NE(h.LoadStage("Stages/stage9003"), nullptr);
    h.RunFrames(1);

    EXPECT_EQ(h.FindInStage("Frame"), nullptr) << "the authoring frame removes itself";
    EXPECT_EQ(h.FindInStage("Props/PlayerSpot"), nullptr) << "the placeholder removes itself";
    Engine::GameObject* player = h.FindInStage("Props/TestPlayerBase");
    ASSERT_NE(player, nullptr) << "the character is placed beside the placeholder";
    const Engine::Vector3 at = player->GetTransform().Position();
    // The placeholder's local (0.5, 0) under Props at (-1, -3) gives (-0.5, -3) in the world, so
    // the character must take over the placeholder's place and not its parent's origin.
    EXPECT_NEAR(at.x, -0.5f, 1e-5f);
    EXPECT_NEAR(at.y, -3.0f, 1e-5f);

    // The character's body is included; the frame's and the inactive one are not.
    EXPECT_EQ(RegisteredNames(h), (std::vector<std::string>{"Ground", "Block", "TestPlayerBase"}));
    for (const auto& body : h.StagePresenter()->RigidBodies()) EXPECT_FALSE(body->Simulated()) << body->GetGameObject().Name();
    // Sampled before the half second runs. The comparison after it is exact, with no tolerance,
    // because an unsimulated body must not drift at all.
    const Engine::Vector3 before = h.FindInStage("Props/Block")->GetTransform().Position();
    h.RunSeconds(0.5);
    EXPECT_EQ(h.FindInStage("Props/Block")->GetTransform().Position(), before) << "frozen bodies do not move";

    auto* hidden = h.FindInStage("Props/Hidden");
    ASSERT_NE(hidden, nullptr);
    // Setting the phase directly skips the title, so the tap that follows counts as the first
    // touch of play and starts the simulation, which releases the registered bodies.
    h.SetPhase(VellumcrestGamePhase::Playing);
    h.Tap({2.2f, 4.5f});
    for (const auto& body : h.StagePresenter()->RigidBodies()) EXPECT_TRUE(body->Simulated()) << body->GetGameObject().Name();
    EXPECT_FALSE(hidden->GetComponent<Engine::Rigidbody2D>()->Simulated()) << "an inactive body is not released either";
}

// Broken fields or references in the stroke template or the test stages would show as log lines.
TEST_F(StageSetupTest, TheStrokeTemplateAndTheTestStagesLoadCleanly) {
    for (const char* stage : {"Stages/stage9001", "Stages/stage9002", "Stages/stage9003"}) {
        SCOPED_TRACE(stage);
        // A new harness for each stage keeps the log separate, so a bad line is reported under the
        // stage that caused it.
        StageHarness fresh(Testing::WithGameplayTestAssets());
        ASSERT_NE(fresh.LoadStage(stage), nullptr);
        fresh.SetPhase(VellumcrestGamePhase::Playing);
        // Loading alone would not exercise the stroke template; drawing one stroke and running on
        // brings its log lines in too.
        ASSERT_NE(fresh.DrawStroke({{-2, 4.5f}, {-1.5f, 4.5f}, {-1, 4.5f}}), nullptr);
        fresh.RunSeconds(0.5);
        for (const Engine::LogLine& line : fresh.Log().Lines())
            EXPECT_EQ(line.level, Engine::LogLevel::Info) << line.text;
    }
}

TEST_F(StageSetupTest, AStageNumberWithoutTemplateIsReportedAndSetsNothingUp) {
    EXPECT_EQ(h.LoadStage("Stages/stage9099"), nullptr);
    // A missing template must be reported once, with the full path, and the same path stays
    // readable from the stage domain.
    EXPECT_EQ(h.Log().Count("stage template not found: Stages/stage9099"), 1);
    EXPECT_EQ(h.Stage().MissingStagePath(), "Stages/stage9099");
    EXPECT_TRUE(RegisteredNames(h).empty());
}

TEST_F(StageSetupTest, AListenerThatSubscribesAfterTheStartNeverHearsIt) {
    h.LoadStage("Stages/stage9001");
    int early = 0, late = 0;
    auto first = h.Stage().ObservableStartSimulation().Subscribe([&] { ++early; });
    h.SetPhase(VellumcrestGamePhase::Playing);
    h.Tap({2.2f, 4.5f});
    auto second = h.Stage().ObservableStartSimulation().Subscribe([&] { ++late; });
    // By now the simulation is running. This second tap shows that the start is announced once
    // (early stays 1) and is not replayed to a later subscriber (late stays 0).
    h.Tap({-2.2f, 4.5f});
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 0);
    EXPECT_TRUE(h.Stage().SimulationStarted());
}

TEST(StageUndrawableAreaTest, TheDeveloperSwitchRemovesLayerEightBoxes) {
    for (bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "switch on" : "switch off");
        StageHarness h(Testing::WithGameplayTestAssets());
        // Set before the load, because the boxes are removed during stage set-up.
        Core::GameSettings::RemoteUndrawableAreas = remove;
        h.LoadStage("Stages/stage9003");
        h.RunFrames(1);
        // Compares two booleans, so both directions are checked: switch off needs NoDraw present,
        // switch on needs it gone.
        EXPECT_EQ(h.FindInStage("NoDraw") == nullptr, remove);
        EXPECT_NE(h.FindInStage("Ground"), nullptr) << "other layers stay";
    }
}

TEST_F(StageSetupTest, TheSceneDisposerEndsTheDomainsSubscriptions) {
    h.LoadStage("Stages/stage9001");
    auto disposable = h.SceneContainer().Resolve<Engine::Rx::CompositeDisposable>();
    // Without a live subscription here, the disposal below would prove nothing.
    ASSERT_GT(disposable->Count(), 0u);
    h.Runtime().Destroy(*h.Runtime().Find("SceneDisposer"));
    h.RunFrames(1);
    EXPECT_TRUE(disposable->IsDisposed());

    // The same phase change and tap start the simulation in the listener test, so its absence here
    // comes from the disposal.
    h.SetPhase(VellumcrestGamePhase::Playing);
    h.Tap({2.2f, 4.5f});
    EXPECT_FALSE(h.Stage().SimulationStarted()) << "the input switch and the stage domain no longer listen";
}

// The later switch wins: VIP over challenge over ads.
TEST(StagePathTest, TheStageKindSwitchesChooseTheFolder) {
    struct Case {
        bool ads, challenge, vip;
        const char* path;
    };
    // Rows with two switches on fix the precedence: ads with challenge gives ChallengeStages,
    // challenge with VIP gives SpecialStages. Only the path text is built, so stage 12 need not
    // exist.
    const Case cases[] = {
        {false, false, false, "Stages/stage12"},        {true, false, false, "AdStages/stage12"},
        {false, true, false, "ChallengeStages/stage12"}, {true, true, false, "ChallengeStages/stage12"},
        {false, false, true, "SpecialStages/stage12"},   {false, true, true, "SpecialStages/stage12"},
    };
    for (const Case& c : cases) {
        // The switches are static, so each row starts from a reset and inherits nothing from the
        // row before.
        Core::GameSettings::ResetForTests();
        Core::GameSettings::LoadAdsStage = c.ads;
        Core::GameSettings::LoadChallengeStage = c.challenge;
        Core::GameSettings::LoadVipStage = c.vip;
        EXPECT_EQ(StagePresenter::StagePathFor(12), c.path);
    }
    // Leaves the shared switches reset for whichever test runs next in this process.
    Core::GameSettings::ResetForTests();
}

TEST_F(StageSetupTest, TheLoaderAnswersNullForAMissingStageWithoutALogLine) {
    Engine::Resources& resources = h.Resources();
    EXPECT_NE(LoadStagePrefabService::Load(resources, 9001), nullptr);
    EXPECT_EQ(LoadStagePrefabService::Load(resources, 9099), nullptr);
    // Number 9001 loads from the ordinary folder above but has no challenge counterpart, so the
    // result depends on the folder as well as the number.
    EXPECT_EQ(LoadStagePrefabService::LoadChallengeStage(resources, 9001), nullptr);
    // Matches the wording logged when LoadStage misses a template; the loader itself only returns
    // null and leaves reporting to its caller.
    EXPECT_FALSE(h.Log().Contains("not found"));
}

}  // namespace
