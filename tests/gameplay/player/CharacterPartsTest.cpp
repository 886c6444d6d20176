// The character model's parts on their own: faces, ragdoll, wet look, effects, bomb and detector.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/data/Instantiate.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "gameplay/character/CharacterBloodEffectPresenter.h"
#include "gameplay/character/CharacterFacePresenter.h"
#include "gameplay/character/CharacterLineCollisionEffectPresenter.h"
#include "gameplay/character/CharacterRagdollPresenter.h"
#include "gameplay/character/CharacterWetMaterialPresenter.h"
#include "gameplay/emitter/BombPresenter.h"
#include "gameplay/player/CollisionEnter2dDetector.h"
#include "tests/gameplay/player/CharacterWorld.h"

using namespace GameplayTesting;
using Engine::Color;
using Engine::Vector3;
using VCT::Presenter::CharacterFacePresenter;

namespace {

// The starting flags deliberately match no face: "eye" and "mouth_2" are on while "mouth_3" is
// off. The default face therefore has to be set by the presenter, since the template alone would
// show mouth 2. The parts sit one level down under "Head", so they are not direct children of the
// presenter's object, and "nose" is the control part that no face may touch.
constexpr const char* FaceModel = R"({ "name": "Face",
  "components": [ { "type": "CharacterFacePresenter" } ],
  "children": [
    { "name": "Head", "children": [
      { "name": "eye", "components": [ { "type": "ShapeRenderer" } ] },
      { "name": "eye_sad", "active": false, "components": [ { "type": "ShapeRenderer" } ] },
      { "name": "mouth_1", "active": false, "components": [ { "type": "ShapeRenderer" } ] },
      { "name": "mouth_2", "components": [ { "type": "ShapeRenderer" } ] },
      { "name": "mouth_3", "active": false, "components": [ { "type": "ShapeRenderer" } ] },
      { "name": "nose", "components": [ { "type": "ShapeRenderer" } ] } ] } ] })";

// Collects the names of the face parts whose own active flag is set. A part the model lacks comes
// back null and counts as hidden, so the helper also works on incomplete models. Returning a set
// keeps the comparisons free of the order in which parts are asked for.
std::set<std::string> Shown(CharacterFacePresenter& face) {
    std::set<std::string> out;
    for (Engine::GameObject* part : {face.Eye(), face.SadEye(), face.Mouth(1), face.Mouth(2), face.Mouth(3)})
        if (part && part->ActiveSelf()) out.insert(part->Name());
    return out;
}

struct FaceCase {
    const char* name;
    // A pointer to member, so each row picks the method to call and one test body serves all
    // faces.
    void (CharacterFacePresenter::*show)();
    std::set<std::string> parts;
};

class Faces : public ::testing::TestWithParam<FaceCase> {};

// Each case starts from the default face, so a change has to hide as well as show. For Crying, the
// set goes from eye and mouth_3 to eye_sad and mouth_2: two parts go off and two come on. The
// Default row applies the same face again and must change nothing.
TEST_P(Faces, EachFaceShowsItsPartsOnly) {
    CharacterWorld world("");
    Engine::GameObject* model = Engine::Instantiate(world.rt, *world.Parse(FaceModel));
    ASSERT_TRUE(model);
    auto& face = *model->GetComponent<CharacterFacePresenter>();
    // The template had mouth_2 on and mouth_3 off, so this set can only come from the presenter
    // swapping them at creation.
    EXPECT_EQ(Shown(face), (std::set<std::string>{"eye", "mouth_3"})) << "the default face when created";
    (face.*GetParam().show)();
    EXPECT_EQ(Shown(face), GetParam().parts);
    EXPECT_TRUE(model->GetTransform().Find("Head/nose")->GetGameObject().ActiveSelf()) << "other parts are left alone";
}

// Charred leaves the eye and no mouth at all. Its blink does not disturb the check, because the
// parts are read straight after the call with no frame in between. The lambda turns the row's name
// into the test's suffix, which must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    All, Faces,
    ::testing::Values(FaceCase{"Default", &CharacterFacePresenter::DefaultFace, {"eye", "mouth_3"}},
                      FaceCase{"Crying", &CharacterFacePresenter::CryingFace, {"eye_sad", "mouth_2"}},
                      FaceCase{"Clear", &CharacterFacePresenter::ClearFace, {"eye", "mouth_1"}},
                      FaceCase{"Charred", &CharacterFacePresenter::CharredFace, {"eye"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only mouth_2 exists here, directly under the root instead of under a head. The three faces in
// turn must hide it, show it and hide it again, while the absent eyes and mouths are passed over
// without a warning or error in the log.
TEST(CharacterFace, AFaceWithMissingPartsShowsWhatItHas) {
    CharacterWorld world("");
    Engine::GameObject* model = Engine::Instantiate(world.rt, *world.Parse(R"({ "name": "Face",
      "components": [ { "type": "CharacterFacePresenter" } ],
      "children": [ { "name": "mouth_2", "components": [ { "type": "ShapeRenderer" } ] } ] })"));
    auto& face = *model->GetComponent<CharacterFacePresenter>();
    // The template has mouth_2 switched on, so an empty set means the default face hid it although
    // it had no part of its own to show.
    EXPECT_EQ(Shown(face), std::set<std::string>{});
    face.CryingFace();
    EXPECT_EQ(Shown(face), std::set<std::string>{"mouth_2"});
    face.CharredFace();  // no eye to blink
    // A blink first switches the eye one second after charring, so three seconds reach well past
    // the moment when an absent eye would be touched.
    world.RunSeconds(3);
    EXPECT_EQ(Shown(face), std::set<std::string>{});
    EXPECT_EQ(world.Problems(), "");
}

// Charring twice must leave two blinks running side by side on the same eye. Had the second call
// restarted the blink, or been ignored, the window below would hold only four switches instead of
// eight.
TEST(CharacterFace, EachCharringStartsOneMoreBlink) {
    CharacterWorld world("");
    Engine::GameObject* model = Engine::Instantiate(world.rt, *world.Parse(FaceModel));
    auto& face = *model->GetComponent<CharacterFacePresenter>();
    face.CharredFace();
    world.RunSeconds(0.5);
    face.CharredFace();
    int switches = 0;
    // Taken after the second charring and before the loop, so the count covers changes made by the
    // blinks and not the face change itself.
    bool shown = face.Eye()->ActiveSelf();
    for (int i = 0; i < 90; ++i) {  // 0.5 s .. 2.0 s after the first charring
        world.rt.Step();
        // The eye is compared once per frame, so two toggles within one frame would cancel out and
        // go uncounted. The two blinks come closest at 1.45 and 1.5 s, three frames apart, which
        // keeps every switch visible.
        if (face.Eye()->ActiveSelf() != shown) ++switches, shown = !shown;
    }
    // The first blink switches at 1.0, 1.15, 1.3, 1.45; the second at 1.5, 1.65, 1.8, 1.95.
    EXPECT_EQ(switches, 8);
}

// Follows the ragdoll through its two states. At creation it gathers the active bodies and
// colliders, makes the bodies kinematic and turns the colliders off, so the doll keeps its pose.
// Applying it reverses both and freezes the position of the spine body alone, so the limbs drop
// while the spine stays.
TEST(CharacterRagdoll, OffUntilAppliedThenLooseWithTheSpineHeldInPlace) {
    CharacterWorld world("");
    Engine::GameObject* model = Engine::Instantiate(world.rt, *world.Parse(R"({ "name": "Doll",
      "components": [ { "type": "CharacterRagdollPresenter", "_spineRigidBody": { "$ref": "spine" } } ],
      "children": [
        { "name": "spine", "components": [ { "type": "Rigidbody3D" }, { "type": "MeshCollider" } ],
          "children": [ { "name": "arm", "components": [ { "type": "Rigidbody3D" }, { "type": "MeshCollider" } ] } ] },
        { "name": "spare", "active": false, "components": [ { "type": "Rigidbody3D" } ] } ] })"));
    ASSERT_TRUE(model);
    auto& ragdoll = *model->GetComponent<VCT::Presenter::CharacterRagdollPresenter>();
    // An assertion rather than an expectation, because an empty list would let the loops below
    // pass without checking a single body.
    ASSERT_EQ(ragdoll.Rigidbodies().size(), 2u) << "inactive bodies are not part of the ragdoll";
    ASSERT_EQ(ragdoll.Colliders().size(), 2u);
    for (const auto& b : ragdoll.Rigidbodies()) EXPECT_TRUE(b->IsKinematic());
    for (const auto& c : ragdoll.Colliders()) EXPECT_FALSE(c->Enabled());

    Engine::Transform& arm = *model->GetTransform().Find("spine/arm");
    world.RunSeconds(0.5);
    EXPECT_EQ(arm.Position().y, 0) << "a kinematic ragdoll does not fall";

    ragdoll.ApplyRagdoll();
    for (const auto& b : ragdoll.Rigidbodies()) EXPECT_FALSE(b->IsKinematic());
    for (const auto& c : ragdoll.Colliders()) EXPECT_TRUE(c->Enabled());
    EXPECT_EQ(ragdoll.SpineRigidBody()->Constraints(), Engine::RigidbodyConstraints::FreezePosition);
    // The template does not ask for a kinematic body. Had the inactive "spare" been gathered at
    // creation, it would have been made kinematic along with the others, so this is read before
    // anything else could change it.
    EXPECT_TRUE(model->GetTransform().Find("spare")->GetGameObject().GetComponent<Engine::Rigidbody3D>()->IsKinematic() ==
                false) << "untouched: it was never collected";
    world.RunSeconds(0.5);
    EXPECT_EQ(model->GetTransform().Find("spine")->Position().y, 0) << "the spine keeps its place";
    // The arm is a child of the spine, which has just been shown to stay at 0, so the drop is the
    // arm's own. Half a second of free fall at 9.81 gives about 1.2 units, and the limit of 0.5
    // leaves room for contacts and damping.
    EXPECT_LT(arm.Position().y, -0.5f) << "a loose limb falls";
}

// The alpha of `out` is never compared: the test demands exactly 1 whatever the row says.
struct WetCase {
    Color in, out;
};

class WetColor : public ::testing::TestWithParam<WetCase> {};

// Lowering the HSV value by a fifth with hue and saturation kept equals scaling each channel by
// 0.8, for example (0.2, 0.6, 1) to (0.16, 0.48, 0.8). The channels get a small tolerance for
// rounding, while alpha is set outright and compared exactly.
TEST_P(WetColor, DarkensTheValueByAFifthAndMakesItOpaque) {
    Color c = VCT::Presenter::CharacterWetMaterialPresenter::WetColor(GetParam().in);
    EXPECT_NEAR(c.r, GetParam().out.r, 1e-5);
    EXPECT_NEAR(c.g, GetParam().out.g, 1e-5);
    EXPECT_NEAR(c.b, GetParam().out.b, 1e-5);
    EXPECT_EQ(c.a, 1.0f);
}

// The less obvious rows: grey with alpha 0.3 has no hue and must come out opaque, a channel of 2
// becomes 1.6 and is not clamped to 1, and black with alpha 0 must stay black, where a saturation
// computed by dividing by the largest channel would divide by zero.
INSTANTIATE_TEST_SUITE_P(Colors, WetColor,
                         ::testing::Values(WetCase{{1, 0, 0}, {0.8f, 0, 0}}, WetCase{{0.5f, 0.5f, 0.5f, 0.3f}, {0.4f, 0.4f, 0.4f}},
                                           WetCase{{1, 0.5f, 0.25f}, {0.8f, 0.4f, 0.2f}},
                                           WetCase{{0.2f, 0.6f, 1}, {0.16f, 0.48f, 0.8f}},
                                           WetCase{{2, 1, 0}, {1.6f, 0.8f, 0}}, WetCase{{0, 0, 0, 0}, {0, 0, 0}}));

// The wet presenter sits on "Effects", a sibling of the model, so it has to find the renderers and
// the face outside its own subtree.
TEST(CharacterWetLook, EveryRendererGetsItsOwnGlossyCopyAndTheFaceCries) {
    CharacterWorld world("");
    auto shared = std::make_shared<Engine::Material>(Color{0.5f, 1, 0.5f}, "Skin");
    Engine::GameObject* player = Engine::Instantiate(world.rt, *world.Parse(R"({ "name": "Player",
      "children": [
        { "name": "Effects", "components": [ { "type": "CharacterWetMaterialPresenter" } ] },
        { "name": "Model", "components": [ { "type": "CharacterFacePresenter" } ], "children": [
          { "name": "a", "components": [ { "type": "ShapeRenderer" } ] },
          { "name": "b", "components": [ { "type": "ShapeRenderer" } ] },
          { "name": "eye_sad", "active": false, "components": [ { "type": "ShapeRenderer" } ] },
          { "name": "mouth_2", "active": false, "components": [ { "type": "ShapeRenderer" } ] } ] } ] })"));
    ASSERT_TRUE(player);
    auto* a = player->GetTransform().Find("Model/a")->GetGameObject().GetComponent<Engine::ShapeRenderer>();
    auto* b = player->GetTransform().Find("Model/b")->GetGameObject().GetComponent<Engine::ShapeRenderer>();
    // Both renderers start on the same material object. Without that, finding different materials
    // afterwards would not prove that copies were made.
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    player->GetTransform().Find("Effects")->GetGameObject().GetComponent<VCT::Presenter::CharacterWetMaterialPresenter>()->ApplyWetMaterial();
    ASSERT_TRUE(a->SharedMaterial() && b->SharedMaterial());
    // These compare shared pointers, so they test identity and not content: two equal copies still
    // count as different.
    EXPECT_NE(a->SharedMaterial(), shared);
    EXPECT_NE(a->SharedMaterial(), b->SharedMaterial()) << "copies, not one shared wet material";
    EXPECT_EQ(a->SharedMaterial()->GetFloat("_Glossiness"), 0.7f);
    // The green channel starts at 1, so a fifth less gives 0.8. Checking it here shows that the
    // copy took its colour from the renderer's former material.
    EXPECT_NEAR(a->SharedMaterial()->GetColor().g, 0.8f, 1e-5);
    EXPECT_EQ(shared->GetColor(), (Color{0.5f, 1, 0.5f})) << "the shared material is left as it was";
    auto& face = *player->GetTransform().Find("Model")->GetGameObject().GetComponent<CharacterFacePresenter>();
    // Both parts are off in the template, so they can only be on because the wet look also asked
    // for the crying face. This model has no other face parts, and those are skipped as null.
    EXPECT_EQ(Shown(face), (std::set<std::string>{"eye_sad", "mouth_2"}));
}

// The two effects attach differently. Blood becomes a child of its presenter and points from the
// presenter towards the hit, while the spark is a root object with no rotation of its own. Both
// must appear exactly at the position passed in.
TEST(CharacterEffects, BloodSpraysAwayFromThePresenterAndTheHitSparkStaysInTheWorld) {
    CharacterWorld world("");
    Engine::GameObject& host = world.rt.CreateGameObject("Effects");
    host.GetTransform().SetPosition({1, 1, 0});
    auto& blood = host.AddComponent<VCT::Presenter::CharacterBloodEffectPresenter>();
    auto& spark = host.AddComponent<VCT::Presenter::CharacterLineCollisionEffectPresenter>();
    blood.SetBloodParticle({"Prefabs/Effects/BloodParticle", world.resources.Load<Engine::Template>("Prefabs/Effects/BloodParticle")});
    spark.SetCollisionEffect({"Prefabs/Effects/HitSpark", world.resources.Load<Engine::Template>("Prefabs/Effects/HitSpark")});

    // The hit lies straight above the host at (1, 1, 0), so the direction is (1, 2, 0) minus (1,
    // 1, 0), which is (0, 1, 0). The forward vector is checked against that.
    Engine::GameObject* drop = blood.PlayEffect({1, 2, 0});
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->GetTransform().Parent(), &host.GetTransform());
    Vector3 p = drop->GetTransform().Position(), f = drop->GetTransform().Forward();
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_NEAR(f.x, 0, 1e-5);
    EXPECT_NEAR(f.y, 1, 1e-5);
    // The particle system needs a frame to emit before it has particles to count.
    world.rt.Step();
    EXPECT_GT(drop->GetComponentInChildren<Engine::ParticleSystem>()->ParticleCount(), 0u);

    // The host is turned before the spark is played, so a rotation taken over from it would show
    // up as a difference from identity.
    host.GetTransform().SetEulerAngles({0, 0, 45});
    Engine::GameObject* hit = spark.PlayCollisionEffect({3, 0.5f, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->GetTransform().Parent(), nullptr);
    EXPECT_EQ(hit->GetTransform().Position(), (Vector3{3, 0.5f, 0}));
    EXPECT_EQ(hit->GetTransform().Rotation(), Engine::Quaternion::Identity());
    EXPECT_EQ(world.Problems(), "");
}

TEST(CharacterEffects, EffectsWithoutTemplatesShowNothingAndSaySoOnce) {
    CharacterWorld world("");
    Engine::GameObject& host = world.rt.CreateGameObject("Effects");
    auto& blood = host.AddComponent<VCT::Presenter::CharacterBloodEffectPresenter>();
    auto& spark = host.AddComponent<VCT::Presenter::CharacterLineCollisionEffectPresenter>();
    // Repeated calls must return null each time yet add no further log lines. The two presenters
    // use different messages, so each one's single warning is counted apart.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(blood.PlayEffect({}), nullptr);
        EXPECT_EQ(spark.PlayCollisionEffect({}), nullptr);
    }
    EXPECT_EQ(world.rt.GetLog().Count("no blood particle template"), 1);
    EXPECT_EQ(world.rt.GetLog().Count("no collision effect template"), 1);
}

// Exploding creates the effect at once but only queues the bomb for removal. That leaves a window
// in which a second touch can still reach it, and the second call must then do nothing.
TEST(BombPresenter, ExplodesOnceWhereItLaysAndIsGoneAtTheEndOfTheFrame) {
    CharacterWorld world("");
    Engine::GameObject* bombObject = Engine::Instantiate(world.rt, "Prefabs/Bomb", {.position = Vector3{2, 3, 0}});
    ASSERT_TRUE(bombObject);
    // A tracking reference that turns false once the object is gone. The plain pointer and the
    // `bomb` reference dangle after the next step, so only this may be used from there on.
    Engine::Ref<Engine::GameObject> ref(bombObject);
    auto& bomb = *bombObject->GetComponent<VCT::Presenter::BombPresenter>();
    bomb.Explode();
    bomb.Explode();  // a second touch in the same step
    EXPECT_EQ(world.CountObjects("BombExplosion"), 1);
    EXPECT_TRUE(ref) << "removal waits for the end of the frame";
    world.rt.Step();
    EXPECT_FALSE(ref);
    // Checked again after the step, because the effect must outlive the bomb and the next line
    // dereferences the result of the lookup.
    ASSERT_EQ(world.CountObjects("BombExplosion"), 1);
    EXPECT_EQ(world.rt.Find("BombExplosion")->GetTransform().Position(), (Vector3{2, 3, 0}));
}

// Two child colliders share the body of their parent, and each object has its own detector. Only
// the upper child's latest callback may be heard, so the expected list has exactly one entry.
TEST(CollisionEnter2dDetector, HearsOnlyItsOwnColliderAndTheLatestCallback) {
    CharacterWorld world("");
    Engine::GameObject& root = world.rt.CreateGameObjectDeferred("Target");
    // A kinematic body neither falls nor gets pushed, so both children stay at the heights the
    // boxes are aimed at.
    root.AddComponent<Engine::Rigidbody2D>().SetBodyType(Engine::RigidbodyType2D::Kinematic);
    VCT::Presenter::CollisionEnter2dDetector* detectors[2];
    for (int i = 0; i < 2; ++i) {
        Engine::GameObject& part = world.rt.CreateGameObjectDeferred(i == 0 ? "Upper" : "Lower");
        part.GetTransform().SetParent(&root.GetTransform(), false);
        part.GetTransform().SetLocalPosition({0, i == 0 ? 1.0f : 0.0f, 0});
        part.AddComponent<Engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
        detectors[i] = &part.AddComponent<VCT::Presenter::CollisionEnter2dDetector>();
    }
    // Contacts of the children's colliders are handed to the body's object too; a detector there has
    // no collider of its own and must hear none of them.
    auto& rootDetector = root.AddComponent<VCT::Presenter::CollisionEnter2dDetector>();
    // Activated once the body, both colliders and all detectors are in place, and before any box
    // is launched.
    world.rt.Activate(root);
    std::vector<std::string> heard;
    rootDetector.RegisterCallback([&](const Engine::Collision2D&) { heard.push_back("root"); });
    detectors[0]->RegisterCallback([&](const Engine::Collision2D&) { heard.push_back("upper-old"); });
    detectors[0]->RegisterCallback([&](const Engine::Collision2D& c) { heard.push_back("upper:" + c.gameObject->Tag()); });
    // The lower detector has no callback: its contacts are ignored.

    world.Projectile("Rigid", {1, 1}, {0.2f, 0.2f}, {-3, 0});
    // Each box starts at x = 1 and has 1 - 0.1 - 0.25 = 0.65 units to cover at 3 per second. It
    // arrives after about 0.22 s, well within the half second run below.
    world.Projectile("Spike", {1, 0}, {0.2f, 0.2f}, {-3, 0});
    world.RunSeconds(0.5);
    EXPECT_EQ(heard, std::vector<std::string>{"upper:Rigid"});
}

}  // namespace
