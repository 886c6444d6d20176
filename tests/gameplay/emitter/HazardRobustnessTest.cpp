// Broken stage values and hazards destroyed mid-action: the stage must stay clearable, nothing may
// divide by zero or hand NaN to the physics, and the log names the object and the field.
#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "HazardTestSupport.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "gameplay/emitter/CloudPresenter.h"
#include "gameplay/emitter/LaunchPadPresenter.h"

namespace HazardTest {
namespace {

// One row per unusable number in a cloud's stage data, together with the log text that must name
// the object and the field.
struct CloudValues {
    const char* name;
    float moveDuration;
    float rainingInterval;
    const char* logged;
    friend void PrintTo(const CloudValues& c, std::ostream* os) { *os << c.name; }
};

class BrokenCloud : public HazardFixture, public ::testing::WithParamInterface<CloudValues> {};

// A cloud with a bad value must give up before doing anything: it is finished even before the
// start, it does not rain, and it keeps the place the stage gave it. With _moving true it would
// otherwise act without waiting for the start.
TEST_P(BrokenCloud, ReportsTheFieldStaysStillAndCountsAsFinished) {
    const CloudValues& c = GetParam();
    auto json = nlohmann::json::parse(R"({ "name": "Stage", "children": [
      { "name": "Cloud", "transform": { "position": [0, 4, 0] },
        "components": [ { "type": "CloudPresenter", "_raindropsBase": { "$asset": "Prefabs/Stage/Raindrop" },
                          "_moveFrom": { "$ref": "From" }, "_moveTo": { "$ref": "To" }, "_moving": true } ] },
      { "name": "From", "transform": { "position": [-2, 4, 0] } },
      { "name": "To", "transform": { "position": [2, 4, 0] } } ] })");
    // The indexes lead to the cloud's only component, so Cloud must stay the first child in the
    // JSON above.
    json["children"][0]["components"][0]["_moveDuration"] = c.moveDuration;
    json["children"][0]["components"][0]["_rainingInterval"] = c.rainingInterval;
    Engine::Transform& cloud = *Build(json).GetTransform().Find("Cloud");

    EXPECT_TRUE(Logged(c.logged)) << c.logged;
    EXPECT_TRUE(judge->AllFinished());
    StartSimulation();
    RunSeconds(3);
    EXPECT_EQ(Count("Raindrop"), 0);
    EXPECT_TRUE(cloud.Position().IsFinite());
    // The cloud is placed at x = 0 and its route starts at x = -2, so this also fails if the cloud
    // was merely moved to the beginning of its route.
    EXPECT_NEAR(cloud.Position().x, 0, 1e-6);
    EXPECT_TRUE(judge->AllFinished());
}

// A duration of 0 would be a divisor for the progress along the route, and an interval of 0 would
// leave no time between bursts. The value that is not under test stays valid, so the message can
// be traced to one field.
INSTANTIATE_TEST_SUITE_P(
    Values, BrokenCloud,
    ::testing::Values(CloudValues{"ZeroDuration", 0, 0.2f, "CloudPresenter on 'Cloud': _moveDuration must be above 0"},
                      CloudValues{"NegativeDuration", -1, 0.2f, "CloudPresenter on 'Cloud': _moveDuration must be above 0"},
                      CloudValues{"ZeroInterval", 2, 0, "CloudPresenter on 'Cloud': _rainingInterval must be above 0"}),
    [](const auto& info) { return std::string(info.param.name); });

// The speed is kept as a double, so a value far below the normal float range reaches the JSON
// unchanged.
struct PadSpeed {
    const char* name;
    double speed;
    const char* logged;
    friend void PrintTo(const PadSpeed& c, std::ostream* os) { *os << c.name; }
};

class BrokenLaunchPad : public HazardFixture, public ::testing::WithParamInterface<PadSpeed> {};

// Drops a box through the pad's trigger and steps every frame by hand. A pad that cannot compute a
// launch must let the box pass, because a body held for a launch that never comes would block the
// stage for good.
TEST_P(BrokenLaunchPad, ReportsTheFieldAndNeverHoldsABody) {
    const PadSpeed& c = GetParam();
    Ground(0);
    auto json = nlohmann::json::parse(R"({ "name": "Stage", "children": [
      { "name": "Pad", "transform": { "position": [0, 0.25, 0] },
        "components": [ { "type": "BoxCollider2D", "size": [0.8, 0.5], "isTrigger": true },
                        { "type": "LaunchPadPresenter", "_targetPoint": { "$ref": "Target" } } ] },
      { "name": "Target", "transform": { "position": [3, 2, 0] } } ] })");
    // Index 1 is the presenter, as the trigger collider comes first in the component list.
    json["children"][0]["components"][1]["_speed"] = c.speed;
    Engine::GameObject& stageObject = Build(json);
    auto& pad = Get<VCT::Presenter::LaunchPadPresenter>(stageObject.GetTransform().Find("Pad")->GetGameObject());
    // The box starts at height 1.5, above the trigger's top edge at 0.25 + 0.25 = 0.5, so it has
    // to fall into the pad.
    auto& box = Get<Engine::Rigidbody2D>(Box({0, 1.5f}));

    // Latched over all frames, because a short hold in the middle of the run would no longer show
    // in the final state.
    bool everUnfinished = false;
    for (int frame = 0; frame < 180; ++frame) {
        rt.Step();
        everUnfinished = everUnfinished || !pad.FinishAction();
        // Stops at the first bad frame and prints its number. Once a NaN is in the physics it
        // spreads, and later frames would tell nothing about its source.
        ASSERT_TRUE(box.Position().IsFinite() && box.Velocity().IsFinite()) << frame;
    }
    EXPECT_TRUE(Logged(c.logged)) << c.logged;
    EXPECT_TRUE(pad.FinishAction());
    EXPECT_TRUE(box.Simulated());
    EXPECT_LT(box.Position().y, 0.3f);  // lies on the ground, not held in the air
    EXPECT_TRUE(judge->AllFinished());
    EXPECT_FALSE(everUnfinished);
}

// The target is about 3.5 away from the pad. Divided by 1e-39 that is about 3.5e39, above the
// largest float of about 3.4e38, so a check for a positive speed alone would let infinity through.
INSTANTIATE_TEST_SUITE_P(
    Speeds, BrokenLaunchPad,
    ::testing::Values(PadSpeed{"Zero", 0, "LaunchPadPresenter on 'Pad': _speed must be above 0"},
                      PadSpeed{"Negative", -1, "LaunchPadPresenter on 'Pad': _speed must be above 0"},
                      // Positive, but its flight time overflows to infinity.
                      PadSpeed{"Denormal", 1e-39, "LaunchPadPresenter on 'Pad': _speed gives no usable launch velocity"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each row is a hazard caught in the middle of its action, with destroyAfter chosen to fall
// between its start and its finish.
struct DestroyedHazard {
    const char* name;
    const char* json;      // the hazard object is named "Hazard"
    const char* spawned;   // what it throws
    double destroyAfter;   // seconds after the start, before it finishes
    friend void PrintTo(const DestroyedHazard& c, std::ostream* os) { *os << c.name; }
};

class DestroyedMidAction : public HazardFixture, public ::testing::WithParamInterface<DestroyedHazard> {};

// Destroying a hazard must both release the judge and stop the waits still pending in its action,
// which would otherwise go on spawning for an object that is gone.
TEST_P(DestroyedMidAction, CountsAsFinishedAndThrowsNothingMore) {
    const DestroyedHazard& c = GetParam();
    Ground(-1);
    Engine::GameObject& built = Build(c.json);
    // Some rows put the hazard at the root and others below a stage, because a cloud's route needs
    // sibling objects to refer to.
    Engine::GameObject& hazard = built.Name() == "Hazard" ? built : built.GetTransform().Find("Hazard")->GetGameObject();
    ASSERT_EQ(judge->enemies.size(), 1u);
    StartSimulation();
    RunSeconds(c.destroyAfter);
    // Guards the test itself: had the hazard already finished, everything checked below would hold
    // without the destruction having any part in it.
    ASSERT_FALSE(judge->AllFinished()) << "still acting when it is destroyed";

    rt.Destroy(hazard);
    rt.Step();
    // The judge's entry stays in the list but reads as null after the destruction, so AllFinished
    // has to accept an empty entry as finished.
    EXPECT_EQ(judge->enemies[0], nullptr);
    EXPECT_TRUE(judge->AllFinished());
    // Counted after the destruction because spawned objects can be children of the hazard, as the
    // fountain's drops are, and may disappear with it.
    const int thrown = Count(c.spawned);
    RunSeconds(4);
    EXPECT_EQ(Count(c.spawned), thrown);
}

// The times sit inside the known rhythms: the dynamite bursts at 1 s and is removed at 0.5 s, the
// fountain needs about 100 * 0.016 = 1.6 s for its drops and goes at 0.5 s, and popcorn needs
// about 30 * 0.1 = 3 s and goes at 1 s.
INSTANTIATE_TEST_SUITE_P(
    Hazards, DestroyedMidAction,
    ::testing::Values(
        DestroyedHazard{"CannonBeforeItsShot", R"({ "name": "Hazard", "components": [ { "type": "CannonPresenter",
            "_delay": 1, "_shellBase": { "$asset": "Prefabs/Stage/Shell" } } ] })", "Shell", 0.5},
        DestroyedHazard{"CloudOnItsWay", R"({ "name": "Stage", "children": [
            { "name": "Hazard", "components": [ { "type": "CloudPresenter", "_raindropsBase": { "$asset": "Prefabs/Stage/Raindrop" },
              "_moveFrom": { "$ref": "From" }, "_moveTo": { "$ref": "To" }, "_moveDuration": 5, "_rainingInterval": 0.1 } ] },
            { "name": "From", "transform": { "position": [-2, 4, 0] } }, { "name": "To", "transform": { "position": [2, 4, 0] } } ] })",
            "Raindrop", 1},
        DestroyedHazard{"StandingCloudMidRain", R"({ "name": "Hazard", "transform": { "position": [0, 4, 0] },
            "components": [ { "type": "CloudPresenter", "_raindropsBase": { "$asset": "Prefabs/Stage/Raindrop" },
              "_moveDuration": 50, "_rainingInterval": 50 } ] })", "Raindrop", 1},
        DestroyedHazard{"DynamiteCountingDown", R"({ "name": "Hazard", "components": [ { "type": "DynamitePresenter",
            "_bulletPrefab": { "$asset": "Prefabs/Stage/Bullet" } } ] })", "Bullet", 0.5},
        DestroyedHazard{"FountainMidSpray", R"({ "name": "Hazard", "components": [ { "type": "FountainPresenter",
            "_waterDrop": { "$asset": "Prefabs/Stage/WaterDrop" } } ] })", "WaterDrop", 0.5},
        DestroyedHazard{"PopcornMidPopping", R"({ "name": "Hazard", "components": [ { "type": "PopcornPresenter",
            "_delay": 0, "_cornBase": { "$asset": "Prefabs/Stage/Corn" } } ] })", "Corn", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the pad is valid and really catches the box, which shows as the pad being unfinished.
// Destroying it at that moment must give the box back to the physics, or it would hang in the air
// with nothing left to release it.
TEST_F(HazardFixture, ALaunchPadDestroyedMidAimLetsItsBodyGo) {
    Ground(0);
    Engine::GameObject& stageObject = Build(R"({ "name": "Stage", "children": [
      { "name": "Pad", "transform": { "position": [0, 0.25, 0] },
        "components": [ { "type": "BoxCollider2D", "size": [0.8, 0.5], "isTrigger": true },
                        { "type": "LaunchPadPresenter", "_targetPoint": { "$ref": "Target" } } ] },
      { "name": "Target", "transform": { "position": [3, 2, 0] } } ] })");
    auto& pad = Get<VCT::Presenter::LaunchPadPresenter>(stageObject.GetTransform().Find("Pad")->GetGameObject());
    auto& box = Get<Engine::Rigidbody2D>(Box({0, 1.5f}));
    ASSERT_TRUE(RunUntil([&] { return !pad.FinishAction(); }, 2));
    EXPECT_FALSE(judge->AllFinished());
    rt.Destroy(stageObject.GetTransform().Find("Pad")->GetGameObject());
    rt.Step();
    EXPECT_TRUE(judge->AllFinished());
    EXPECT_TRUE(box.Simulated());
    RunSeconds(1);
    // Being simulated again is not enough on its own; the box also has to fall to the ground
    // within the second.
    EXPECT_LT(box.Position().y, 0.3f);
}

}  // namespace
}  // namespace HazardTest

namespace HazardTest {
namespace {

// Instantiates the hazards directly, so no judge is injected into them. They must report that and
// do nothing, instead of using the missing judge or handing broken numbers to the transforms.
TEST_F(HazardFixture, HazardsBuiltWithoutTheSceneContainerReportItAndStayInert) {
    auto source = Engine::Template::FromJson(nlohmann::json::parse(R"({ "name": "Stage", "children": [
      { "name": "Cannon", "components": [ { "type": "CannonPresenter" } ] },
      { "name": "Cloud", "components": [ { "type": "CloudPresenter", "_moveDuration": 1, "_rainingInterval": 0.1, "_moving": true } ] },
      { "name": "Dynamite", "components": [ { "type": "DynamitePresenter" } ] },
      { "name": "Dropper", "components": [ { "type": "DropperPresenter", "_target": { "$ref": "Crate" } } ] },
      { "name": "Crate", "components": [ { "type": "Rigidbody2D" } ] },
      { "name": "Fountain", "components": [ { "type": "FountainPresenter" } ] },
      { "name": "Popcorn", "components": [ { "type": "PopcornPresenter" } ] },
      { "name": "Pad", "components": [ { "type": "LaunchPadPresenter" } ] },
      { "name": "Enemy", "components": [ { "type": "EnemyPresenterBase" } ] },
      { "name": "Devil", "components": [ { "type": "FlyingEnemyPresenter" } ] } ] })"),
                                             "Test/plain", rt.GetLog());
    ASSERT_NE(source, nullptr);
    ASSERT_NE(Engine::Instantiate(rt, *source), nullptr);  // plainly: nothing injected
    // Ten objects are built, but the crate has just a body and no judge to miss, which leaves nine
    // messages, one for each hazard or enemy.
    EXPECT_EQ(rt.GetLog().Count("_clearJudge is not set"), 9);
    EXPECT_TRUE(judge->enemies.empty());
    // The cloud is set to move without waiting for a start, so these two seconds give it the
    // chance to act despite the missing judge.
    RunSeconds(2);
    EXPECT_TRUE(Named("Cloud").front()->GetTransform().Position().IsFinite());
}

}  // namespace
}  // namespace HazardTest
