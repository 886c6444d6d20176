// The clear judge, the fail and the automatic retry, in a real game scene. Stage 9001 is a quiet
// stage (everything at rest); stage 9002 adds a body, "Faller", that falls forever from y = 40 off
// the ground's end. Frames are 1/60 s, so timings are exact to a frame.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "contracts/gameplay/IClearJudge.h"
#include "contracts/gameplay/IEnemy.h"
#include "contracts/gameplay/IPlayer.h"
#include "engine/animation/NamedComponent.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/judge/ClearJudgeDomain.h"
#include "gameplay/stage/StageDomain.h"
#include "tests/support/StageHarness.h"

namespace {

using Engine::Vector2;
using Testing::StageHarness;
using VCT::Definition::VellumcrestGamePhase;

constexpr double Frame = 1.0 / 60.0;
// A clear comes about 3 s after the first stroke: 2 s of judged time, then 1 s at rest.
constexpr double ClearDelay = 3.0;

// A hazard that registers with the judge when it is created and finishes when told.
class TestHazard final : public Engine::NamedComponent<TestHazard>, public VCT::Presenter::IEnemy {
public:
    static constexpr std::string_view TypeName = "TestHazard";
    void Inject(Engine::DI::Container& c) override { _judge = c.Resolve<VCT::Domain::IClearJudge>(); }
    void Awake() override { _judge->RegisterEnemy(Engine::Ref<IEnemy>(Engine::Ref<TestHazard>(this))); }
    bool FinishAction() const override { return finished; }
    bool finished = false;

private:
    std::shared_ptr<VCT::Domain::IClearJudge> _judge;
};

class ClearJudgeTest : public ::testing::Test {
protected:
    ClearJudgeTest() : h(Testing::WithGameplayTestAssets()) { h.LoadStage("Stages/stage9001"); }

    // The first stroke (a tap in open air); answers the time it was finished.
    double FirstStroke() {
        h.SetPhase(VellumcrestGamePhase::Playing);
        h.Tap({2.2f, 4.5f});
        EXPECT_TRUE(h.Stage().SimulationStarted());
        return h.Now();
    }
    double ClearAfter(double start) { return h.Screen().LastGameClearTime() - start; }
    TestHazard& AddHazard() {
        Engine::Runtime& rt = h.Runtime();
        Engine::GameObject& object = rt.CreateGameObjectDeferred("Hazard", h.GameScene());
        auto& hazard = object.AddComponent<TestHazard>();
        rt.InjectHierarchy(object, h.SceneContainer());
        rt.Activate(object);
        return hazard;
    }

    StageHarness h;
};

// However fast it moves, a body below y = -10 or on layer 10 or 11 does not delay the clear; on
// another layer it does, until it has fallen below -10 (about 3.2 s after its release from y = 40).
TEST(ClearJudgeIgnoredBodiesTest, OnlyBodiesAboveMinusTenOffLayersTenAndElevenDelayTheClear) {
    struct Case {
        const char* what;
        int layer;
        float startY;
        bool ignored;
    };
    const Case cases[] = {
        {"layer 10", 10, 40, true},
        {"layer 11", 11, 40, true},
        {"below -10", 0, -12, true},
        {"layer 9", 9, 40, false},
        {"layer 0", 0, 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StageHarness h(Testing::WithGameplayTestAssets());
        h.LoadStage("Stages/stage9002");
        Engine::Rigidbody2D* faller = h.StageBody("Faller");
        faller->GetGameObject().SetLayer(c.layer);
        faller->SetPosition({6, c.startY});
        h.SetPhase(VellumcrestGamePhase::Playing);
        h.Tap({2.2f, 4.5f});
        const double start = h.Now();
        h.RunSeconds(ClearDelay + 0.1);
        EXPECT_EQ(h.Screen().GameClearCalls(), c.ignored ? 1 : 0);
        EXPECT_GT(faller->Velocity().Magnitude(), 20.0f) << "it was moving fast all along";
        if (!c.ignored) {
            // Watched until it is below -10, then the second at rest runs out.
            h.RunSeconds(2);
            ASSERT_EQ(h.Screen().GameClearCalls(), 1);
            EXPECT_NEAR(h.Screen().LastGameClearTime() - start, 3.19 + 1.0, 0.1);
        }
    }
}

TEST_F(ClearJudgeTest, AMovingStageBodyRestartsTheSecondAtRest) {
    const double start = FirstStroke();
    h.RunSeconds(2.5);
    h.StageBody("Crate")->SetVelocity({0, 6});  // thrown up: moving for about 1.2 s
    h.RunSeconds(1.0);
    EXPECT_EQ(h.Screen().GameClearCalls(), 0);
    h.RunSeconds(3.0);
    ASSERT_EQ(h.Screen().GameClearCalls(), 1);
    EXPECT_GT(ClearAfter(start), 2.5 + 1.0 + 1.0);
}

TEST_F(ClearJudgeTest, JudgedTimePausesOutsideOfPlay) {
    const double start = FirstStroke();
    h.RunSeconds(1.0);
    h.SetPhase(VellumcrestGamePhase::Settings);
    h.RunSeconds(4.0);
    EXPECT_EQ(h.Screen().GameClearCalls(), 0);
    h.SetPhase(VellumcrestGamePhase::Playing);
    h.RunSeconds(2.5);
    ASSERT_EQ(h.Screen().GameClearCalls(), 1);
    EXPECT_NEAR(ClearAfter(start), ClearDelay + 4.0, 2 * Frame);
}

TEST_F(ClearJudgeTest, AStageIsNotClearedWhileAHazardIsActing) {
    TestHazard& hazard = AddHazard();
    const double start = FirstStroke();
    h.RunSeconds(4.0);
    EXPECT_EQ(h.Screen().GameClearCalls(), 0);
    hazard.finished = true;
    h.RunSeconds(1.1);
    ASSERT_EQ(h.Screen().GameClearCalls(), 1);
    EXPECT_NEAR(ClearAfter(start), 4.0 + 1.0, 2 * Frame);
}

// A hazard destroyed before it finished does not leave the stage unclearable.
TEST_F(ClearJudgeTest, AHazardDestroyedBeforeItFinishesCountsAsFinished) {
    TestHazard& hazard = AddHazard();
    const double start = FirstStroke();
    h.RunSeconds(1.0);
    h.Runtime().Destroy(hazard.GetGameObject());
    h.RunSeconds(ClearDelay);
    ASSERT_EQ(h.Screen().GameClearCalls(), 1);
    EXPECT_NEAR(ClearAfter(start), ClearDelay, 2 * Frame);
}

TEST_F(ClearJudgeTest, AFailJustBeforeTheClearRetriesOnceOneAndAHalfSecondsLater) {
    FirstStroke();
    h.RunSeconds(ClearDelay - 0.5);
    h.SceneContainer().Resolve<VCT::Domain::IPlayer>()->Collision();
    const double failedAt = h.Now();
    EXPECT_EQ(h.Phase(), VellumcrestGamePhase::GameOver);

    h.RunSeconds(1.5 - 2 * Frame);
    EXPECT_EQ(h.Screen().RetryRequests(), 0);
    EXPECT_EQ(h.Phase(), VellumcrestGamePhase::GameOver);
    h.RunSeconds(3 * Frame);
    ASSERT_EQ(h.Screen().RetryCalls(), 1);
    EXPECT_NEAR(h.Screen().LastRetryTime() - failedAt, 1.5, 1.5 * Frame);
    EXPECT_EQ(h.Phase(), VellumcrestGamePhase::Retry);

    h.RunSeconds(3);
    EXPECT_EQ(h.Screen().RetryRequests(), 1);
    EXPECT_EQ(h.Screen().GameClearCalls(), 0) << "the checks stop at the fail";
}

TEST_F(ClearJudgeTest, ARetryPressedDuringTheWaitIsNotRepeated) {
    FirstStroke();
    h.RunSeconds(0.5);
    h.SceneContainer().Resolve<VCT::Domain::IPlayer>()->Collision();
    h.RunSeconds(0.5);
    h.Screen().Retry();  // the player's retry button
    EXPECT_EQ(h.Screen().RetryCalls(), 1);

    h.RunSeconds(1.5);
    EXPECT_EQ(h.Screen().RetryRequests(), 2) << "the waiting task still calls";
    EXPECT_EQ(h.Screen().RetryCalls(), 1) << "but the flow ignores it";
}

TEST_F(ClearJudgeTest, TheRetryWaitIsScaledGameTime) {
    FirstStroke();
    h.Runtime().GetTime().SetTimeScale(0.5f);
    h.SceneContainer().Resolve<VCT::Domain::IPlayer>()->Collision();
    h.RunSeconds(2.9);
    EXPECT_EQ(h.Screen().RetryRequests(), 0);
    h.RunSeconds(0.2);
    EXPECT_EQ(h.Screen().RetryRequests(), 1);
}

// The mend for a missing stage: the empty scene is never judged a clear.
TEST(ClearJudgeMissingStageTest, AStageThatFailedToLoadIsNeverCleared) {
    StageHarness h(Testing::WithGameplayTestAssets());
    EXPECT_EQ(h.LoadStage("Stages/stage9099"), nullptr);
    EXPECT_TRUE(h.Log().Contains("Stages/stage9099"));
    EXPECT_TRUE(h.Stage().StageMissing());

    h.SetPhase(VellumcrestGamePhase::Playing);
    h.Tap({0, 0});
    EXPECT_TRUE(h.Stage().SimulationStarted()) << "strokes still behave as usual";
    h.RunSeconds(10);
    EXPECT_EQ(h.Screen().GameClearCalls(), 0);
    EXPECT_EQ(h.Phase(), VellumcrestGamePhase::Playing);
}

}  // namespace
