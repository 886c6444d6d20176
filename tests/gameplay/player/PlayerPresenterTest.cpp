// The character to be saved in a real physics world: what hits it, when it fails, what it shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/render/Material.h"
#include "engine/render/RendererComponent.h"
#include "gameplay/emitter/BombPresenter.h"
#include "tests/gameplay/player/CharacterWorld.h"

using namespace GameplayTesting;
using Engine::Vector2;
using Engine::Vector3;
using VCT::Presenter::CharacterPresenter;
using VCT::Presenter::PlayerPresenter;

namespace {

// The ground's top is at y = 0, so the character starts a hundredth of a unit above it.
constexpr Vector2 Feet{0, 0.01f};
// A box flying at the character's body, or at its feet, from the right.
constexpr Vector2 BodyHeight{0.9f, 0.6f};
// A stroke 0.1 high at this height spans 0.03 to 0.13, low enough for the feet and still clear of
// the ground's top at 0.
constexpr Vector2 FeetHeight{0.7f, 0.08f};
constexpr Vector2 StrokeSize{0.3f, 0.1f};
// From x = 0.9 a stroke's front edge starts at 0.75. With a body reaching out 0.22, as in BareBase
// below, it has 0.53 units to go and hits after about 0.18 s.
constexpr Vector2 TowardPlayer{-3, 0};

// A character on the ground, pinned and in the Playing phase. The members are initialised top to
// bottom, so the ground exists before the player is spawned and both exist before the constructor
// takes the first step, where the landing test looks for ground.
struct StandingCharacter : ::testing::Test {
    CharacterWorld world;
    // Centred at -0.25 with a height of 0.5, which puts the top at 0. The pointer is kept so that
    // a test can remove the ground.
    Engine::GameObject* ground = &world.Ground({0, -0.25f}, {8, 0.5f});
    Engine::GameObject& playerObject = world.SpawnPlayer(Feet);
    PlayerPresenter& presenter = world.Presenter(playerObject);

    StandingCharacter() {
        // The step comes before the phase change, so the character is already standing when
        // Playing begins and is not in the middle of a fall.
        world.rt.Step();  // Start: the landing test
        world.SetPhase(VellumcrestGamePhase::Playing);
    }
    CharacterPresenter& Model() { return *presenter.GetCharacterPresenter(); }
    bool Ragdolled() { return Model().RagdollPresenter()->Applied(); }
    Engine::Rigidbody2D& Body() { return *playerObject.GetComponent<Engine::Rigidbody2D>(); }
    // Launches a box and runs half a second, enough for it to arrive from either height. The box
    // is not removed here, so tests that hit more than once use `offset` to bring later boxes in
    // on a free path.
    Engine::GameObject& Hit(const std::string& tag, Vector2 from = BodyHeight, Vector2 offset = {}) {
        Engine::GameObject& p = world.Projectile(tag, from + offset, StrokeSize, TowardPlayer);
        world.RunSeconds(0.5);
        return p;
    }
};

// Both hits happen in one world, so the second half also shows that the harmless touch left the
// character able to fail later.
TEST_F(StandingCharacter, AStrokeOnTheFeetIsHarmlessButOneOnTheBodyFails) {
    Hit("Line", FeetHeight);
    EXPECT_EQ(world.phase->Current(), VellumcrestGamePhase::Playing);
    EXPECT_EQ(world.player->collisions, 0);
    // The total covers all kinds of vibration, so zero means no feedback at all; further down, a
    // total equal to the heavy count means nothing besides the heavy impact.
    EXPECT_EQ(world.haptic->Total(), 0);
    EXPECT_EQ(world.CountObjects("HitSpark"), 0);
    EXPECT_FALSE(Ragdolled());

    Hit("Line");
    EXPECT_EQ(world.phase->Current(), VellumcrestGamePhase::GameOver);
    EXPECT_EQ(world.player->collisions, 1);
    EXPECT_EQ(world.haptic->impactHeavy, 1);
    EXPECT_EQ(world.haptic->Total(), 1);
    EXPECT_EQ(world.CountObjects("HitSpark"), 1);
    EXPECT_TRUE(Ragdolled());
    // While standing, the character's body is kinematic. A hit that turns it into a ragdoll must
    // release it, or the root would hang in the air.
    EXPECT_FALSE(Body().IsKinematic());
    EXPECT_TRUE(presenter.IsGameOver());
}

// The counterpart to the stroke case above: same height and same speed, only the tag differs, and
// now it fails.
TEST_F(StandingCharacter, FeetTouchingAnythingButAStrokeOrTheGroundFail) {
    Hit("Rigid", FeetHeight);
    EXPECT_EQ(world.player->collisions, 1);
    EXPECT_TRUE(Ragdolled());
}

// One row per tag: whether the character goes limp, how many sparks and blood effects appear, and
// whether the model turns to the charred material.
struct TagCase {
    const char* tag;
    bool ragdoll;
    int sparks;
    int blood;
    bool charred;
};

// The parameter interface is mixed in rather than TestWithParam, because StandingCharacter already
// derives from ::testing::Test and a second copy of that base would be ambiguous.
class TagEffect : public StandingCharacter, public ::testing::WithParamInterface<TagCase> {};

// What every tag has in common is checked first: one fail, one heavy vibration and the GameOver
// phase. The rest comes from the row.
TEST_P(TagEffect, EveryTagFailsOnceWithItsOwnEffect) {
    const TagCase& c = GetParam();
    Engine::GameObject& projectile = world.Projectile(c.tag, BodyHeight, StrokeSize, TowardPlayer);
    VCT::Presenter::BombPresenter* bomb = nullptr;
    if (std::string(c.tag) == "Bomb") {
        // Added before a frame has run, so the box carries its presenter when it arrives. Hit()
        // would already have run the flight by the time it returned. The effect is set by hand,
        // because this bomb is not made from the bomb template.
        bomb = &projectile.AddComponent<VCT::Presenter::BombPresenter>();
        bomb->SetExplosionEffect({"Prefabs/Effects/BombExplosion",
                                  world.resources.Load<Engine::Template>("Prefabs/Effects/BombExplosion")});
    }
    // A bomb destroys itself during the run, so afterwards the projectile may only be asked about
    // through this reference.
    Engine::Ref<Engine::GameObject> projectileRef(&projectile);
    world.RunSeconds(0.5);

    EXPECT_EQ(world.player->collisions, 1);
    EXPECT_EQ(world.haptic->impactHeavy, 1);
    EXPECT_EQ(world.phase->Current(), VellumcrestGamePhase::GameOver);
    EXPECT_EQ(Ragdolled(), c.ragdoll);
    // The body is released exactly when the character goes limp. Bomb, Raindrops and Ground leave
    // it pinned where it stood.
    EXPECT_EQ(Body().IsKinematic(), !c.ragdoll);
    EXPECT_EQ(world.CountObjects("HitSpark"), c.sparks);
    EXPECT_EQ(world.CountObjects("BloodParticle"), c.blood);

    // The material is recognised by pointer, which relies on Load handing out the same object the
    // character uses.
    auto charred = world.resources.Load<Engine::Material>("Materials/Charred");
    Engine::Transform* face = Model().GetTransform().Find("spine/Head/Face");
    ASSERT_TRUE(face);
    // One comparison covers both directions: the face must be charred for the bomb and must not be
    // for the other tags.
    EXPECT_EQ(face->GetGameObject().GetComponent<Engine::RendererComponent>()->SharedMaterial() == charred, c.charred);
    if (bomb) {
        EXPECT_FALSE(projectileRef) << "the bomb explodes and is gone";
        EXPECT_EQ(world.CountObjects("BombExplosion"), 1);
    }

    // Every fail turns the model to the camera and starts its fail pose.
    EXPECT_TRUE(Model().GetTransform().Rotation().EulerAngles().y > 179.9f);
    // The pose is required for all rows, including Raindrops and Ground, which show no other
    // effect.
    EXPECT_EQ(Model().GetGameObject().GetComponent<Engine::Animator>()->GetCurrentStateName(), "fail");
}

// Line, Rigid and Untagged share the spark. Spike replaces it with blood, and Bomb chars instead
// of making the character limp. Raindrops and Ground fail with neither. Ground is harmless under
// the feet, but here it strikes the body.
INSTANTIATE_TEST_SUITE_P(Tags, TagEffect,
                         ::testing::Values(TagCase{"Line", true, 1, 0, false}, TagCase{"Rigid", true, 1, 0, false},
                                           TagCase{"Untagged", true, 1, 0, false}, TagCase{"Spike", true, 0, 1, false},
                                           TagCase{"Bomb", false, 0, 0, true}, TagCase{"Raindrops", false, 0, 0, false},
                                           TagCase{"Ground", false, 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.tag); });

// Once failed, a spike still adds blood, but neither hit may report a second fail or vibrate
// again.
TEST_F(StandingCharacter, AfterItsFailOnlySpikesStillShowBlood) {
    Hit("Line");
    ASSERT_EQ(world.player->collisions, 1);

    // The offsets bring the boxes in at heights 0.8 and 0.4. The first came in at 0.6, and at 0.1
    // high none of the three paths overlap.
    Hit("Spike", BodyHeight, {0, 0.2f});
    Hit("Line", BodyHeight, {0, -0.2f});
    EXPECT_EQ(world.CountObjects("BloodParticle"), 1);
    EXPECT_EQ(world.CountObjects("HitSpark"), 1) << "no second hit spark after the fail";
    EXPECT_EQ(world.player->collisions, 1);
    EXPECT_EQ(world.haptic->impactHeavy, 1);
}

// The phase is shared by both characters, while the fail state belongs to each one. With GameOver
// already set by the first, a hit on the second still sparks but is no new fail.
TEST(PlayerPresenter, ASecondCharacterHitAfterTheFirstFailedShowsTheHitOnly) {
    CharacterWorld world;
    world.Ground({0, -0.25f}, {12, 0.5f});
    Engine::GameObject& first = world.SpawnPlayer({-2, 0.01f});
    Engine::GameObject& second = world.SpawnPlayer({2, 0.01f});
    world.rt.Step();
    world.SetPhase(VellumcrestGamePhase::Playing);

    world.Projectile("Line", Vector2{-2, 0} + BodyHeight, StrokeSize, TowardPlayer);
    world.RunSeconds(0.5);
    ASSERT_EQ(world.phase->Current(), VellumcrestGamePhase::GameOver);

    world.Projectile("Line", Vector2{2, 0} + BodyHeight, StrokeSize, TowardPlayer);
    world.RunSeconds(0.5);
    // One spark per character. The first is still alive half a second after its run, so it is part
    // of this count.
    EXPECT_EQ(world.CountObjects("HitSpark"), 2);
    EXPECT_EQ(world.player->collisions, 1);
    EXPECT_EQ(world.haptic->impactHeavy, 1);
    EXPECT_TRUE(world.Presenter(first).IsGameOver());
    // The second stays not failed although the phase is GameOver: IsGameOver() tells about this
    // character and not about the scene.
    EXPECT_FALSE(world.Presenter(second).IsGameOver());
    EXPECT_FALSE(world.Presenter(second).GetCharacterPresenter()->RagdollPresenter()->Applied());
    // Without a fail of its own, the second character stays limp-free and pinned to its place.
    EXPECT_TRUE(second.GetComponent<Engine::Rigidbody2D>()->IsKinematic());
}

struct FallCase {
    VellumcrestGamePhase phase;
    int fails;
};

class Fall : public ::testing::TestWithParam<FallCase> {};

// There is no ground, so the character falls from the start. Crossing the limit must fail it once,
// although it stays below the limit for many more frames, and must do nothing outside the Playing
// phase.
TEST_P(Fall, FallingBelowTheStageFailsOnlyWhilePlaying) {
    CharacterWorld world;
    Engine::GameObject& playerObject = world.SpawnPlayer({0, 0});
    world.SetPhase(GetParam().phase);
    world.RunSeconds(2.0);  // 4 units take about 0.9 s; the character keeps falling after that

    // Makes sure the fall went well past the limit; otherwise the rows expecting no fail could
    // pass because the character never got there.
    ASSERT_LT(playerObject.GetTransform().Position().y, -6.0f);
    EXPECT_EQ(world.player->collisions, GetParam().fails);
    EXPECT_EQ(world.haptic->impactHeavy, GetParam().fails);
    EXPECT_EQ(world.haptic->Total(), GetParam().fails);
    // A fall shows nothing.
    EXPECT_EQ(world.CountObjects("HitSpark") + world.CountObjects("BloodParticle"), 0);
    CharacterPresenter* model = world.Presenter(playerObject).GetCharacterPresenter();
    // Unlike a hit, a fall leaves the model as it was: no ragdoll and no fail pose, even in the
    // row where it counts as a fail.
    EXPECT_FALSE(model->RagdollPresenter()->Applied());
    EXPECT_NE(model->GetGameObject().GetComponent<Engine::Animator>()->GetCurrentStateName(), "fail");
}

INSTANTIATE_TEST_SUITE_P(Phases, Fall,
                         ::testing::Values(FallCase{VellumcrestGamePhase::Playing, 1},
                                           FallCase{VellumcrestGamePhase::GameClear, 0},
                                           FallCase{VellumcrestGamePhase::WaitStart, 0}),
                         [](const auto& info) { return std::string(VCT::Definition::ToString(info.param.phase)); });

// `kinematic` is the expected outcome: true when the landing test finds ground and pins the
// character.
struct LandingCase {
    const char* name;
    int groundLayer;
    float gap;  // between the feet and the ground's top
    bool kinematic;
};

class Landing : public ::testing::TestWithParam<LandingCase> {};

// The decision is made once the first frame runs, so the body is checked on both sides of a single
// step. It must be dynamic before and match the row after.
TEST_P(Landing, OnlyLayerZeroGroundRightBelowPinsTheCharacter) {
    const LandingCase& c = GetParam();
    CharacterWorld world;
    // Moving the centre down by the gap puts the ground's top at -gap, with the feet at 0.01. The
    // real distances are thus 0.41 for the near row and 0.61 for the far one, and the reach of the
    // test lies between them.
    world.Ground({0, -0.25f - c.gap}, {4, 0.5f}, c.groundLayer);
    Engine::GameObject& playerObject = world.SpawnPlayer({0, 0.01f});
    EXPECT_FALSE(playerObject.GetComponent<Engine::Rigidbody2D>()->IsKinematic()) << "decided at the first frame";
    world.rt.Step();
    EXPECT_EQ(playerObject.GetComponent<Engine::Rigidbody2D>()->IsKinematic(), c.kinematic);
}

// Layer4 has the same gap as Layer0, so only the layer can explain the different result.
INSTANTIATE_TEST_SUITE_P(Grounds, Landing,
                         ::testing::Values(LandingCase{"Layer0", 0, 0, true}, LandingCase{"Layer0Near", 0, 0.4f, true},
                                           LandingCase{"Layer0TooFar", 0, 0.6f, false},
                                           LandingCase{"Layer4", 4, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandingCharacter, APinnedCharacterStaysInPlaceUntilAHitKnocksItOver) {
    ASSERT_TRUE(Body().IsKinematic());
    // With the ground gone, an unpinned body would drop about 4.9 units in the following second.
    // Holding its height shows that pinning does not depend on the ground remaining.
    world.rt.Destroy(*ground);
    world.RunSeconds(1.0);
    EXPECT_NEAR(playerObject.GetTransform().Position().y, Feet.y, 1e-5);

    Hit("Line");
    // Hit() has already run half a second, part of it flight. The extra time lets the released
    // body fall clearly past the limit, with no ground left to catch it.
    world.RunSeconds(0.5);
    EXPECT_LT(playerObject.GetTransform().Position().y, -0.5f) << "a ragdoll falls";
}

// The hits above concern one character at a time, but a clear reaches all of them. Each must face
// the camera, play its clear pose and wear the clear face, without vibration.
TEST(PlayerPresenter, AtTheClearEveryStandingCharacterCheersToTheCamera) {
    CharacterWorld world;
    world.Ground({0, -0.25f}, {12, 0.5f});
    Engine::GameObject* players[] = {&world.SpawnPlayer({-2, 0.01f}), &world.SpawnPlayer({2, 0.01f})};
    world.rt.Step();
    world.SetPhase(VellumcrestGamePhase::Playing);
    world.SetPhase(VellumcrestGamePhase::GameClear);
    // The phase changes take effect outside a frame; one step gives the animator the chance to
    // enter the new state.
    world.rt.Step();

    for (Engine::GameObject* p : players) {
        CharacterPresenter* model = world.Presenter(*p).GetCharacterPresenter();
        Vector3 euler = model->GetTransform().Rotation().EulerAngles();
        // A half turn about y with no tilt. The other two angles are checked because the same
        // direction could also be written as a flip about x and z.
        EXPECT_NEAR(euler.x, 0, 1e-3);
        EXPECT_NEAR(euler.y, 180, 1e-3);
        EXPECT_NEAR(euler.z, 0, 1e-3);
        EXPECT_EQ(model->GetGameObject().GetComponent<Engine::Animator>()->GetCurrentStateName(), "clear");
        auto* face = model->FacePresenter();
        EXPECT_TRUE(face->Eye()->ActiveSelf());
        EXPECT_TRUE(face->Mouth(1)->ActiveSelf());
        EXPECT_FALSE(face->Mouth(3)->ActiveSelf());
        EXPECT_FALSE(face->SadEye()->ActiveSelf());
    }
    EXPECT_EQ(world.haptic->Total(), 0);
}

// Measures the blink against the moment of the hit, then destroys the character in the middle of
// it.
TEST_F(StandingCharacter, ACharredCharacterKeepsItsEyesAndBlinksTwiceEveryCycle) {
    Engine::GameObject& bombObject = world.Projectile("Bomb", BodyHeight, StrokeSize, TowardPlayer);
    bombObject.AddComponent<VCT::Presenter::BombPresenter>();
    // Stops in the frame that reports the fail, so the time read next is the start of the blink. A
    // fixed run would blur it by the rest of the flight. The limit of 60 frames ends the wait if
    // nothing hits.
    ASSERT_TRUE(world.rt.RunUntil([&] { return world.player->collisions > 0; }, 60));
    const double charredAt = world.rt.GetTime().TimeSeconds();

    auto charred = world.resources.Load<Engine::Material>("Materials/Charred");
    Engine::GameObject* eye = Model().FacePresenter()->Eye();
    ASSERT_TRUE(eye);
    // The equality works both ways: each renderer must be charred unless it is the eye, and the
    // eye must not be, so that its blink stays visible against the dark model.
    for (auto* r : Model().GetGameObject().GetComponentsInChildren<Engine::RendererComponent>())
        EXPECT_EQ(r->SharedMaterial() == charred, r->GetGameObject().Name() != "eye") << r->GetGameObject().Name();
    EXPECT_TRUE(eye->ActiveSelf());
    EXPECT_FALSE(Model().FacePresenter()->Mouth(3)->ActiveSelf()) << "the charred face has no mouth";

    std::vector<double> switches;
    bool shown = eye->ActiveSelf();
    // Long enough for two full cycles. The pattern repeats every 1.95 s, so the third would begin
    // at 4.9 s, outside the window.
    while (world.rt.GetTime().TimeSeconds() - charredAt < 3.5) {
        world.rt.Step();
        if (eye->ActiveSelf() != shown) {
            shown = eye->ActiveSelf();
            switches.push_back(world.rt.GetTime().TimeSeconds() - charredAt);
        }
    }
    // The eye starts visible, so the switches alternate off and on: hidden from 1.0 to 1.15 and
    // from 1.3 to 1.45, which makes two blinks. Adding 1.95 to the first four gives the second
    // four.
    const std::vector<double> expected = {1.0, 1.15, 1.3, 1.45, 2.95, 3.1, 3.25, 3.4};
    ASSERT_EQ(switches.size(), expected.size());
    // A switch is only noticed at the end of a step, so it may be seen up to one frame off.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(switches[i], expected[i], 1.0 / 60 + 1e-6) << i;

    // The blink ends with the eye: nothing is left touching a freed object.
    world.rt.Destroy(playerObject);
    // Longer than one cycle of 1.95 s, so a blink that outlived its eye would have to act within
    // this run.
    world.RunSeconds(3.0);
    EXPECT_EQ(world.CountObjects("eye"), 0);
}

struct MissingCase {
    const char* name;
    const char* model;       // JSON of the character model, "default" for the real one, "" for none bound
    const char* playerBase;  // JSON of the player template, or "" for the real one
    // The text looked for in the log, which must be there exactly once after four hits.
    const char* warning;
};

// A minimal player with a body and two detectors but no effect components. Its Body collider spans
// 0.22 to 1.02 above the root and Feet spans 0 to 0.2, so strokes at BodyHeight meet only the
// body. Layer 9 keeps its own colliders out of the landing test, which looks at layer 0.
constexpr const char* BareBase = R"({ "name": "BareBase", "layer": 9,
  "components": [ { "type": "Rigidbody2D" },
                  { "type": "PlayerPresenter", "_bodyCollisionDetector": { "$ref": "Body" }, "_stepCollisionDetector": { "$ref": "Feet" } } ],
  "children": [
    { "name": "Body", "layer": 9, "components": [ { "type": "BoxCollider2D", "size": [0.44, 0.8], "offset": [0, 0.62] }, { "type": "CollisionEnter2dDetector" } ] },
    { "name": "Feet", "layer": 9, "components": [ { "type": "BoxCollider2D", "size": [0.38, 0.2], "offset": [0, 0.1] }, { "type": "CollisionEnter2dDetector" } ] } ] })";

class MissingParts : public ::testing::TestWithParam<MissingCase> {};

// Missing parts may cost the visuals but never the rules: the fail, the vibration and the phase
// change must still happen once.
TEST_P(MissingParts, ACharacterMissingPartsStillFailsAndSaysSoOnce) {
    const MissingCase& c = GetParam();
    // A view makes the comparison with "default" compare the text; on plain character pointers it
    // would compare addresses.
    const std::string_view model = c.model;
    CharacterWorld world(model == "default" ? "CharacterSkins/MorvikChan_Default" : "");
    // Only inline JSON is bound here. An empty string binds nothing, which is the NoModel case.
    if (model.starts_with("{")) world.BindCharacterModel(world.Parse(c.model, "Tests/model"));
    world.Ground({0, -0.25f}, {8, 0.5f});
    // The parsed template is a temporary that lives until the end of this statement, which is long
    // enough for SpawnPlayer to instantiate from it.
    Engine::GameObject& playerObject =
        std::string_view(c.playerBase).empty() ? world.SpawnPlayer(Feet) : world.SpawnPlayer(Feet, *world.Parse(c.playerBase));
    world.rt.Step();
    world.SetPhase(VellumcrestGamePhase::Playing);

    // The first hit fails the character, and the others test that later contacts neither fail it
    // again nor repeat the warning. The line comes twice so that the same effect is missed more
    // than once.
    for (const char* tag : {"Line", "Spike", "Bomb", "Line"}) {
        Engine::GameObject& p = world.Projectile(tag, BodyHeight, StrokeSize, TowardPlayer);
        if (std::string_view(tag) == "Bomb") p.AddComponent<VCT::Presenter::BombPresenter>();
        world.RunSeconds(0.4);
    }
    EXPECT_EQ(world.player->collisions, 1);
    EXPECT_EQ(world.haptic->impactHeavy, 1);
    EXPECT_EQ(world.phase->Current(), VellumcrestGamePhase::GameOver);
    EXPECT_EQ(world.rt.GetLog().Count(c.warning), 1) << "said once, however often it is hit\n" << world.Problems();
    // The first hit was a stroke, which releases the body. That must work even when there is no
    // model or ragdoll to go limp with it.
    EXPECT_FALSE(playerObject.GetComponent<Engine::Rigidbody2D>()->IsKinematic());
}

// The missing pieces are listed together in one message, so the expected texts also fix their
// order. The first three rows use the real player template with a poor model; NoEffects pairs the
// real model with the bare player.
INSTANTIATE_TEST_SUITE_P(
    Parts, MissingParts,
    ::testing::Values(
        MissingCase{"NoModel", "", "", "missing character model"},
        MissingCase{"ModelWithoutPresenter", R"({ "name": "Blob", "components": [ { "type": "ShapeRenderer" } ] })", "",
                    "missing CharacterPresenter on the model"},
        MissingCase{"ModelWithPresenterOnly", R"({ "name": "Blob", "components": [ { "type": "CharacterPresenter" } ] })",
                    "", "the model lacks CharacterAnimationPresenter CharacterRagdollPresenter CharacterFacePresenter"},
        MissingCase{"NoEffects", "default", BareBase, "missing blood effect, hit effect, charred effect"}),
    [](const auto& info) { return std::string(info.param.name); });

// Guards the shipped assets rather than the code: an incomplete template or reference would
// surface here as a log line or a null part instead of in a behaviour test.
TEST(PlayerAssets, ThePlayerAndTheDefaultSkinLoadCleanAndCarryEveryPart) {
    CharacterWorld world;
    Engine::GameObject& playerObject = world.SpawnPlayer({0, 0});
    for (const char* effect : {"Prefabs/Effects/BloodParticle", "Prefabs/Effects/HitSpark", "Prefabs/Effects/BombExplosion",
                               "Prefabs/Bomb"})
        EXPECT_TRUE(Engine::Instantiate(world.rt, effect, {.position = Vector3{5, 5, 0}})) << effect;
    EXPECT_TRUE(world.resources.Load<Engine::Material>("Materials/Charred"));
    // Runs before the log is read, so that problems raised by the first frames count as well as
    // those from loading.
    world.RunSeconds(0.5);
    EXPECT_EQ(world.Problems(), "");

    CharacterPresenter* model = world.Presenter(playerObject).GetCharacterPresenter();
    ASSERT_TRUE(model);
    EXPECT_EQ(&model->GetTransform().Parent()->GetGameObject(), &playerObject);
    auto* face = model->FacePresenter();
    ASSERT_TRUE(face && model->AnimationPresenter() && model->RagdollPresenter());
    EXPECT_TRUE(face->Eye() && face->SadEye() && face->Mouth(1) && face->Mouth(2) && face->Mouth(3));
    EXPECT_TRUE(face->Eye()->ActiveSelf() && face->Mouth(3)->ActiveSelf());
    EXPECT_FALSE(face->SadEye()->ActiveSelf() || face->Mouth(1)->ActiveSelf() || face->Mouth(2)->ActiveSelf());

    auto* ragdoll = model->RagdollPresenter();
    ASSERT_TRUE(ragdoll->SpineRigidBody());
    EXPECT_EQ(ragdoll->SpineRigidBody()->GetGameObject().Name(), "spine");
    // A lower bound, so a skin may have more bodies as long as it has enough to go limp.
    EXPECT_GE(ragdoll->Rigidbodies().size(), 5u);
    for (const auto& body : ragdoll->Rigidbodies()) EXPECT_TRUE(body->IsKinematic());
}

}  // namespace
