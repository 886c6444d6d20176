// Every skin's character model works in play: it loads cleanly, carries the face parts and the
// animator the game drives, fails when a stroke hits it and takes the clear pose in a small stage,
// and blackens all but its eyes when charred; its icon loads as a sprite.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "contracts/progression/SkinKind.h"
#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/render/Material.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/Sprite.h"
#include "gameplay/character/CharacterCharredPresenter.h"
#include "gameplay/character/CharacterFacePresenter.h"
#include "gameplay/character/CharacterPresenter.h"
#include "gameplay/character/CharacterRagdollPresenter.h"
#include "gameplay/player/PlayerPresenter.h"
#include "tests/gameplay/player/CharacterWorld.h"
#include "tests/support/StageHarness.h"

using VCT::Definition::VellumcrestGamePhase;

namespace {

// The view is copied into a string because a string and a string_view cannot be joined with +.
// "MorvikChan_Default" gives "CharacterSkins/MorvikChan_Default", so each skin name must match its
// template's file name exactly.
std::string ModelPath(std::string_view kind) { return "CharacterSkins/" + std::string(kind); }

class SkinModel : public ::testing::TestWithParam<std::string_view> {};

// Collects names in a fixed order, eye, sad eye, then mouths 1 to 3, so the expected lists must
// keep that order. A missing part is skipped just like a hidden one, so a list alone does not
// prove that the other parts exist.
std::vector<std::string> Shown(VCT::Presenter::CharacterFacePresenter& face) {
    std::vector<std::string> out;
    for (Engine::GameObject* part : {face.Eye(), face.SadEye(), face.Mouth(1), face.Mouth(2), face.Mouth(3)})
        if (part && part->ActiveSelf()) out.push_back(part->Name());
    return out;
}

TEST_P(SkinModel, LoadsCleanlyWithTheRigAndFacePartsTheGameDrives) {
    GameplayTesting::CharacterWorld world("");
    auto model = world.resources.Load<Engine::Template>(ModelPath(GetParam()));
    ASSERT_TRUE(model);
    Engine::GameObject* object = Engine::Instantiate(world.rt, *model);
    ASSERT_TRUE(object);
    // Read before any component is looked up, so complaints from loading are reported even when a
    // later ASSERT ends the test.
    EXPECT_EQ(world.Problems(), "");

    auto* character = object->GetComponent<VCT::Presenter::CharacterPresenter>();
    ASSERT_TRUE(character);
    ASSERT_TRUE(character->AnimationPresenter());
    ASSERT_TRUE(character->RagdollPresenter());
    auto* face = character->FacePresenter();
    ASSERT_TRUE(face);
    // Without this check a model lacking mouth_1 would pass unseen, since neither face compared
    // below shows it.
    for (int n : {1, 2, 3}) EXPECT_TRUE(face->Mouth(n)) << "mouth_" << n;
    ASSERT_TRUE(face->Eye());
    ASSERT_TRUE(face->SadEye());
    EXPECT_EQ(Shown(*face), (std::vector<std::string>{"eye", "mouth_3"})) << "the default face";

    // The bones the animator's clips move, each with its ragdoll body.
    std::set<std::string> bodies;
    // The set ignores order and folds equal names into one: an extra or missing name fails, a
    // second body of the same name does not.
    for (auto* body : object->GetComponentsInChildren<Engine::Rigidbody3D>(true)) bodies.insert(body->GetGameObject().Name());
    EXPECT_EQ(bodies, (std::set<std::string>{"spine", "LegL", "LegR", "ArmL", "ArmR", "Head"}));

    // Both the eye and the mouth must be swapped; a sad eye shown on top of the normal one would
    // add a third name and fail.
    face->CryingFace();
    EXPECT_EQ(Shown(*face), (std::vector<std::string>{"eye_sad", "mouth_2"}));
}

TEST_P(SkinModel, BlackensAllButItsEyesWhenCharred) {
    GameplayTesting::CharacterWorld world(ModelPath(GetParam()));
    Engine::GameObject& player = world.SpawnPlayer({0, 0});
    auto* charred = player.GetComponentInChildren<VCT::Presenter::CharacterCharredPresenter>();
    ASSERT_TRUE(charred);
    charred->ApplyCharredEffect(true);
    // The renderers are compared with this handle, not by colour, so the test relies on this load
    // giving the same material object that the presenter applied.
    auto material = world.resources.Load<Engine::Material>("Materials/Charred");
    auto* model = world.Presenter(player).GetCharacterPresenter();
    ASSERT_TRUE(model);
    int blackened = 0;
    for (auto* r : model->GetGameObject().GetComponentsInChildren<Engine::RendererComponent>()) {
        // One comparison checks both directions: a part left in its own material gives false
        // against true, a blackened "eye" gives true against false. The name must match exactly,
        // so a renderer named "eye_sad" would have to be black.
        EXPECT_EQ(r->SharedMaterial() == material, r->GetGameObject().Name() != "eye") << r->GetGameObject().Name();
        blackened += r->SharedMaterial() == material;
    }
    // The loop would also pass on an empty list; this demands at least 11 blackened renderers.
    EXPECT_GT(blackened, 10);
    EXPECT_TRUE(model->FacePresenter()->Eye()->ActiveSelf());
    EXPECT_EQ(world.Problems(), "");
}

TEST_P(SkinModel, HasAnIconThatLoadsAsASprite) {
    GameplayTesting::CharacterWorld world("");
    auto icon = world.resources.Load<Engine::Sprite>("CharacterSkinIcons/" + std::string(GetParam()));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->GetRect().width, 256);
    EXPECT_EQ(icon->GetRect().height, 256);
}

// Stage 9101: the character stands on a layer-0 ground at the origin.
struct SkinStage {
    // The prefab binding has to be in the options before the stage loads. Two frames run before
    // the player is looked up, and the tap then leaves the title. A constructor cannot use ASSERT,
    // so a failed load is only reported here and the tests check `player` themselves.
    explicit SkinStage(std::string_view kind) : h(Options(kind)) {
        EXPECT_TRUE(h.LoadStage("Stages/stage9101"));
        h.RunFrames(2);
        for (Engine::GameObject* g : h.Runtime().AllObjects())
            if (auto* p = g->GetComponent<VCT::Presenter::PlayerPresenter>()) player = p;
        h.Tap({2, 3});
    }
    static Testing::StageHarnessOptions Options(std::string_view kind) {
        Testing::StageHarnessOptions o;
        o.extraAssetRoots = {Testing::StageHarness::SourcePath("tests/gameplay/player/assets")};
        // The path is captured as a string of its own because the harness calls this after Options
        // has returned, when a reference to a local would dangle.
        o.installScene = [path = ModelPath(kind)](Engine::DI::Container& scene) {
            auto& resources = *scene.Resolve<Engine::Runtime>()->GetSystem<Engine::Resources>();
            scene.Bind<Engine::Template>().WithId("CharacterPrefab").FromInstance(resources.Load<Engine::Template>(path));
        };
        return o;
    }
    // Follows `player` without a check, as Animator() does through it, so a test must assert that
    // `player` is set before calling either.
    VCT::Presenter::CharacterPresenter& Model() { return *player->GetCharacterPresenter(); }
    Engine::Animator& Animator() { return *Model().GetGameObject().GetComponent<Engine::Animator>(); }

    Testing::StageHarness h;
    VCT::Presenter::PlayerPresenter* player = nullptr;
};

TEST_P(SkinModel, FailsWhenAStrokeHitsItInAStage) {
    SkinStage stage(GetParam());
    ASSERT_TRUE(stage.player);
    ASSERT_EQ(stage.h.Phase(), VellumcrestGamePhase::Playing);
    // A level stroke centred over the character's x = 0, 1.5 above the ground's top at y = -3, so
    // it comes down on the character.
    ASSERT_TRUE(stage.h.DrawStroke({{-0.6f, -1.5f}, {0, -1.5f}, {0.6f, -1.5f}}));
    ASSERT_TRUE(stage.h.RunUntil([&] { return stage.h.Phase() == VellumcrestGamePhase::GameOver; }, 2.0));
    EXPECT_EQ(stage.h.Haptic().impactHeavy, 1);
    EXPECT_TRUE(stage.Model().RagdollPresenter()->Applied());
    // The animator gets 0.6 s after the hit to reach its state; the ragdoll is checked before
    // that, as soon as the game is over.
    stage.h.RunSeconds(0.6);
    stage.h.SaveFrame("failed");
    EXPECT_EQ(stage.Animator().GetCurrentStateName(), "fail");
}

TEST_P(SkinModel, TakesTheClearPoseWhenTheStageIsCleared) {
    SkinStage stage(GetParam());
    ASSERT_TRUE(stage.player);
    Engine::Transform& spine = stage.Model().GetTransform().Find("spine")->GetTransform();
    // Copied before the phase changes, because `spine` is a reference and will show the moved
    // height later. The height is local, so moving the whole player does not count as a jump.
    const float standing = spine.LocalPosition().y;
    // The phase is set directly, with no stroke drawn, so this covers the character's reaction to
    // a clear and not how a clear is judged.
    stage.h.SetPhase(VellumcrestGamePhase::GameClear);
    stage.h.RunSeconds(0.3);
    stage.h.SaveFrame("cleared");
    EXPECT_EQ(stage.Animator().GetCurrentStateName(), "clear");
    // Sampled 0.3 s into the pose: a spine that stood at 0.5 must now be above 0.6. Changing the
    // clip's timing can break this even if the jump remains.
    EXPECT_GT(spine.LocalPosition().y, standing + 0.1f) << "the clear pose jumps";
    EXPECT_EQ(Shown(*stage.Model().FacePresenter()), (std::vector<std::string>{"eye", "mouth_1"}));
    EXPECT_EQ(stage.h.Haptic().impactHeavy, 0);
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// a skin name with a space or a dash would stop the suite. A new entry in the list runs all five
// tests.
INSTANTIATE_TEST_SUITE_P(EverySkin, SkinModel, ::testing::ValuesIn(Core::Domain::SkinKindNames),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
