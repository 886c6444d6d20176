// When the stage emitters act, counted on the manual clock after the simulation start.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HazardTestSupport.h"
#include "frame/state/GameSettings.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/emitter/CannonPresenter.h"
#include "gameplay/emitter/CloudPresenter.h"
#include "gameplay/emitter/DropperPresenter.h"
#include "gameplay/emitter/DynamitePresenter.h"
#include "gameplay/emitter/FountainPresenter.h"
#include "gameplay/emitter/PopcornPresenter.h"

namespace HazardTest {
namespace {

using VCT::Presenter::IEnemy;

// Frame-loop waits resume on the first frame at or after their due time.
void ExpectAfter(double actual, double expected, double frame) {
    // A wait that resumes early is an error, while one that resumes late is accepted up to one
    // frame. The 1e-6 on both ends absorbs rounding in the summed clock. With a frame of 0.02 s
    // and an expected 0.5 s, anything from 0.499999 to 0.520001 passes.
    EXPECT_GE(actual, expected - 1e-6);
    EXPECT_LE(actual, expected + frame + 1e-6);
}

using EmitterTiming = HazardFixture;

// The aim point lies 3 right and 1 up from the cannon, which is the direction the velocity check
// relies on. The smoke has playOnAwake off, so finding it playing later means the cannon started
// it.
constexpr const char* CannonStage = R"({ "name": "Stage", "children": [
  { "name": "Cannon", "transform": { "position": [-2, 1, 0] },
    "components": [ { "type": "CannonPresenter", "_delay": 0.5, "_shellBase": { "$asset": "Prefabs/Stage/Shell" },
                      "_fireEffect": { "$ref": "Cannon/Smoke" }, "_targetPoint": { "$ref": "Aim" } } ],
    "children": [ { "name": "Smoke", "components": [ { "type": "ParticleSystem", "playOnAwake": false, "looping": false } ] } ] },
  { "name": "Aim", "transform": { "position": [1, 2, 0] } } ] })";

// Follows one shot from registration to flight: the cannon is with the judge after the build,
// holds its fire until the simulation starts, then spawns one shell that has to be handed to the
// holder as a moving body.
TEST_F(EmitterTiming, CannonFiresItsShellDelayAfterTheStartAndTheJudgeWatchesTheShell) {
    Engine::GameObject& stageObject = Build(CannonStage);
    auto& cannon = Get<VCT::Presenter::CannonPresenter>(stageObject.GetTransform().Find("Cannon")->GetGameObject());
    ASSERT_EQ(judge->enemies.size(), 1u);
    // The cast matters because the judge holds interface pointers, and the IEnemy part of an
    // object need not share the address of the whole presenter.
    EXPECT_EQ(judge->enemies[0].Get(), static_cast<IEnemy*>(&cannon));

    // One second is twice the delay, so a delay counted from the build instead of from the start
    // would already have fired here.
    RunSeconds(1);  // nothing before the first stroke
    EXPECT_EQ(Count("Shell"), 0);
    StartSimulation();
    ASSERT_TRUE(RunUntil([&] { return Count("Shell") > 0; }, 2));
    ExpectAfter(SinceStart(), 0.5, FrameSeconds());
    // A cannon counts as finished in the frame of its shot. What the shell does afterwards is
    // followed through the holder's body list.
    EXPECT_TRUE(cannon.FinishAction());
    EXPECT_TRUE(stageObject.GetTransform().Find("Cannon/Smoke")->GetGameObject().GetComponent<Engine::ParticleSystem>()->IsPlaying());

    Engine::GameObject* shell = Named("Shell").front();
    // The shell must be a root object, so it does not move along with the cannon or the stage, and
    // its start position is compared in world coordinates.
    EXPECT_EQ(shell->GetTransform().Parent(), nullptr);
    EXPECT_NEAR(shell->GetTransform().Position().x, -2, 1e-4);
    EXPECT_NEAR(shell->GetTransform().Position().y, 1, 1e-4);
    auto* body = shell->GetComponent<Engine::Rigidbody2D>();
    ASSERT_EQ(holder->bodies.size(), 1u);
    EXPECT_EQ(holder->bodies[0].Get(), body);
    // An impulse of 100 toward the aim point (3, 1 away) on a shell of mass 10.
    const Engine::Vector2 v = body->Velocity();
    // Impulse over mass gives 100 / 10 = 10. The tolerance of 0.3 leaves room for the gravity that
    // may already have acted by the time the frame ends.
    EXPECT_NEAR(v.Magnitude(), 10, 0.3);
    // A dot product of unit vectors above 0.99 means the two directions differ by less than about
    // 8 degrees.
    EXPECT_GT(Engine::Vector2::Dot(v.Normalized(), Engine::Vector2(3, 1).Normalized()), 0.99f);
    RunSeconds(0.5);
    // The horizontal share of the speed is 10 * 3 / sqrt(10), about 9.5, so half a second carries
    // the shell from x = -2 well past the aim point at x = 1.
    EXPECT_GT(shell->GetTransform().Position().x, 1);  // it flew
    EXPECT_EQ(Count("Shell"), 1);                         // one shot only
}

// A missing target costs the cannon its impulse but not its shot. It must still reach the finished
// state, or the judge would wait for it and the stage could not be cleared.
TEST_F(EmitterTiming, CannonWithoutATargetDropsItsShellAndStillFinishes) {
    Build(R"({ "name": "Cannon", "components": [ { "type": "CannonPresenter", "_delay": 0,
               "_shellBase": { "$asset": "Prefabs/Stage/Shell" } } ] })");
    EXPECT_TRUE(Logged("CannonPresenter on 'Cannon': _targetPoint is not set"));
    StartSimulation();
    ASSERT_TRUE(RunUntil([&] { return Count("Shell") > 0; }, 1));
    EXPECT_TRUE(judge->AllFinished());
    const Engine::Vector2 v = Named("Shell").front()->GetComponent<Engine::Rigidbody2D>()->Velocity();
    EXPECT_NEAR(v.x, 0, 1e-4);
    // Not compared with zero, because gravity may already have pulled on the shell for a frame. An
    // upward speed would mean that some impulse was applied after all.
    EXPECT_LE(v.y, 0);
}

// Cloud tests need the exact clock because burst times are compared with ==, without a tolerance.
class CloudTiming : public ExactClockFixture {
protected:
    // Builds a cloud whose route is set by the two x values at height 4. Equal values make a
    // standing cloud, which rains in its own fixed rhythm besides the bursts of its move. With
    // _moving false the cloud waits for the simulation start.
    Engine::GameObject& Cloud(float fromX, float toX, float duration, float interval) {
        nlohmann::json stageJson = nlohmann::json::parse(R"({ "name": "Stage", "children": [
          { "name": "Cloud", "transform": { "position": [0, 4, 0] },
            "components": [ { "type": "CloudPresenter", "_raindropsBase": { "$asset": "Prefabs/Stage/Raindrop" },
                              "_moveFrom": { "$ref": "From" }, "_moveTo": { "$ref": "To" }, "_moving": false } ] },
          { "name": "From" }, { "name": "To" } ] })");
        // The values are patched in by index, so the order of the children in the JSON has to stay
        // Cloud, From, To.
        auto& cloud = stageJson["children"][0]["components"][0];
        cloud["_moveDuration"] = duration;
        cloud["_rainingInterval"] = interval;
        // From and To have no transform in the JSON text. Indexing a mutable json object with a
        // missing key creates it, so these assignments add the whole transform.
        stageJson["children"][1]["transform"]["position"] = {fromX, 4, 0};
        stageJson["children"][2]["transform"]["position"] = {toX, 4, 0};
        return Build(stageJson).GetTransform().Find("Cloud")->GetGameObject();
    }
};

TEST_F(CloudTiming, MovingCloudRainsEveryIntervalIncludingTheArrivalFrameAndFinishesTwoSecondsLater) {
    Engine::GameObject& cloudObject = Cloud(-2, 2, 0.5f, 0.125f);
    auto& cloud = Get<VCT::Presenter::CloudPresenter>(cloudObject);
    RunSeconds(0.5);
    EXPECT_EQ(Count("Raindrop"), 0);  // waits for the first stroke
    StartSimulation();

    // A negative value means not yet arrived. It keeps the loop going, and the limit of 2 s ends
    // the loop if the cloud never gets there, so the assertion below fails instead of the test
    // hanging.
    double arrival = -1;
    Growth bursts;
    int last = 0;
    while (arrival < 0 && SinceStart() < 2) {
        rt.Step();
        // Arrival and burst are read after the same step, so a burst in the arrival frame gets
        // exactly the arrival's time. The 1e-6 allows for float rounding at the end of the route.
        if (cloudObject.GetTransform().Position().x >= 2 - 1e-6) arrival = SinceStart();
        if (Count("Raindrop") != last) {
            bursts.times.push_back(SinceStart());
            bursts.amounts.push_back(Count("Raindrop") - last);
            last = Count("Raindrop");
        }
    }
    ASSERT_NEAR(arrival, 0.5, 1e-9);
    // Exact comparison works here because multiples of 0.125 have an exact binary form, so adding
    // them up brings no rounding error.
    EXPECT_EQ(bursts.times, (std::vector<double>{0.125, 0.25, 0.375, 0.5}));  // the last one in the arrival frame
    EXPECT_EQ(bursts.amounts, (std::vector<int>{3, 3, 3, 3}));
    for (auto* drop : Named("Raindrop")) {
        EXPECT_EQ(drop->Tag(), "Raindrops");
        // Drops are root objects, otherwise the moving cloud would drag them sideways.
        EXPECT_EQ(drop->GetTransform().Parent(), nullptr);
    }

    ASSERT_TRUE(RunUntil([&] { return cloud.FinishAction(); }, 3));
    ExpectAfter(SinceStart() - arrival, 2.0, FrameSeconds());
    // Four bursts of three drops make 12. A cloud that went on raining during the two seconds
    // before its finish mark would exceed that.
    EXPECT_EQ(Count("Raindrop"), 12);  // no rain after the arrival
    EXPECT_NEAR(cloudObject.GetTransform().Position().x, 2, 1e-6);
}

// Half of a 1 s move from -2 to 2 gives -2 + 4 * 0.5 = 0, with the height unchanged. The interval
// of 10 s keeps rain out of the test.
TEST_F(CloudTiming, HalfWayTheCloudIsHalfWay) {
    Engine::GameObject& cloudObject = Cloud(-2, 2, 1.0f, 10.0f);
    StartSimulation();
    RunSeconds(0.5);
    EXPECT_NEAR(cloudObject.GetTransform().Position().x, 0, 1e-5);
    EXPECT_NEAR(cloudObject.GetTransform().Position().y, 4, 1e-5);
}

TEST_F(CloudTiming, ScreenshotModeShowsThreeStillDropsUnderTheCloud) {
    // The mode is a global setting, so it must be on before the build and is reset right after it.
    // The cloud therefore has to read it while it is being built, and later tests do not inherit
    // it.
    Core::GameSettings::ScreenShotMode = true;
    Engine::GameObject& cloudObject = Cloud(-2, 2, 1.0f, 10.0f);
    Core::GameSettings::ResetForTests();
    const auto drops = Named("Raindrop");
    ASSERT_EQ(drops.size(), 3u);
    for (auto* drop : drops) {
        // Unlike falling rain, these drops are children of the cloud, and being kinematic they are
        // not pulled down. They sit 0.1 below the cloud's height of 4.
        EXPECT_EQ(drop->GetTransform().Parent(), &cloudObject.GetTransform());
        EXPECT_TRUE(drop->GetComponent<Engine::Rigidbody2D>()->IsKinematic());
        EXPECT_NEAR(drop->GetTransform().Position().y, 3.9f, 1e-5);
    }
    EXPECT_NEAR(drops[0]->GetTransform().Position().x, -0.5f, 1e-5);
    RunSeconds(1);
    EXPECT_NEAR(drops[2]->GetTransform().Position().y, 3.9f, 1e-5);  // they hang there
}

// One row per way the standing rain and the timed move can overlap. Both run side by side in a
// cloud whose route has no length, and whichever reaches its end first decides when the cloud is
// finished.
struct StandingCase {
    const char* name;
    float moveDuration;
    float rainingInterval;
    int expectedDrops;      // 11 standing bursts plus the move's bursts, three drops each
    double expectedFinish;  // the earlier of the two finish marks
    // GoogleTest finds this function through the argument type and prints the case name instead of
    // the raw bytes of the struct.
    friend void PrintTo(const StandingCase& c, std::ostream* os) { *os << c.name; }
};

class StandingCloud : public CloudTiming, public ::testing::WithParamInterface<StandingCase> {};

// Checks the total rain and the finish time of a standing cloud. The finish mark and the end of
// the rain are separate events, so the test goes on watching after the cloud has reported itself
// finished.
TEST_P(StandingCloud, RainsElevenBurstsThreeHundredMillisecondsApart) {
    const StandingCase& c = GetParam();
    auto& cloud = Get<VCT::Presenter::CloudPresenter>(Cloud(1, 1, c.moveDuration, c.rainingInterval));
    StartSimulation();
    // No frame has been stepped yet, so this burst has to fall inside the start call itself.
    EXPECT_EQ(Count("Raindrop"), 3);  // the first burst falls with the start
    // Watching also ends at the limit of 10 s, which is why the finished state is checked again
    // afterwards.
    Watch("Raindrop", [&] { return cloud.FinishAction(); }, 10);
    EXPECT_TRUE(cloud.FinishAction());
    // Each standing step waits 300 ms, rounded up to a frame.
    ExpectAfter(SinceStart(), c.expectedFinish, 11 * FrameSeconds());
    // The standing rain runs its course even when the move's finish mark came first.
    const Growth later = Watch("Raindrop", [] { return false; }, 3);
    // Eleven standing bursts give 33 drops, and the four bursts of the 1 s move add 12 to make 45.
    // In that second case the last standing burst is due at about 3 s, close to the finish mark,
    // so the count has to wait for the extra watching time.
    EXPECT_EQ(Count("Raindrop"), c.expectedDrops);
    for (int amount : later.amounts) EXPECT_EQ(amount, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StandingCloud,
    ::testing::Values(StandingCase{"StandingOnly", 100.0f, 100.0f, 33, 11 * 0.3 + 2},
                      // 4 bursts of the 1 s move; its finish mark (3 s) comes first
                      StandingCase{"WhileItsMoveTimeRuns", 1.0f, 0.25f, 45, 1.0 + 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloudTiming, StandingBurstsAreThreeHundredMillisecondsApart) {
    auto& cloud = Get<VCT::Presenter::CloudPresenter>(Cloud(0, 0, 100.0f, 100.0f));
    StartSimulation();
    const Growth growth = Watch("Raindrop", [&] { return cloud.FinishAction(); }, 10);
    ASSERT_EQ(growth.times.size(), 10u);  // the eleventh came with the start
    // The burst at the start fell at time 0, so the first recorded one is measured from there.
    // Measuring gap by gap keeps frame rounding from adding up over the ten waits.
    double previous = 0;
    for (double t : growth.times) {
        ExpectAfter(t - previous, 0.3, FrameSeconds());
        previous = t;
    }
}

// The collider reaches 0.3 below the centre and the dynamite is placed at y = 0.3, so it starts
// out standing on ground at height 0.
constexpr const char* DynamiteStage = R"({ "name": "Dynamite", "transform": { "position": [1, 0.3, 0] },
  "components": [
    { "type": "Rigidbody2D" },
    { "type": "PolygonCollider2D", "points": [[-0.1, -0.3], [0.1, -0.3], [0.1, 0.3], [-0.1, 0.3]] },
    { "type": "DynamitePresenter", "_skin": { "$ref": "Skin" }, "_explosionEffect": { "$ref": "Boom" },
      "_bulletPrefab": { "$asset": "Prefabs/Stage/Bullet" } } ],
  "children": [
    { "name": "Skin", "components": [ { "type": "ShapeRenderer", "shape": "Box", "size": [0.2, 0.6], "fillColor": "#c0392b" } ] },
    { "name": "Boom", "components": [ { "type": "ParticleSystem", "playOnAwake": false, "looping": false } ] } ] })";

// The burst comes one second after the start and the finish another 1.5 s later. Between the two
// the dynamite must already be harmless itself while its bullets fly.
TEST_F(EmitterTiming, DynamiteBurstsAfterOneSecondAndFinishesAtTwoAndAHalf) {
    Ground(0);
    Engine::GameObject& dynamiteObject = Build(DynamiteStage);
    auto& dynamite = Get<VCT::Presenter::DynamitePresenter>(dynamiteObject);
    // This wait also shows that the countdown begins with the simulation start: counted from the
    // build, the burst would come half a second too early.
    RunSeconds(0.5);  // settles on the ground
    StartSimulation();
    ASSERT_TRUE(RunUntil([&] { return Count("Bullet") > 0; }, 2));
    ExpectAfter(SinceStart(), 1.0, FrameSeconds());
    EXPECT_FALSE(dynamite.FinishAction());

    const auto bullets = Named("Bullet");
    ASSERT_EQ(bullets.size(), 8u);
    const Engine::Vector3 centre = dynamiteObject.GetTransform().Position();
    // The first bullet flies right at speed 5, the others counter-clockwise, 45 degrees apart.
    for (std::size_t i = 0; i < bullets.size(); ++i) {
        // For i = 2 the angle is 90 degrees, which gives an offset of (0, 0.1) and a velocity of
        // (0, 5).
        const float a = static_cast<float>(i) * 45.0f * Engine::Deg2Rad;
        const Engine::Vector3 offset = bullets[i]->GetTransform().Position() - centre;
        EXPECT_NEAR(offset.x, 0.1f * std::cos(a), 1e-4) << i;
        EXPECT_NEAR(offset.y, 0.1f * std::sin(a), 1e-4) << i;
        const Engine::Vector2 v = bullets[i]->GetComponent<Engine::Rigidbody2D>()->Velocity();
        EXPECT_NEAR(v.x, 5 * std::cos(a), 1e-4) << i;
        // The tolerance is too small for even one frame of ordinary gravity, so the velocities
        // must be those given at the spawn.
        EXPECT_NEAR(v.y, 5 * std::sin(a), 1e-4) << i;
        EXPECT_EQ(bullets[i]->GetTransform().Parent(), &dynamiteObject.GetTransform());
    }
    EXPECT_FALSE(dynamiteObject.GetTransform().Find("Skin")->GetGameObject().ActiveSelf());
    EXPECT_TRUE(dynamiteObject.GetTransform().Find("Boom")->GetGameObject().GetComponent<Engine::ParticleSystem>()->IsPlaying());
    EXPECT_TRUE(dynamiteObject.GetComponent<Engine::Rigidbody2D>()->IsKinematic());
    // The bullets start 0.1 from the centre, within the dynamite's own outline of 0.2 by 0.6. With
    // the collider still enabled they would begin by overlapping it.
    EXPECT_FALSE(dynamiteObject.GetComponent<Engine::PolygonCollider2D>()->Enabled());

    ASSERT_TRUE(RunUntil([&] { return dynamite.FinishAction(); }, 3));
    ExpectAfter(SinceStart(), 2.5, FrameSeconds());
    EXPECT_EQ(Count("Bullet"), 8);
}

// The dropper takes hold of its target while the stage is built by making the body kinematic, and
// releases it once the delay has passed. Releasing is its whole action, so it is finished in that
// same frame.
TEST_F(EmitterTiming, DropperTargetHangsUntilItsDelayThenFalls) {
    Engine::GameObject& stageObject = Build(R"({ "name": "Stage", "children": [
      { "name": "Dropper", "components": [ { "type": "DropperPresenter", "_delay": 1.5, "_target": { "$ref": "Crate" } } ] },
      { "name": "Crate", "transform": { "position": [0, 3, 0] },
        "components": [ { "type": "Rigidbody2D" }, { "type": "BoxCollider2D", "size": [0.5, 0.5] } ] } ] })");
    auto& dropper = Get<VCT::Presenter::DropperPresenter>(stageObject.GetTransform().Find("Dropper")->GetGameObject());
    auto& crate = Get<Engine::Rigidbody2D>(stageObject.GetTransform().Find("Crate")->GetGameObject());
    EXPECT_TRUE(crate.IsKinematic());
    ASSERT_EQ(judge->enemies.size(), 1u);

    StartSimulation();
    ASSERT_TRUE(RunUntil([&] { return !crate.IsKinematic(); }, 3));
    ExpectAfter(SinceStart(), 1.5, FrameSeconds());
    EXPECT_NEAR(crate.Position().y, 3, 1e-5);  // hung in place the whole time
    EXPECT_TRUE(dropper.FinishAction());
    RunSeconds(0.5);
    // At 9.81 gravity half a second of free fall covers about 1.2, so a released crate is well
    // below 2.5.
    EXPECT_LT(crate.Position().y, 2.5f);
}

// With nothing to drop, the dropper stays out of the judge's list, so it cannot hold up clearing
// the stage. The run outlasts the 0.2 s delay to cover the moment when it would have acted.
TEST_F(EmitterTiming, DropperWithoutATargetNeitherRegistersNorActs) {
    Build(R"({ "name": "Dropper", "components": [ { "type": "DropperPresenter", "_delay": 0.2 } ] })");
    EXPECT_TRUE(judge->enemies.empty());
    EXPECT_TRUE(Logged("DropperPresenter on 'Dropper': _target is not set"));
    StartSimulation();
    RunSeconds(0.5);
}

// The first drop falls inside the start call and the other 99 follow from the frame loop. The
// finish is measured from the last drop, so frame rounding between the drops does not affect it.
TEST_F(EmitterTiming, FountainThrowsExactlyOneHundredDropsAndFinishesThreeSecondsAfterTheLast) {
    Engine::GameObject& fountainObject = Build(R"({ "name": "Fountain", "transform": { "position": [0, 1, 0] },
      "components": [ { "type": "FountainPresenter", "_waterDrop": { "$asset": "Prefabs/Stage/WaterDrop" },
                        "_effect": { "$ref": "Spray" } } ],
      "children": [ { "name": "Spray", "components": [ { "type": "ParticleSystem", "playOnAwake": false } ] } ] })");
    auto& fountain = Get<VCT::Presenter::FountainPresenter>(fountainObject);
    auto* spray = fountainObject.GetTransform().Find("Spray")->GetGameObject().GetComponent<Engine::ParticleSystem>();
    StartSimulation();
    EXPECT_EQ(Count("WaterDrop"), 1);  // the first drop comes with the start
    EXPECT_TRUE(spray->IsPlaying());

    const Growth growth = Watch("WaterDrop", [&] { return fountain.FinishAction(); }, 10);
    EXPECT_TRUE(fountain.FinishAction());
    EXPECT_EQ(Count("WaterDrop"), 100);
    // Calling back() on an empty vector is undefined, so the test has to stop here if no growth
    // was recorded.
    ASSERT_FALSE(growth.times.empty());
    EXPECT_FALSE(spray->IsPlaying());
    // The last drop's 16 ms wait, then 3000 ms.
    ExpectAfter(SinceStart() - growth.times.back(), 3.016, FrameSeconds());
    // The fountain keeps its drops as children, whereas a cloud lets its falling drops go as root
    // objects.
    for (auto* drop : Named("WaterDrop")) EXPECT_EQ(drop->GetTransform().Parent(), &fountainObject.GetTransform());
}

// Thirty recorded growths for thirty corns mean they came singly. The delay of 0.5 s precedes the
// first, and a wait of 0.1 s follows each one, including the last, so the finish comes 0.1 s after
// the final corn.
TEST_F(EmitterTiming, PopcornMachineThrowsExactlyThirtyCornsAndFinishesRightAfterTheLastWait) {
    auto& popcorn = Get<VCT::Presenter::PopcornPresenter>(Build(R"({ "name": "Popcorn",
      "components": [ { "type": "PopcornPresenter", "_delay": 0.5, "_cornBase": { "$asset": "Prefabs/Stage/Corn" } } ] })"));
    StartSimulation();
    const Growth growth = Watch("Corn", [&] { return popcorn.FinishAction(); }, 10);
    EXPECT_EQ(Count("Corn"), 30);
    ASSERT_EQ(growth.times.size(), 30u);
    ExpectAfter(growth.times.front(), 0.5, FrameSeconds());
    // Comparing neighbours allows each gap its own frame of lateness without letting the lateness
    // add up.
    for (std::size_t i = 1; i < growth.times.size(); ++i) ExpectAfter(growth.times[i] - growth.times[i - 1], 0.1, FrameSeconds());
    ExpectAfter(SinceStart() - growth.times.back(), 0.1, FrameSeconds());
}

}  // namespace
}  // namespace HazardTest
