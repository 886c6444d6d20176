// Plays every built-in stage the way a player would: loaded headless into the real physics world,
// a tap to leave the title, then strokes drawn through the scripted pointer and the real input and
// drawing code. Each stage has one answer that saves the character and one stroke that misses the
// point; the first must be judged a clear with the character untouched, the second a fail followed
// by exactly one automatic retry.
//
// With VC_STAGE_FRAMES set to a folder, every stroke leaves a picture of the stage before and after
// it, and every outcome one more ("<test>_cleared.png", "<test>_failed.png").
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "gameplay/player/PlayerPresenter.h"
#include "gameplay/stage/StageDomain.h"
#include "tests/gameplay/stages/StagePlay.h"
#include "tests/support/StageAnswers.h"
#include "tests/support/StageHarness.h"
#include "StageCase.h"

namespace StagePlayTest {

using Testing::StageHarness;
using VCT::Definition::VellumcrestGamePhase;

constexpr double FrameSeconds = 1.0 / 60.0;
// Seconds the finger takes from one listed point to the next: a steady drag, a point every frame.
constexpr double SecondsPerPoint = Testing::AnswerSecondsPerPoint;
constexpr double MaxPlaySeconds = 20.0;
constexpr double RetryDelaySeconds = 1.5;

namespace {

const std::vector<StageCase>& Stages = Testing::BuiltInStageAnswers();

}  // namespace

Testing::StageHarnessOptions WithCharacterModel(std::vector<std::filesystem::path> extraRoots) {
    Testing::StageHarnessOptions options;
    options.extraAssetRoots = std::move(extraRoots);
    options.installScene = [](Engine::DI::Container& scene) {
        auto& resources = *scene.Resolve<Engine::Runtime>()->GetSystem<Engine::Resources>();
        scene.Bind<Engine::Template>().WithId("CharacterPrefab").FromInstance(
            resources.Load<Engine::Template>("CharacterSkins/MorvikChan_Default"));
    };
    return options;
}

namespace {

std::vector<VCT::Presenter::PlayerPresenter*> Characters(StageHarness& h) {
    return h.Runtime().FindObjectsOfType<VCT::Presenter::PlayerPresenter>();
}

// Loads the stage, leaves the title with a tap in the sky and draws the strokes. `started` gets the
// time the first stroke was finished, which starts the simulation.
void StartAndDraw(StageHarness& h, const std::string& path, const std::vector<Stroke>& strokes, double* started = nullptr) {
    ASSERT_NE(h.LoadStage(path), nullptr) << path;
    h.RunFrames(2);
    ASSERT_FALSE(Characters(h).empty()) << path << " places no character";
    h.Tap({0.0f, 4.2f});
    ASSERT_EQ(h.Phase(), VellumcrestGamePhase::Playing);
    ASSERT_FALSE(h.Stage().SimulationStarted()) << "the tap that leaves the title is not a stroke";
    for (const Stroke& stroke : strokes) {
        ASSERT_NE(h.DrawStroke(stroke, SecondsPerPoint), nullptr) << "a stroke was refused";
        if (started && &stroke == &strokes.front()) *started = h.Now();
    }
    ASSERT_TRUE(h.Stage().SimulationStarted());
}

}  // namespace

TEST_P(StagePlay, TheGoodStrokesSaveTheCharacterAndTheStageIsCleared) {
    const StageCase& c = GetParam();
    double drawn = 0;
    ASSERT_NO_FATAL_FAILURE(StartAndDraw(h, Path(), c.goodStrokes, &drawn));

    bool hit = false;
    const bool cleared = h.RunUntil([&] {
        hit = hit || h.Phase() == VellumcrestGamePhase::GameOver;
        for (auto* character : Characters(h)) hit = hit || character->IsGameOver();
        return h.Screen().GameClearCalls() > 0 || hit;
    }, MaxPlaySeconds);
    h.SaveFrame(hit ? "failed" : "cleared");

    ASSERT_FALSE(hit) << c.answer << ": the character was hit";
    ASSERT_TRUE(cleared) << c.answer << ": not cleared within " << MaxPlaySeconds << " s";
    EXPECT_EQ(h.Screen().GameClearCalls(), 1);
    EXPECT_EQ(h.Phase(), VellumcrestGamePhase::GameClear);
    // Two seconds of judged play, then a full second at rest.
    EXPECT_GE(h.Screen().LastGameClearTime() - drawn, 3.0 - 2 * FrameSeconds);
    EXPECT_EQ(h.Haptic().impactHeavy, 0);
    EXPECT_EQ(h.Screen().RetryRequests(), 0);

    // The stage file is clean: the loader and the hazards had nothing to say about it.
    for (const Engine::LogLine& line : h.Log().Lines())
        if (line.level != Engine::LogLevel::Info) ADD_FAILURE() << Path() << ": " << line.text;
}

TEST_P(StagePlay, AUselessStrokeLetsTheHazardHitAndTheStageRetriesOnce) {
    const StageCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartAndDraw(h, Path(), c.uselessStrokes));

    ASSERT_TRUE(h.RunUntil([&] { return h.Phase() == VellumcrestGamePhase::GameOver; }, MaxPlaySeconds))
        << "stage " << c.stage << " was not failed by its hazard";
    const double failed = h.Now();
    h.SaveFrame("failed");
    EXPECT_EQ(h.Haptic().impactHeavy, 1);

    ASSERT_TRUE(h.RunUntil([&] { return h.Screen().RetryCalls() > 0; }, RetryDelaySeconds + 0.5));
    EXPECT_NEAR(h.Screen().LastRetryTime() - failed, RetryDelaySeconds, 2 * FrameSeconds);
    h.RunSeconds(3.0);  // nothing more comes: no second retry, and no clear after the fail
    EXPECT_EQ(h.Screen().RetryRequests(), 1);
    EXPECT_EQ(h.Screen().GameClearCalls(), 0);
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, StagePlay, ::testing::ValuesIn(Stages), StageName);

namespace {

// Further stage sets keep their rows in files of their own (StageCase.h).
INSTANTIATE_TEST_SUITE_P(Mechanisms, StagePlay, ::testing::ValuesIn(StageTesting::MechanismStages()),
                         [](const ::testing::TestParamInfo<StageCase>& info) {
                             return "Stage" + std::to_string(info.param.stage);
                         });
INSTANTIATE_TEST_SUITE_P(Tutorial, StagePlay, ::testing::ValuesIn(Testing::TutorialStageAnswers()), StageName);

// A hand-written stage with a fault of each kind: a value of the wrong type, a reference to no
// object, a template that does not exist, a hazard without its target, a zero move duration and a
// zero launch speed.
TEST(BrokenStage, EachFaultIsLoggedWithItsFieldAndTheRestOfTheStageStillPlays) {
    StageHarness h(WithCharacterModel({StageHarness::SourcePath("tests/gameplay/assets")}));
    ASSERT_NO_FATAL_FAILURE(StartAndDraw(h, "Stages/stage9200", {{{-2.5f, 3.0f}, {-1.8f, 3.0f}}}));

    struct Expected {
        std::vector<std::string> parts;  // all in one line
    };
    const std::vector<Expected> expected = {
        // Found by the loader: the line names the stage file and the field's JSON path.
        {{"Stages/stage9200: ", "/components/0/_delay: ", "expected a number"}},
        {{"Stages/stage9200: ", "/components/0/_targetPoint: ", "dangling reference", "Cannon/Aimm"}},
        {{"Stages/stage9200: ", "/template: ", "resource not found: Prefabs/Stage/Shel"}},
        // Found by the hazards themselves: the line names the object, the field and the stage.
        {{"DropperPresenter on 'Crane'", "_target is not set", "stage9200/"}},
        {{"CloudPresenter on 'RainCloud'", "_moveDuration must be above 0", "stage9200/"}},
        {{"LaunchPadPresenter on 'LaunchPad'", "_speed must be above 0", "stage9200/"}},
    };
    for (const Expected& e : expected) {
        int found = 0;
        for (const Engine::LogLine& line : h.Log().Lines()) {
            bool all = true;
            for (const std::string& part : e.parts) all = all && line.text.find(part) != std::string::npos;
            found += all;
        }
        EXPECT_EQ(found, 1) << "one line with: " << ::testing::PrintToString(e.parts);
    }
    EXPECT_EQ(h.Runtime().Find("Spare"), nullptr) << "the child whose template is missing is left out";

    // The broken hazards stand still or finish at once; nothing holds up the clear.
    ASSERT_TRUE(h.RunUntil([&] { return h.Screen().GameClearCalls() > 0; }, MaxPlaySeconds));
    EXPECT_EQ(h.Haptic().impactHeavy, 0);
    EXPECT_EQ(h.Phase(), VellumcrestGamePhase::GameClear);
}

}  // namespace
}  // namespace StagePlayTest
