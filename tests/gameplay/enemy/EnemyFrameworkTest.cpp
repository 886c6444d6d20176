// The enemy framework in the physics world: the flow (delay, route, attack, finish), deaths by tag,
// the route's ends (last point, stuck, fall, spring, death), facing, and flying enemies.
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/tasks/Tasks.h"
#include "gameplay/emitter/BombPresenter.h"
#include "gameplay/enemy/EnemyPresenterBase.h"
#include "gameplay/enemy/FieldMoverPresenter.h"
#include "gameplay/enemy/FlyingEnemyPresenter.h"
#include "gameplay/enemy/HumanoidEnemyAnimationPresenter.h"
#include "gameplay/player/PlayerPresenter.h"
#include "tests/gameplay/emitter/HazardTestSupport.h"

namespace HazardTest {
namespace {

using VCT::Presenter::EnemyPresenterBase;
using VCT::Presenter::FieldMoverPresenter;
using VCT::Presenter::FlyingEnemyPresenter;

// An enemy kind that records what the flow asks of it; its attack takes `_attackSeconds`.
class RecordingEnemy final : public Engine::Named<RecordingEnemy, EnemyPresenterBase> {
public:
    // The name that JSON uses under "type", and the one that opens this enemy's log messages.
    static constexpr std::string_view TypeName = "RecordingEnemy";
    template <class F>
    void Fields(F& f) {
        // The base lists its own fields first; without this call the _delay and _invincible values
        // in the JSON would not reach it.
        EnemyPresenterBase::Fields(f);
        f("_attackSeconds", attackSeconds);
    }
    // attacks counts entries into Attack and attacksDone counts completions, so a difference means
    // an attack is still running or has failed.
    int startMoves = 0, endMoves = 0, attacks = 0, attacksDone = 0;
    std::vector<std::string> deaths;
    float attackSeconds = 0;
    // Not a serialized field: a test sets it on the built enemy before publishing the simulation
    // start.
    bool attackThrows = false;
    using EnemyPresenterBase::TargetPosition;

protected:
    void OnStartMove() override { ++startMoves; }
    void OnEndMove() override { ++endMoves; }
    // With attackSeconds at 0 the coroutine never waits and completes within the frame that
    // started it. A throw comes after the wait, so it reaches the flow from a resumed task.
    Engine::Tasks::Task<> Attack() override {
        ++attacks;
        if (attackSeconds > 0) co_await Engine::Tasks::Delay(attackSeconds);
        if (attackThrows) throw std::runtime_error("the bow string snapped");
        ++attacksDone;
    }
    // Stores a copy of the tag, since the view need not outlive the call, and leaves the object
    // alive so that tests can go on inspecting it.
    void Dead(std::string_view otherTag, Engine::Vector3) override { deaths.emplace_back(otherTag); }
};

class Enemies : public HazardFixture {
protected:
    // The base constructor has already registered the shared components; this kind has to be added
    // before the first Build whose JSON names it.
    Enemies() { registry.Register<RecordingEnemy>(); }

    // A boxy enemy standing on the ground at x, with the given flow fields and, when `route` is not
    // empty, a mover walking to those x positions.
    Engine::GameObject& Enemy(float x, float delay, std::vector<float> route = {}, bool invincible = false,
                              float attackSeconds = 0) {
        // The collider is 0.9 high and raised by 0.45, which puts the transform's origin at the
        // soles: y 0 means standing on ground whose top is 0. Frozen rotation keeps the enemy
        // upright when something hits it. The library reads a braced list of pairs that start with
        // strings as an object, so the brace depth here matters.
        nlohmann::json enemy = {
            {"name", "Enemy"},
            {"transform", {{"position", {x, 0, 0}}}},
            {"components",
             {{{"type", "Rigidbody2D"}, {"mass", 40}, {"constraints", "FreezeRotation"}},
              {{"type", "BoxCollider2D"}, {"size", {0.5, 0.9}}, {"offset", {0, 0.45}}},
              {{"type", "RecordingEnemy"}, {"_delay", delay}, {"_invincible", invincible}, {"_attackSeconds", attackSeconds}}}},
            {"children", {{{"name", "Model"}}, {{"name", "Feet"}, {"components", {{{"type", "CircleCollider2D"}, {"radius", 0.12}, {"isTrigger", true}}}}}}}};
        // Without a route the enemy is itself the template root. With one it is wrapped in a
        // stage: Enemy(3, 0, {-3}) gets a sibling "Route" whose child "P0" is at x -3, referenced
        // as "Route/P0".
        if (!route.empty()) {
            nlohmann::json points = nlohmann::json::array();
            nlohmann::json routeChildren = nlohmann::json::array();
            for (std::size_t i = 0; i < route.size(); ++i) {
                const std::string name = "P" + std::to_string(i);
                points.push_back({{"$ref", "Route/" + name}});
                routeChildren.push_back({{"name", name}, {"transform", {{"position", {route[i], 0, 0}}}}});
            }
            // The mover has to be added before stageJson is made, because that initializer copies
            // enemy and later changes would be lost.
            enemy["components"].push_back({{"type", "FieldMoverPresenter"}, {"_routePoints", points}});
            nlohmann::json stageJson = {{"name", "Stage"}, {"children", {enemy, {{"name", "Route"}, {"children", routeChildren}}}}};
            // Route points are siblings, as in a stage; their $refs start at the stage root.
            return Build(stageJson).GetTransform().Find("Enemy")->GetGameObject();
        }
        return Build(enemy);
    }
    // A box tagged `tag` dropped on whatever stands at x.
    Engine::GameObject& DropOn(float x, std::string tag, float height = 2.0f) {
        // The shared name lets a test ask through Count("Falling") whether the box still exists,
        // whatever its tag. The 0.3 size is narrower than the enemy's 0.5, so the box can land
        // squarely on its head.
        auto& box = Box({x, height}, {0.3f, 0.3f}, std::move(tag));
        box.SetName("Falling");
        return box;
    }
    Engine::GameObject& Walker(float x) {
        // Uses the prefab asset and overrides just the position, so the delay and route in play
        // are the asset's own.
        nlohmann::json stageJson = {{"name", "Stage"},
                                    {"children", {{{"name", "Walker"}, {"template", {{"$asset", "Prefabs/Enemies/Walker"}}},
                                                   {"transform", {{"position", {x, 0, 0}}}}}}}};
        return Build(stageJson).GetTransform().Find("Walker")->GetGameObject();
    }
};

TEST_F(Enemies, WalkerWaitsItsDelayWalksItsRouteAndFinishes) {
    Ground(0);
    Engine::GameObject& walker = Walker(2);
    auto& enemy = Get<EnemyPresenterBase>(walker);
    ASSERT_EQ(judge->enemies.size(), 1u);
    RunSeconds(1);  // nothing happens before the first stroke
    EXPECT_NEAR(walker.GetTransform().Position().x, 2, 0.01);
    StartSimulation();
    // 0.45 s is 27 frames, three short of the 30 that the delay takes, so rounding cannot let the
    // walk begin early.
    RunSeconds(0.45);  // its delay is 0.5 s
    EXPECT_NEAR(walker.GetTransform().Position().x, 2, 0.01);
    EXPECT_FALSE(enemy.FinishAction());

    ASSERT_TRUE(RunUntil([&] { return enemy.FinishAction(); }, 8));
    // Longer than the delay alone, so time was spent walking. Both route offsets count from the
    // starting point: the end is 2 - 3 = -1, not 2 - 1.5 - 3 = -2.5.
    EXPECT_GT(SinceStart(), 1.0);
    // Its route runs 1.5 and then 3 units to the left of where it was made.
    EXPECT_NEAR(walker.GetTransform().Position().x, -1, 0.3);
    EXPECT_LT(walker.GetTransform().Find("Model")->Forward().x, -0.9f);  // faced the way it walked
    EXPECT_FALSE(enemy.IsDead());
}

// PrintTo makes the test framework show the tag when a case fails, in place of the struct's raw
// bytes.
struct TagCase {
    const char* tag;
    bool kills;
    friend void PrintTo(const TagCase& c, std::ostream* os) { *os << c.tag; }
};

class ContactTags : public Enemies, public ::testing::WithParamInterface<TagCase> {};

TEST_P(ContactTags, OnlySpikesBombsAndRigidBodiesKill) {
    const TagCase& c = GetParam();
    Ground(0);
    // The 5 s delay is much longer than the fall: from height 2 the box drops 0.95 units to the
    // enemy's head in about 0.44 s.
    auto& enemy = Get<RecordingEnemy>(Enemy(0, 5));
    Engine::GameObject& box = DropOn(0, c.tag);
    // The tag decides whether the enemy dies; the component is what makes the bomb go off, which
    // the count of "Falling" checks below.
    if (std::string(c.tag) == "Bomb") {
        auto& bomb = box.AddComponent<VCT::Presenter::BombPresenter>();
        (void)bomb;
    }
    StartSimulation();
    RunSeconds(1);  // the box lands during the start delay
    EXPECT_EQ(enemy.IsDead(), c.kills);
    EXPECT_EQ(enemy.FinishAction(), c.kills);  // a dead enemy has finished at once
    EXPECT_EQ(enemy.deaths.size(), c.kills ? 1u : 0u);
    if (c.kills) {
        EXPECT_EQ(enemy.deaths.front(), c.tag);
    }
    // A bomb goes off when it touches an enemy.
    EXPECT_EQ(Count("Falling"), std::string(c.tag) == "Bomb" ? 0 : 1);

    // The total is now 6 s against a delay of 5 s, so an enemy that was spared has had time to
    // attack exactly once.
    RunSeconds(5);  // past its delay: a dead enemy never moves on to its attack
    EXPECT_EQ(enemy.attacks, c.kills ? 0 : 1);
    EXPECT_TRUE(enemy.FinishAction());
}

// The lower-case "spike" shows that tags are compared with case. The generated names, such as
// SpikeKills and spikeSpares, must be unique and free of punctuation for the test framework to
// accept them.
INSTANTIATE_TEST_SUITE_P(Tags, ContactTags,
                         ::testing::Values(TagCase{"Spike", true}, TagCase{"Bomb", true}, TagCase{"Rigid", true},
                                           TagCase{"Line", false}, TagCase{"Untagged", false}, TagCase{"spike", false}),
                         [](const auto& info) { return std::string(info.param.tag) + (info.param.kills ? "Kills" : "Spares"); });

TEST_F(Enemies, InvincibleEnemySurvivesAndLeavesATouchingBombAlone) {
    Ground(0);
    auto& enemy = Get<RecordingEnemy>(Enemy(0, 1, {}, /*invincible=*/true));
    // The bomb lands after about 0.44 s, inside the 1 s delay, so it has been touching the enemy
    // well before the attack.
    DropOn(0, "Bomb").AddComponent<VCT::Presenter::BombPresenter>();
    StartSimulation();
    ASSERT_TRUE(RunUntil([&] { return enemy.FinishAction(); }, 3));
    EXPECT_GE(SinceStart(), 1.0 - 1e-6);
    EXPECT_FALSE(enemy.IsDead());
    EXPECT_TRUE(enemy.deaths.empty());
    EXPECT_EQ(enemy.attacks, 1);
    EXPECT_EQ(Count("Falling"), 1);  // the bomb is still there
}

TEST_F(Enemies, FinishesOnlyWhenItsAttackCompletes) {
    Ground(0);
    auto& enemy = Get<RecordingEnemy>(Enemy(0, 0.5f, {}, false, /*attackSeconds=*/1.0f));
    StartSimulation();
    ASSERT_TRUE(RunUntil([&] { return enemy.attacks > 0; }, 2));
    // The wait ends on a frame boundary, so it may run up to one frame long. The finish time below
    // contains two waits, 0.5 + 1.0 s, and is allowed two frames.
    EXPECT_NEAR(SinceStart(), 0.5, FrameSeconds() + 1e-6);
    EXPECT_EQ(enemy.startMoves, 0);  // no mover: no moving state
    EXPECT_FALSE(enemy.FinishAction());
    ASSERT_TRUE(RunUntil([&] { return enemy.FinishAction(); }, 2));
    EXPECT_NEAR(SinceStart(), 1.5, 2 * FrameSeconds());
    EXPECT_EQ(enemy.attacksDone, 1);
}

TEST_F(Enemies, AnAttackThatFailsIsReportedAndTheEnemyStillFinishes) {
    Ground(0);
    auto& enemy = Get<RecordingEnemy>(Enemy(0, 0.2f, {}, false, /*attackSeconds=*/0.3f));
    // Set before the start is published, because the flow reads it once the attack's wait is over.
    enemy.attackThrows = true;
    StartSimulation();
    ASSERT_TRUE(RunUntil([&] { return enemy.FinishAction(); }, 2));
    // The failure comes after the delay and the attack's own wait, 0.2 + 0.3 s. The enemy finishes
    // then, although attacksDone stays at 0.
    EXPECT_NEAR(SinceStart(), 0.5, 2 * FrameSeconds());
    EXPECT_EQ(enemy.attacksDone, 0);
    EXPECT_TRUE(Logged("RecordingEnemy on 'Enemy': flow failed (the bow string snapped)"));
}

TEST_F(Enemies, HitWhileWalkingStopsAtTheNextFrameEndsItsMoveAndDoesNotAttack) {
    Ground(0);
    Engine::GameObject& object = Enemy(3, 0, {-3});
    auto& enemy = Get<RecordingEnemy>(object);
    StartSimulation();
    RunSeconds(0.5);
    ASSERT_EQ(enemy.startMoves, 1);
    const float x = object.GetTransform().Position().x;
    ASSERT_LT(x, 2.5f);  // on its way
    // The enemy walks left, so the box is released 0.4 ahead of it. From 1.3 it has just 0.25
    // units to fall, about 0.23 s, which lets the enemy walk under it but not past it.
    DropOn(x - 0.4f, "Rigid", 1.3f);
    ASSERT_TRUE(RunUntil([&] { return enemy.IsDead(); }, 2));
    EXPECT_TRUE(enemy.FinishAction());
    // Death finishes the enemy at once, but the walk ends when the flow next runs, so OnEndMove is
    // counted after a couple of frames.
    rt.RunFrames(2);
    EXPECT_EQ(enemy.endMoves, 1);
    EXPECT_EQ(enemy.attacks, 0);
    // No longer pushed along its route: it slides to a stop.
    RunSeconds(2);
    EXPECT_NEAR(object.GetComponent<Engine::Rigidbody2D>()->Velocity().x, 0, 0.05);
    // The route led to x -3; stopping short of -1.5 shows that the mover no longer drives the
    // body.
    EXPECT_GT(object.GetTransform().Position().x, -1.5f);
}

TEST_F(Enemies, TwoLethalContactsCallDeadTwiceAndItStaysFinished) {
    Ground(0);
    // The simulation start is never published here, so both deaths come from contacts alone,
    // without the flow running.
    auto& enemy = Get<RecordingEnemy>(Enemy(0, 5));
    Engine::GameObject& first = DropOn(0, "Spike", 1.5f);
    RunSeconds(1);
    // Removing the first box clears the enemy's head; otherwise the second could land on the box
    // and never touch the enemy.
    rt.Destroy(first);
    DropOn(0, "Rigid", 2.0f);
    RunSeconds(1.5);
    EXPECT_EQ(enemy.deaths, (std::vector<std::string>{"Spike", "Rigid"}));
    EXPECT_TRUE(enemy.FinishAction());
}

TEST_F(Enemies, ADestroyedEnemyCountsAsFinished) {
    Ground(0);
    Engine::GameObject& walker = Walker(2);
    StartSimulation();
    RunSeconds(1);
    ASSERT_FALSE(judge->AllFinished());
    rt.Destroy(walker);
    // The step carries out the queued destruction. After it the judge's reference compares equal
    // to null, and AllFinished passes over such entries.
    rt.Step();
    EXPECT_EQ(judge->enemies[0], nullptr);
    EXPECT_TRUE(judge->AllFinished());
    RunSeconds(3);  // its flow is gone with it
}

// The three ends of a walk that are not its last point; in each the enemy still attacks.
TEST_F(Enemies, BlockedWalkerEndsItsRouteWhenStuckAndAttacksFromThere) {
    Ground(0);
    // The wall stands on the ground between the enemy and its route point. Being untagged it does
    // not kill, and being static it cannot be pushed along.
    auto& wall = Box({1, 1}, {0.2f, 2});
    wall.GetComponent<Engine::Rigidbody2D>()->SetBodyType(Engine::RigidbodyType2D::Static);
    Engine::GameObject& object = Enemy(2.5f, 0, {-3});
    auto& enemy = Get<RecordingEnemy>(object);
    StartSimulation();
    ASSERT_TRUE(RunUntil([&] { return enemy.FinishAction(); }, 6));
    EXPECT_EQ(enemy.attacks, 1);
    EXPECT_EQ(enemy.endMoves, 1);
    // The wall's near face is at x 1.1 and the enemy is 0.25 wide on each side, so its centre is
    // held near 1.35.
    EXPECT_GT(object.GetTransform().Position().x, 1.2f);  // still in front of the wall
    EXPECT_FALSE(enemy.IsDead());
}

TEST_F(Enemies, EnemyThatFallsBelowTheStageEndsItsRouteAndAttacks) {
    Engine::GameObject& object = Enemy(3, 0, {-3});  // nothing beneath it
    auto& enemy = Get<RecordingEnemy>(object);
    StartSimulation();
    ASSERT_TRUE(RunUntil([&] { return enemy.FinishAction(); }, 6));
    // The walk ends once the enemy is below y -5. Falling from 0 it moves about 0.17 units per
    // frame by then, so the half-unit window allows roughly three frames.
    EXPECT_LT(object.GetTransform().Position().y, -5);
    EXPECT_GT(object.GetTransform().Position().y, -5.5f);  // ended right there
    EXPECT_EQ(enemy.endMoves, 1);
    EXPECT_EQ(enemy.attacks, 1);
}

TEST_F(Enemies, WalkerRestingOnALedgeWithItsFeetInTheAirStillFinishes) {
    // Its feet leave the ground before its body does, so it stops at the edge, airborne and still.
    Ground(0, 1.5f, 4);
    // The route point lies beyond the ledge's left edge at 1.5. The feet circle has radius 0.12
    // and leaves the ground at x 1.38, while the body, 0.25 to each side, still rests on it until
    // 1.25.
    Engine::GameObject& object = Enemy(3, 0, {-3});
    auto& enemy = Get<RecordingEnemy>(object);
    StartSimulation();
    ASSERT_TRUE(RunUntil([&] { return enemy.FinishAction(); }, 6));
    EXPECT_GT(object.GetTransform().Position().y, -0.1f);
    EXPECT_NEAR(object.GetTransform().Position().x, 1.5f, 0.4f);
    EXPECT_EQ(enemy.attacks, 1);
}

TEST_F(Enemies, SpringTriggerEndsTheWalkAtTheNextFrame) {
    Ground(0);
    auto& spring = Box({1, 0.5f}, {0.2f, 1}, "Spring");
    spring.GetComponent<Engine::Rigidbody2D>()->SetBodyType(Engine::RigidbodyType2D::Static);
    // As a trigger it cannot block the enemy, so the walk is ended by the spring contact and not
    // by getting stuck as at a wall.
    spring.GetComponent<Engine::BoxCollider2D>()->SetIsTrigger(true);
    Engine::GameObject& object = Enemy(3, 0, {-3});
    auto& enemy = Get<RecordingEnemy>(object);
    StartSimulation();
    ASSERT_TRUE(RunUntil([&] { return enemy.FinishAction(); }, 6));
    // The walk would otherwise go on to x -3. The spring spans 0.9 to 1.1, so the enemy first
    // touches it with its centre near 1.35.
    EXPECT_GT(object.GetTransform().Position().x, 0.5f);
    EXPECT_EQ(enemy.attacks, 1);
}

TEST_F(Enemies, EmptyRouteEndsAtTheFirstStep) {
    Ground(0);
    auto json = nlohmann::json::parse(R"({ "name": "Enemy", "components": [
        { "type": "Rigidbody2D", "gravityScale": 0 },
        { "type": "RecordingEnemy", "_delay": 0 },
        { "type": "FieldMoverPresenter", "_flying": true } ], "children": [ { "name": "Model" } ] })");
    // The mover has no _routePoints at all, and with gravity off nothing else moves the enemy.
    auto& enemy = Get<RecordingEnemy>(Build(json));
    StartSimulation();
    rt.RunFrames(2);  // the delay's frame, then the mover's first step (the attack takes no time)
    EXPECT_EQ(enemy.endMoves, 1);
    EXPECT_TRUE(enemy.FinishAction());
}

struct FacingCase {
    const char* name;
    std::vector<float> characters;  // x of each character, in creation order
    bool facesRight;
    float targetX;
    friend void PrintTo(const FacingCase& c, std::ostream* os) { *os << c.name; }
};

class Facing : public Enemies, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(Facing, AnEnemyWithoutARouteTurnsToTheNearestCharacter) {
    const FacingCase& c = GetParam();
    // The characters must exist before the enemy: no frame is stepped in this test, so the facing
    // seen below was settled while Build ran.
    for (float x : c.characters) {
        auto& character = rt.CreateGameObject("Character");
        character.GetTransform().SetPosition({x, 0, 0});
        character.AddComponent<VCT::Presenter::PlayerPresenter>();
    }
    Engine::GameObject& object = Enemy(1, 0);
    EXPECT_FLOAT_EQ(Get<RecordingEnemy>(object).TargetPosition().x, c.targetX);
    // The model turns about its upright axis, so looking right or left shows as a forward x near 1
    // or -1.
    const float forward = object.GetTransform().Find("Model")->Forward().x;
    if (c.facesRight)
        EXPECT_GT(forward, 0.99f);
    else
        EXPECT_LT(forward, -0.99f);
}

// The enemy stands at x 1. In NearerOnTheRight the characters are 4 and 3 units away, so the one
// at 4 is chosen; in the tie both are 3 away. Level shows that a target at the enemy's own x
// counts as being to the right.
INSTANTIATE_TEST_SUITE_P(
    Characters, Facing,
    ::testing::Values(FacingCase{"Level", {1}, true, 1}, FacingCase{"ToTheLeft", {-2}, false, -2},
                      FacingCase{"NearerOnTheRight", {-3, 4}, true, 4},
                      // Equally near: the first one met wins.
                      FacingCase{"TieGoesToTheFirst", {-2, 4}, false, -2},
                      // No character: the zero vector, which lies to the left of x = 1.
                      FacingCase{"NoCharacter", {}, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class FlyingEnemies : public Enemies {
protected:
    // The "Aim" sibling is the single route point, and the body has no gravity, so it hovers at
    // (0, 2) until the flow moves it.
    Engine::GameObject& Flyer(float targetX, float targetY, bool withMover = true) {
        auto json = nlohmann::json::parse(R"({ "name": "Stage", "children": [
          { "name": "Devil", "transform": { "position": [0, 2, 0] },
            "components": [ { "type": "Rigidbody2D", "gravityScale": 0, "mass": 40 },
                            { "type": "CircleCollider2D", "radius": 0.3 },
                            { "type": "CapsuleCollider2D", "size": [0.3, 0.8] },
                            { "type": "FieldMoverPresenter", "_flying": true, "_routePoints": [ { "$ref": "Aim" } ] },
                            { "type": "FlyingEnemyPresenter", "_fieldMover": { "$ref": "Devil" } } ],
            "children": [ { "name": "Model" } ] },
          { "name": "Aim" } ] })");
        // These indexes follow the order in the JSON above: child 1 is "Aim" and component 4 is
        // the FlyingEnemyPresenter. Erasing _fieldMover leaves the mover component on the object
        // but unlinked from the presenter.
        json["children"][1]["transform"]["position"] = {targetX, targetY, 0};
        if (!withMover) json["children"][0]["components"][4].erase("_fieldMover");
        return Build(json).GetTransform().Find("Devil")->GetGameObject();
    }
};

TEST_F(FlyingEnemies, FliesItsRouteThenLandsItsDragAndFinishes) {
    Engine::GameObject& devil = Flyer(-2, 3);
    auto& flyer = Get<FlyingEnemyPresenter>(devil);
    ASSERT_EQ(judge->enemies.size(), 1u);
    StartSimulation();
    ASSERT_TRUE(RunUntil([&] { return flyer.FinishAction(); }, 5));
    EXPECT_LT(Engine::Vector2::Distance(devil.GetTransform().Position().XY(), {-2, 3}), 0.3f);
    // The drag is set as part of finishing, so it also shows that the flow ran through to its end.
    EXPECT_FLOAT_EQ(Get<Engine::Rigidbody2D>(devil).Drag(), 0.99f);
}

TEST_F(FlyingEnemies, HitFlyingEnemyDropsAndFinishesAtTheNextFrame) {
    // The wall covers y 0.5 to 3.5 at x -1.5, and the flight runs level at y 2 toward x -8, so it
    // is hit long before the route could end.
    auto& wall = Box({-1.5f, 2}, {0.2f, 3}, "Rigid");  // across its flight
    wall.GetComponent<Engine::Rigidbody2D>()->SetBodyType(Engine::RigidbodyType2D::Static);
    Engine::GameObject& devil = Flyer(-8, 2);
    auto& flyer = Get<FlyingEnemyPresenter>(devil);
    auto& body = Get<Engine::Rigidbody2D>(devil);
    StartSimulation();
    // Gravity starts at 0 in the JSON, so its change to 1 marks the hit. The colliders go off with
    // it, which is what lets the body drop past the wall.
    ASSERT_TRUE(RunUntil([&] { return body.GravityScale() == 1; }, 3));
    EXPECT_FALSE(Get<Engine::CircleCollider2D>(devil).Enabled());
    EXPECT_FALSE(Get<Engine::CapsuleCollider2D>(devil).Enabled());
    const float hitAt = devil.GetTransform().Position().y;
    // The route's next step comes in this frame's task pass (contacts come first) or the next one.
    if (!flyer.FinishAction()) rt.Step();
    EXPECT_TRUE(flyer.FinishAction());
    EXPECT_FLOAT_EQ(body.Drag(), 0.99f);
    RunSeconds(1);
    EXPECT_LT(devil.GetTransform().Position().y, hitAt - 1);  // it falls, through the wall
}

TEST_F(FlyingEnemies, WithoutAMoverItIgnoresContactsAndStillFinishes) {
    Engine::GameObject& devil = Flyer(-2, 3, /*withMover=*/false);
    auto& flyer = Get<FlyingEnemyPresenter>(devil);
    EXPECT_TRUE(Logged("FlyingEnemyPresenter on 'Devil': _fieldMover is not set"));
    // A lethal tag, dropped 0.95 units onto the capsule's top at y 2.4, arrives in about 0.44 s,
    // within the second that is run below.
    DropOn(0, "Rigid", 3.5f);
    StartSimulation();
    RunSeconds(1);
    EXPECT_TRUE(flyer.FinishAction());
    // Gravity still at 0 and the collider still on show that the contact did not trigger the drop,
    // though the enemy finished all the same.
    EXPECT_FLOAT_EQ(Get<Engine::Rigidbody2D>(devil).GravityScale(), 0);
    EXPECT_TRUE(Get<Engine::CircleCollider2D>(devil).Enabled());
}

TEST_F(Enemies, HumanoidAnimationFiresItsTriggersAndAimsTheRightHand) {
    Engine::GameObject& model = Build(R"({ "name": "Model", "components": [
      { "type": "Animator", "ikPass": true,
        "parameters": [ { "name": "Run" }, { "name": "Idle" }, { "name": "Throw" }, { "name": "Death" },
                        { "name": "HoldSword" }, { "name": "Kick" }, { "name": "Attack" }, { "name": "Punch" } ],
        "states": [ { "name": "Idle" } ] },
      { "type": "HumanoidEnemyAnimationPresenter", "_animator": { "$ref": "" } } ] })");
    auto& animator = Get<Engine::Animator>(model);
    auto& animation = Get<VCT::Presenter::HumanoidEnemyAnimationPresenter>(model);
    animation.HoldSword();
    animation.Dead();
    // No frame is stepped, so the animator has had no chance to consume a trigger. Checking the
    // other six shows that each call set just its own; Dead sets the one named "Death".
    for (const char* name : {"Run", "Idle", "Throw", "Kick", "Attack", "Punch"}) EXPECT_FALSE(animator.IsTriggerSet(name)) << name;
    EXPECT_TRUE(animator.IsTriggerSet("HoldSword"));
    EXPECT_TRUE(animator.IsTriggerSet("Death"));

    const auto hand = Engine::AvatarIKGoal::RightHand;
    // The callback is invoked by hand, so the test does not depend on the runtime's animation
    // pass. The weight stays 0 until AimPlayer has given a target; then the right hand gets full
    // weight at that point.
    animation.OnAnimatorIK(0);
    EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(hand), 0);  // not aiming yet
    animation.AimPlayer({2, 1, 0});
    animation.OnAnimatorIK(0);
    EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(hand), 1);
    EXPECT_EQ(animator.GetIKPosition(hand), Engine::Vector3(2, 1, 0));
    EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(Engine::AvatarIKGoal::LeftHand), 0);
}

TEST_F(Enemies, HumanoidAnimationWithoutAnAnimatorDoesNothing) {
    auto& animation = Get<VCT::Presenter::HumanoidEnemyAnimationPresenter>(
        Build(R"({ "name": "Model", "components": [ { "type": "HumanoidEnemyAnimationPresenter" } ] })"));
    animation.Run();
    animation.Punch();
    animation.AimPlayer({1, 1, 0});
    animation.OnAnimatorIK(0);
    // Aiming is remembered by the presenter itself, so it reads true even with no animator to
    // apply it to.
    EXPECT_TRUE(animation.AimingPlayer());
}

}  // namespace
}  // namespace HazardTest
