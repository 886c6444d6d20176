// The twenty-nine enemy kinds, each loaded from its own template under Prefabs/Enemies and played in
// the physics world: what its animator is told at the start and end of its walk and at its attack,
// when its attack lets go (projectile, attack object, nothing), and what each lethal tag does to it,
// once and twice.
//
// The runtime has no AnimationSystem here, so the triggers a kind fires stay set for the test to read;
// each template's state machine is checked by stepping its animator by hand.
#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/RendererComponent.h"
#include "gameplay/character/CharacterRagdollPresenter.h"
#include "gameplay/character/RegisterCharacterComponents.h"
#include "gameplay/emitter/BombPresenter.h"
#include "gameplay/enemy/EnemyPresenterBase.h"
#include "gameplay/enemy/FieldMoverPresenter.h"
#include "gameplay/enemy/kinds/ObjectEnemyPresenters.h"
#include "gameplay/enemy/kinds/RegisterEnemyKinds.h"
#include "gameplay/enemy/kinds/StrikerPresenters.h"
#include "gameplay/enemy/kinds/WalkerPresenters.h"
#include "gameplay/player/PlayerPresenter.h"
#include "tests/gameplay/emitter/HazardTestSupport.h"

namespace HazardTest {
namespace {

using VCT::Presenter::EnemyPresenterBase;
using VCT::Presenter::FieldMoverPresenter;

// One animator parameter as a kind leaves it.
struct Param {
    // The last two ask whether the animator component itself is enabled, and need neither a name
    // nor a value.
    enum Kind { Trigger, BoolOn, BoolOff, FloatIs, AnimatorOn, AnimatorOff } kind;
    const char* name = "";
    // Read for FloatIs only.
    float value = 0;
    // The state the template's animator reaches from its default state when the parameter is set so.
    const char* reaches = nullptr;
};
// With no state given, the state machine test skips the parameter and only the walk and death
// tests look at it.
Param Trig(const char* name, const char* reaches = nullptr) { return {Param::Trigger, name, 0, reaches}; }
Param Bool(const char* name, bool on, const char* reaches = nullptr) { return {on ? Param::BoolOn : Param::BoolOff, name, 0, reaches}; }
Param Float(const char* name, float value, const char* reaches = nullptr) { return {Param::FloatIs, name, value, reaches}; }
Param AnimatorOn() { return {Param::AnimatorOn}; }
Param AnimatorOff() { return {Param::AnimatorOff}; }

// What lets go at the attack, and when after the attack started.
struct Release {
    // Nothing means that the kind has finished as soon as its walk ends. Projectile must become
    // active with a body that physics moves, and leave its parent. AttackObject must become active
    // at the given reach. SwitchedInPlace must only become active, and its position is not
    // checked.
    enum Kind { Nothing, Projectile, AttackObject, SwitchedInPlace } kind = Nothing;
    const char* path = "";  // below the enemy's root
    // Counted from the frame after the mover reached its last point, and allowed to be off by one
    // frame plus a millisecond.
    int milliseconds = 0;
    float reach = 0;  // attack objects: along the model's forward axis
};

// How a kind dies. Blood counts are for a "Spike" or "Rigid" hit unless bleedsOnBombs.
struct Death {
    // EveryHit expects one effect for each box that strikes, FirstHit a single one however many
    // follow.
    enum Blood { NoBlood, EveryHit, FirstHit } blood = NoBlood;
    // When false, a "Bomb" hit must leave no blood, whatever the blood kind says.
    bool bleedsOnBombs = false;
    bool charsOnBombs = true;
    // Overrides charsOnBombs: the charred material is then expected after "Spike" and "Rigid" as
    // well.
    bool charsOnEveryTag = false;
    // Compared with what the model's ragdoll component reports. A model without that component
    // must have false here.
    bool ragdoll = false;
    std::vector<Param> params;  // after the first lethal hit
    // When false, the second hit must leave the triggers unset. Bools and the animator's enabled
    // flag are checked after the first hit only.
    bool paramsEveryHit = false;  // triggers: fired again by the second hit
};

// One row feeds both suites: the walk and attack checks, and the deaths by each tag. The
// parameters in moveEnd and attack are checked on the same frame, the one after the route's end.
struct KindCase {
    const char* name;  // template and kind
    std::vector<Param> moveStart, moveEnd, attack;
    Release release;
    Death death;
    // GoogleTest finds this by argument lookup and prints the name; without it a failing case
    // would be shown as raw bytes.
    friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }
};

// The fields are given by position: blood on every hit, none from bombs, charred by bombs only,
// ragdoll applied, no parameters. It must stay above Kinds, which copies it: objects at namespace
// scope in one file are initialised in the order they appear.
const Death Ragdoll{Death::EveryHit, false, true, false, true, {}};

// Fields go by position: name, move start, move end, attack, release, death. The Archer row, for
// instance, expects "Run" at the start, "Idle" at the end, no attack trigger, and the arrow loose
// 1000 ms later. An empty release asks the kind to be finished right after its walk, as for the
// devil, whose "Attack" trigger therefore stands under move end.
const std::vector<KindCase> Kinds = {
    // Shooters and throwers.
    {"Archer", {Trig("Run", "run")}, {Trig("Idle")}, {}, {Release::Projectile, "Model/Art/Arrow", 1000}, Ragdoll},
    {"GunEnemy", {Trig("Run", "run")}, {Trig("Idle")}, {}, {Release::Projectile, "Model/Art/Bullet", 1000}, Ragdoll},
    {"BoomerangAgent", {Trig("Run", "run")}, {Trig("Idle")}, {Trig("Throw", "throw")},
     {Release::Projectile, "Model/Art/Boomerang", 1000}, Ragdoll},
    {"Ninja", {Trig("Run", "run")}, {}, {Trig("Throw", "throw")}, {Release::Projectile, "Model/Art/Shuriken", 800}, Ragdoll},
    // Strikers.
    {"SwordEnemy", {Trig("Run", "run")}, {Trig("Idle")}, {Trig("HoldSword", "holdSword")},
     {Release::AttackObject, "Attack", 2250, 0.6f}, Ragdoll},
    {"Boxer", {Trig("Run", "run")}, {Trig("Idle")}, {Trig("Punch", "punch")}, {Release::AttackObject, "Attack", 500, 0.0f}, Ragdoll},
    {"ChunLi", {Trig("Run", "run")}, {Trig("Idle")}, {Trig("Kick", "kick")}, {Release::AttackObject, "Attack", 700, 0.0f}, Ragdoll},
    {"Cavalry", {Trig("Run", "run")}, {Trig("Idle")}, {Trig("Attack", "attack")}, {Release::AttackObject, "Attack", 800, 0.2f}, Ragdoll},
    {"Infantry", {Trig("Run", "run")}, {Trig("Idle")}, {Trig("Attack", "attack")}, {Release::AttackObject, "Attack", 500, 0.2f}, Ragdoll},
    {"Murder", {Trig("Run", "run")}, {Trig("Idle")}, {Trig("Throw", "stab")}, {Release::AttackObject, "Attack", 1000, 0.2f}, Ragdoll},
    {"Lion", {Trig("Run", "run")}, {Trig("Idle")}, {Trig("Attack", "attack")}, {Release::AttackObject, "Attack", 1000, 0.2f},
     {Death::FirstHit, true, true, false, false, {Trig("Death", "death")}}},
    // The zombie shambles on "MoveSpeed", which its route's end leaves at 1 and its strike sets back to 0.
    {"Zombie", {Float("MoveSpeed", 1, "walk")}, {Float("MoveSpeed", 1)}, {Trig("Attack", "attack")},
     {Release::AttackObject, "Attack", 300, 0.2f}, Ragdoll},
    {"Skeleton", {Trig("Run", "run")}, {}, {Trig("Attack", "attack")}, {Release::SwitchedInPlace, "Model/AttackCollision", 500},
     {Death::EveryHit, false, true, false, false, {Trig("Dead", "dead")}, true}},
    // Walkers without an attack.
    {"AttackEnemy", {Trig("Run", "run")}, {Trig("Idle")}, {}, {}, Ragdoll},
    {"Chiteijin", {Trig("Run", "run")}, {Trig("Idle")}, {}, {}, Ragdoll},
    {"Wolf", {Trig("Run", "run")}, {Trig("Idle")}, {}, {}, {Death::EveryHit, true, true, false, false, {Trig("Death", "death")}, true}},
    {"Cerberus", {Trig("Run", "run")}, {Trig("Idle")}, {}, {}, {Death::EveryHit, true, true, false, false, {Trig("Death", "death")}, true}},
    {"Fossil", {Trig("Run", "run")}, {Trig("Idle")}, {}, {}, {Death::NoBlood, false, false, false, false, {Trig("Dead", "dead")}}},
    {"Horse", {Bool("isRunning", true, "run")}, {Bool("isRunning", false)}, {}, {},
     {Death::FirstHit, false, true, false, false, {Bool("isDead", true, "death")}}},
    {"Deer", {Float("Speed_f", 1, "run")}, {Float("Speed_f", 0)}, {}, {},
     {Death::FirstHit, false, true, false, false, {Bool("isDead", true, "death")}}},
    {"Kangaroo", {Trig("Run", "run")}, {Trig("Idle")}, {}, {}, {Death::FirstHit, false, true, false, false, {Trig("Death", "death")}}},
    {"Koala", {Trig("Run", "run")}, {Trig("Idle")}, {}, {}, {Death::FirstHit, false, true, false, false, {Trig("Death", "death")}}},
    {"Crab", {}, {}, {}, {}, {Death::FirstHit, false, true, false, false, {AnimatorOff()}}},
    {"Mole", {}, {}, {}, {}, {Death::FirstHit, false, true, false, false, {AnimatorOff()}}},
    {"Crocodile", {Bool("isWalking", true, "walk")}, {Bool("isWalking", false)}, {}, {},
     {Death::EveryHit, false, true, false, false, {AnimatorOff()}}},
    {"Scorpion", {AnimatorOn()}, {AnimatorOn()}, {}, {}, {Death::EveryHit, false, true, false, false, {AnimatorOff()}}},
    // Things.
    {"Car", {}, {}, {}, {}, {Death::NoBlood, false, true, true, false, {}}},
    {"Coffin", {}, {}, {}, {}, {Death::NoBlood, false, false, false, false, {}}},
    {"Devil", {Trig("Move", "move")}, {Trig("Attack", "attack")}, {}, {}, {Death::NoBlood, false, false, false, false, {AnimatorOff()}}},
};

// Adds 3D physics and the enemy components to the hazard world, and gives the helpers that build a
// kind and read its animator, material and blood.
class EnemyKinds : public HazardFixture {
protected:
    EnemyKinds() {
        rt.AddSystem(std::make_unique<Engine::Physics3D>(rt));
        // The component types must be registered before Kind builds a template that names them.
        Gameplay::RegisterCharacterComponents(registry);
        Gameplay::RegisterEnemyKinds(registry);
        // Charred compares pointers with this one, so it relies on a template's charred material
        // being the very object that this path loads.
        charred = resources.Load<Engine::Material>("Materials/Charred");
    }

    // The kind from its template, standing on the ground at x, a character at characterX, and, when
    // `walk` is set, a route of one point `walk` units toward the character (the devil flies its own).
    Engine::GameObject& Kind(const std::string& name, float x, float characterX, std::optional<float> walk) {
        // The character is there before the enemy is built, so the enemy can find it from its
        // first moment.
        auto& character = rt.CreateGameObject("Character");
        character.GetTransform().SetPosition({characterX, 0, 0});
        character.AddComponent<VCT::Presenter::PlayerPresenter>();
        // The devil starts in the air. The death test later takes a height below 3 as proof that
        // it dropped from 3.5.
        const float y = name == "Devil" ? 3.5f : 0.0f;
        nlohmann::json enemy = {{"name", "Enemy"}, {"template", {{"$asset", "Prefabs/Enemies/" + name}}},
                                {"transform", {{"position", {x, y, 0}}}}};
        nlohmann::json stageJson = {{"name", "Stage"}, {"children", {enemy}}};
        if (walk && name != "Devil") {
            // With the enemy at 1, the character at -2 and a walk of 1, this is -1 and the route
            // point lies at x 0.
            const float toward = characterX < x ? -*walk : *walk;
            // The brace depth matters: the outer pair makes an array of components, the next one
            // an object. One level less would give nlohmann::json a different shape.
            stageJson["children"][0]["components"] = {{{"type", "FieldMoverPresenter"}, {"_routePoints", {{{"$ref", "Route/P0"}}}}}};
            // The route is a sibling of the enemy and does not move with it. Its names must match
            // the "Route/P0" reference above.
            stageJson["children"].push_back({{"name", "Route"}, {"children", {{{"name", "P0"}, {"transform", {{"position", {x + toward, 0, 0}}}}}}}});
        }
        // Build answers the stage object, so the enemy is fetched from among its children.
        return Build(stageJson).GetTransform().Find("Enemy")->GetGameObject();
    }

    // Null when there is no model or no animator on it. The rows for things without an animator
    // list no parameters, so nothing asks for it there.
    static Engine::Animator* AnimatorOf(Engine::GameObject& enemy) {
        Engine::Transform* model = enemy.GetTransform().Find("Model");
        return model ? model->GetGameObject().GetComponent<Engine::Animator>() : nullptr;
    }

    // True when the kind has left the parameter so (triggers: fired since the last Clear).
    static bool Holds(const Engine::Animator* animator, const Param& p) {
        // A missing animator holds nothing, so a row that expects a parameter fails with a message
        // and does not crash.
        if (!animator) return false;
        switch (p.kind) {
            case Param::Trigger: return animator->IsTriggerSet(p.name);
            case Param::BoolOn: return animator->GetBool(p.name);
            case Param::BoolOff: return !animator->GetBool(p.name);
            // IsTriggerSet and the other getters answer exactly; a float is compared within a
            // millionth.
            case Param::FloatIs: return std::fabs(animator->GetFloat(p.name) - p.value) < 1e-6f;
            case Param::AnimatorOn: return animator->Enabled();
            case Param::AnimatorOff: return !animator->Enabled();
        }
        return false;
    }
    static void ExpectAll(const Engine::Animator* animator, const std::vector<Param>& params, const char* when) {
        // An empty list checks nothing, so such a row makes no claim that the animator was left
        // alone.
        for (const Param& p : params) EXPECT_TRUE(Holds(animator, p)) << when << ": " << p.name;
    }
    // Unsets every trigger, so that the next check sees only what is fired from now on.
    static void ClearTriggers(Engine::Animator* animator, const KindCase& c) {
        if (!animator) return;
        // Only the triggers named in the row are unset. Bools and floats keep their value, so
        // "isRunning" must really go from true to false between the start and the end of the
        // horse's walk.
        for (const auto* list : {&c.moveStart, &c.moveEnd, &c.attack, &c.death.params})
            for (const Param& p : *list)
                if (p.kind == Param::Trigger) animator->ResetTrigger(p.name);
    }

    bool Charred(Engine::GameObject& enemy) {
        // One charred renderer is enough for true, so an expected false means that none of them
        // carries the material. Renderers named "eye" are left out. The model itself must exist.
        for (auto* renderer : enemy.GetTransform().Find("Model")->GetGameObject().GetComponentsInChildren<Engine::RendererComponent>())
            if (renderer->GetGameObject().Name() != "eye" && renderer->SharedMaterial() == charred) return true;
        return false;
    }
    int Blood(Engine::GameObject& enemy) {
        // A missing "Effects" node counts as no blood.
        Engine::Transform* effects = enemy.GetTransform().Find("Effects");
        return effects ? effects->ChildCount() : 0;
    }

    std::shared_ptr<Engine::Material> charred;
};

// Beyond the end of the walk: an enemy that starts at 1 and walks one unit stops at 0, two units
// away, and so faces along -x.
constexpr float CharacterX = -2;

// Runs its tests once for each row of Kinds.
class EachKind : public EnemyKinds, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EachKind, ItsTemplateBuildsCleanlyAndItsStateMachineAnswersWhatTheKindFires) {
    const KindCase& c = GetParam();
    Ground(0);
    Engine::GameObject& enemy = Kind(c.name, 1, -2, std::nullopt);
    // Any warning or error while building fails the test, except the two that this world brings
    // about itself: those naming the animation system, and those about the bare character's player
    // component.
    for (const Engine::LogLine& line : rt.GetLog().Lines())
        if (line.level != Engine::LogLevel::Info && line.text.find("AnimationSystem") == std::string::npos &&
            line.text.find("PlayerPresenter on 'Character'") == std::string::npos)
            ADD_FAILURE() << line.text;
    EXPECT_EQ(enemy.GetTransform().GetChild(0)->GetGameObject().Name(), "Model") << "the model is the first child";
    EXPECT_NE(enemy.GetComponent<Engine::Rigidbody2D>(), nullptr);
    Engine::Animator* animator = AnimatorOf(enemy);
    for (const auto* list : {&c.moveStart, &c.moveEnd, &c.attack, &c.death.params})
        for (const Param& p : *list) {
            if (!p.reaches) continue;
            ASSERT_NE(animator, nullptr);
            // Remembered so that each parameter is tried from the same state, not from where the
            // previous one led.
            auto fresh = animator->GetCurrentStateName();
            animator->Play(animator->GetCurrentStateName());  // its state machine from where it stands
            switch (p.kind) {
                case Param::Trigger: animator->SetTrigger(p.name); break;
                case Param::BoolOn: animator->SetBool(p.name, true); break;
                case Param::FloatIs: animator->SetFloat(p.name, p.value); break;
                default: break;
            }
            // A single frame's step must be enough to reach the new state.
            animator->Evaluate(1.0f / 60);
            EXPECT_EQ(animator->GetCurrentStateName(), p.reaches) << p.name << " from " << fresh;
            animator->Play(fresh);
            // Bools and floats stay as set, and could otherwise lead the next parameter's check
            // away from the default state.
            if (p.kind == Param::BoolOn) animator->SetBool(p.name, false);
            if (p.kind == Param::FloatIs) animator->SetFloat(p.name, 0);
        }
    // It registered with the judge and waits for the first stroke.
    EXPECT_EQ(judge->enemies.size(), 1u);
    // Nothing has started the simulation yet, so the hazard must still be open.
    EXPECT_FALSE(Get<VCT::Presenter::IEnemy>(enemy).FinishAction());
}

// Plays one whole run: start, walk, route's end, attack, release, finish. Times are taken from the
// runtime's manual clock.
TEST_P(EachKind, ItsWalkDrivesItsAnimatorAndItsAttackLetsGoOnTime) {
    const KindCase& c = GetParam();
    Ground(0);
    Engine::GameObject& enemy = Kind(c.name, 1, CharacterX, 1.0f);
    Engine::Animator* animator = AnimatorOf(enemy);
    // Drops whatever was fired while the template was built, so that the check after the start
    // sees new triggers only.
    ClearTriggers(animator, c);
    StartSimulation();
    rt.RunFrames(1);
    ExpectAll(animator, c.moveStart, "move start");
    // Cleared again, so that a trigger found at the route's end was fired there and not at the
    // start.
    ClearTriggers(animator, c);

    // The route's end: the mover has reached its last point and stops on its next step.
    auto* mover = enemy.GetComponent<FieldMoverPresenter>();
    ASSERT_NE(mover, nullptr);
    // TargetIndex counts from zero and moves past the last point when that is reached, so a route
    // of one point is done at 1.
    const int points = std::string(c.name) == "Devil" ? 2 : 1;  // the devil dives on its own route
    ASSERT_TRUE(RunUntil([&] { return mover->TargetIndex() >= points; }, 6)) << "never reached its route's end";
    rt.RunFrames(1);
    // The release delay is measured from this frame, on which the attack triggers must already be
    // set.
    const double attackStart = Now();
    ExpectAll(animator, c.moveEnd, "move end");
    ExpectAll(animator, c.attack, "attack");

    auto& hazard = Get<VCT::Presenter::IEnemy>(enemy);
    // These kinds have no release to wait for, so the rest of the test does not apply to them.
    if (c.release.kind == Release::Nothing) {
        EXPECT_TRUE(hazard.FinishAction()) << "nothing to do after its walk";
        return;
    }
    EXPECT_FALSE(hazard.FinishAction());
    // Looked up while it still hangs below the enemy. A projectile loses its parent on release and
    // could not be found by this path afterwards.
    Engine::Transform* released = enemy.GetTransform().Find(c.release.path);
    ASSERT_NE(released, nullptr) << c.release.path;
    Engine::GameObject& object = released->GetGameObject();
    Engine::Ref<Engine::GameObject> keep(&object);
    // A projectile may be visible in the hand before it flies, so being active is not enough: its
    // body must also have stopped being kinematic. For the others, being switched on is the
    // attack.
    auto letGo = [&] {
        if (c.release.kind == Release::Projectile) {
            auto* body = object.GetComponent<Engine::Rigidbody2D>();
            return object.ActiveInHierarchy() && body && !body->IsKinematic();
        }
        return object.ActiveSelf();
    };
    // It must still be held here, so that the wait below measures a real change.
    EXPECT_FALSE(letGo());
    ASSERT_TRUE(RunUntil(letGo, 4));
    // On the 1/60 s clock the tolerance is about 17.7 ms: an arrow due at 1000 ms may leave
    // between roughly 982 and 1018.
    EXPECT_NEAR((Now() - attackStart) * 1000, c.release.milliseconds, 1000 * FrameSeconds() + 1);

    const Engine::Vector3 forward = enemy.GetTransform().Find("Model")->Forward();
    EXPECT_LT(forward.x, -0.99f) << "faces the way it walked, toward the character";
    if (c.release.kind == Release::Projectile) {
        EXPECT_EQ(released->Parent(), nullptr) << "a released projectile belongs to the stage";
        // The sign tells on which side the character stands. Multiplied by the velocity it gives a
        // positive number only when the projectile flies that way.
        const float toCharacter = CharacterX - released->Position().x;
        rt.RunFrames(3);
        EXPECT_GT(object.GetComponent<Engine::Rigidbody2D>()->Velocity().x * toCharacter, 0.0f) << "flies at the character";
    } else if (c.release.kind == Release::AttackObject) {
        // Taken from the enemy's root. With forward at -1, a reach of 0.6 must put the sword's
        // attack object at about -0.6, and a reach of 0 right at the root.
        const Engine::Vector3 at = released->Position() - enemy.GetTransform().Position();
        EXPECT_NEAR(at.x, forward.x * c.release.reach, 0.05f);
    }
    // The attack must also come to an end: the hazard has one second after the release to report
    // itself finished.
    ASSERT_TRUE(RunUntil([&] { return hazard.FinishAction(); }, 1));
}

// The kind's name becomes the test's name, so names in Kinds must be unique and contain only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Templates, EachKind, ::testing::ValuesIn(Kinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// One kind, the tag of the falling box, and how many boxes fall one after the other.
struct DeathCase {
    KindCase kind;
    const char* tag;
    int hits;
    friend void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.kind.name << " " << c.tag << " x" << c.hits; }
};

class Deaths : public EnemyKinds, public ::testing::WithParamInterface<DeathCase> {
protected:
    // A box tagged `tag` dropped onto the enemy; a bomb carries its bomb component.
    Engine::GameObject& DropOn(Engine::GameObject& enemy, const char* tag) {
        const Engine::Vector3 at = enemy.GetTransform().Position();
        // Placed above where the enemy is now, so the second box also falls on one that the first
        // hit has moved.
        auto& box = Box({at.x, at.y + 2.5f}, {0.3f, 0.3f}, tag);
        box.SetName("Falling");
        if (std::string(tag) == "Bomb") box.AddComponent<VCT::Presenter::BombPresenter>();
        return box;
    }
};

// Drops the boxes one at a time, checking the animator after each, then compares the blood,
// charring, ragdoll and the parts special to a kind with the row.
TEST_P(Deaths, EachLethalTagKillsItOnceAndAgain) {
    const DeathCase& d = GetParam();
    const KindCase& c = d.kind;
    const Death& death = c.death;
    const std::string tag = d.tag;
    const bool devil = std::string(c.name) == "Devil";
    Ground(0);
    // No route is given and the simulation is not started, so the enemy stays at x 0 under the
    // falling boxes. The devil is the exception, and has its start inside the loop.
    Engine::GameObject& enemy = Kind(c.name, 0, -3, std::nullopt);
    Engine::Animator* animator = AnimatorOf(enemy);
    ClearTriggers(animator, c);
    auto& hazard = Get<VCT::Presenter::IEnemy>(enemy);

    for (int hit = 1; hit <= d.hits; ++hit) {
        // The reference reads as empty once the box has been destroyed, which the clean-up at the
        // end of the loop depends on.
        Engine::Ref<Engine::GameObject> box(&DropOn(enemy, d.tag));
        // Time for the box to fall and strike, and for the enemy to react.
        RunSeconds(1.2);
        // The devil finishes once its flight, cut short, ends: at the first frame of the simulation.
        if (devil && hit == 1) {
            EXPECT_FALSE(hazard.FinishAction());
            StartSimulation();
            rt.RunFrames(2);
        }
        EXPECT_TRUE(hazard.FinishAction()) << "hit " << hit << ": a dead enemy has finished";
        if (hit == 1) {
            for (const Param& p : death.params) EXPECT_TRUE(Holds(animator, p)) << "first hit: " << p.name;
            // Unset, so that a trigger seen after the second box can only come from that box.
            ClearTriggers(animator, c);
        } else {
            for (const Param& p : death.params)
                if (p.kind == Param::Trigger) {
                    // The wolf's "Death" must be fired again by the second hit, the lion's must
                    // not.
                    EXPECT_EQ(Holds(animator, p), death.paramsEveryHit) << "second hit: " << p.name;
                }
        }
        // A box left lying on the enemy could touch it again or catch the next one. The frame that
        // follows lets the destruction take effect.
        if (box) rt.Destroy(*box);
        rt.RunFrames(1);
    }
    if (!devil) {
        EXPECT_TRUE(Get<EnemyPresenterBase>(enemy).IsDead());
    }

    // The devil's colliders are off after its first hit: a second box falls past it.
    const int contacts = devil ? 1 : d.hits;
    const bool bleeds = tag != "Bomb" || death.bleedsOnBombs;
    // Two spikes on an archer give 2, two bombs give 0 as it does not bleed on bombs. A wolf
    // bombed twice gives 2, and a lion gives 1 either way.
    const int blood = !bleeds ? 0 : death.blood == Death::EveryHit ? contacts : death.blood == Death::FirstHit ? 1 : 0;
    EXPECT_EQ(Blood(enemy), blood);
    // An equality, so it also fails when a kind is charred that should not be: the fossil stays
    // uncharred even under a bomb.
    EXPECT_EQ(Charred(enemy), death.charsOnEveryTag || (death.charsOnBombs && tag == "Bomb"));
    if (auto* ragdoll = enemy.GetTransform().Find("Model")->GetGameObject().GetComponent<VCT::Presenter::CharacterRagdollPresenter>())
        EXPECT_EQ(ragdoll->Applied(), death.ragdoll);
    else
        EXPECT_FALSE(death.ragdoll);

    // From here on come the parts that only one kind has, picked by its name.
    const std::string name = c.name;
    auto* body = enemy.GetComponent<Engine::Rigidbody2D>();
    if (name == "Fossil") {
        // The fossil no longer moves, and its circle collider gives way to the box.
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_FALSE(enemy.GetComponent<Engine::CircleCollider2D>()->Enabled());
        EXPECT_TRUE(enemy.GetComponent<Engine::BoxCollider2D>()->Enabled()) << "its heap of bones";
    } else if (name == "Coffin") {
        // Its death takes off every constraint on the body, and its turning has stopped.
        EXPECT_EQ(body->Constraints(), Engine::RigidbodyConstraints2D::None);
        EXPECT_FALSE(Get<VCT::Presenter::CoffinPresenter>(enemy).Rotating());
    } else if (name == "Car") {
        int explosions = 0;
        // Each match adds one. Only direct children of the car are counted, so an explosion must
        // still hang there when the test looks.
        for (Engine::Transform* child : enemy.GetTransform().Children()) explosions += child->GetGameObject().Name() == "BombExplosion";
        // Two spikes must give two explosions; "Rigid" and "Bomb" boxes give none.
        EXPECT_EQ(explosions, tag == "Spike" ? d.hits : 0);
    } else if (name == "Cerberus") {
        const Engine::Quaternion fallen = Engine::Quaternion::Euler(VCT::Presenter::CerberusPresenter::FallenEuler);
        // The absolute value is needed because a quaternion and its negative are the same
        // rotation. Above 0.999 means within about five degrees of the fallen pose.
        EXPECT_GT(std::fabs(Engine::Quaternion::Dot(enemy.GetTransform().GetChild(0)->LocalRotation(), fallen)), 0.999f);
        EXPECT_NEAR(enemy.GetTransform().GetChild(0)->LocalPosition().y, VCT::Presenter::CerberusPresenter::FallenHeight, 1e-4);
    } else if (devil) {
        // Gravity now acts on it in full, and with its circle collider off it falls.
        EXPECT_FLOAT_EQ(body->GravityScale(), 1.0f);
        EXPECT_FALSE(enemy.GetComponent<Engine::CircleCollider2D>()->Enabled());
        EXPECT_LT(enemy.GetTransform().Position().y, 3.0f) << "it drops";
    }
}

// Every kind with every tag, hit once and twice: 29 * 3 * 2 = 174 cases. A row added to Kinds is
// covered here without further work.
std::vector<DeathCase> DeathCases() {
    std::vector<DeathCase> cases;
    for (const KindCase& kind : Kinds)
        for (const char* tag : {"Spike", "Rigid", "Bomb"})
            for (int hits : {1, 2}) cases.push_back({kind, tag, hits});
    return cases;
}

// Gives names such as ArcherSpikeOnce, unique because kind, tag and number of hits together tell
// the cases apart.
INSTANTIATE_TEST_SUITE_P(Tags, Deaths, ::testing::ValuesIn(DeathCases()), [](const ::testing::TestParamInfo<DeathCase>& info) {
    return std::string(info.param.kind.name) + info.param.tag + (info.param.hits == 1 ? "Once" : "Twice");
});

// A kind whose scene fields were left empty (a template still being authored) must not take the game
// down: every missing part is skipped, and the kind still finishes and dies.
class BareKind : public EnemyKinds, public ::testing::WithParamInterface<const char*> {};

// Builds the enemy by hand from a body, a collider, the kind, a mover without route points and an
// empty model. It then runs the kind's flow to its end and hits it twice.
TEST_P(BareKind, WithoutItsSceneFieldsItStillFinishesAndDies) {
    const std::string type = GetParam();
    Ground(0);
    auto& character = rt.CreateGameObject("Character");
    character.GetTransform().SetPosition({-2, 0, 0});
    character.AddComponent<VCT::Presenter::PlayerPresenter>();
    const bool flying = type == "DevilPresenter";
    nlohmann::json components = {{{"type", "Rigidbody2D"}, {"mass", 40}, {"constraints", "FreezeRotation"}},
                                 {{"type", "BoxCollider2D"}, {"size", {0.5, 0.9}}, {"offset", {0, 0.45}}},
                                 {{"type", type}}};
    // Index 2 is the kind's own entry, so the order of the list above must be kept.
    if (flying) components[2]["_fieldMover"] = {{"$ref", ""}};
    // Added after the kind, so that the index used above does not shift.
    components.push_back({{"type", "FieldMoverPresenter"}, {"_flying", flying}});
    Engine::GameObject& enemy = Build(nlohmann::json{{"name", "Bare"}, {"transform", {{"position", {1, flying ? 1.5 : 0, 0}}}},
                                                     {"components", components}, {"children", {{{"name", "Model"}}}}});
    auto& hazard = Get<VCT::Presenter::IEnemy>(enemy);
    StartSimulation();
    // Five seconds are allowed for walk and attack together, although there is neither a route to
    // walk nor a part to let go.
    ASSERT_TRUE(RunUntil([&] { return hazard.FinishAction(); }, 5)) << "its flow finishes with nothing to drive";
    // Both boxes fall on the same enemy, so the bomb meets one that the spike has already hit.
    for (const char* tag : {"Spike", "Bomb"}) {
        auto& box = Box({1, 3}, {0.3f, 0.3f}, tag);
        if (std::string(tag) == "Bomb") box.AddComponent<VCT::Presenter::BombPresenter>();
        RunSeconds(1.5);
    }
    // Getting here at all shows that neither hit brought the run down, and the hits must not
    // reopen a finished hazard.
    EXPECT_TRUE(hazard.FinishAction());
}

// These are component type names, not template names as in Kinds. A new kind has to be added to
// both lists.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BareKind,
    ::testing::Values("ArcherPresenter", "GunEnemyPresenter", "BoomerangAgentPresenter", "NinjaPresenter", "SwordEnemyPresenter",
                      "BoxerPresenter", "ChunLiPresenter", "CavalryPresenter", "InfantryPresenter", "MurderPresenter", "LionPresenter",
                      "ZombiePresenter", "SkeletonPresenter", "AttackEnemyPresenter", "ChiteijinPresenter", "WolfPresenter",
                      "CerberusPresenter", "FossilPresenter", "HorsePresenter", "DeerPresenter", "KangarooPresenter", "KoalaPresenter",
                      "CrabPresenter", "MolePresenter", "CrocodilePresenter", "ScorpionPresenter", "CarPresenter", "CoffinPresenter",
                      "DevilPresenter"),
    [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace HazardTest
