// The character in a real game scene: placed by the stage, frozen until the first stroke, and hit by
// strokes drawn through the real input and drawing code.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/player/PlayerPresenter.h"
#include "tests/support/StageHarness.h"

using VCT::Definition::VellumcrestGamePhase;

namespace {

// Stage 9101: a layer-0 ground with its top at y = -3 and the character standing on it at x = 0.
struct CharacterStage : ::testing::Test {
    Testing::StageHarness h{Options()};
    Engine::GameObject* player = nullptr;

    static Testing::StageHarnessOptions Options() {
        Testing::StageHarnessOptions o;
        o.extraAssetRoots = {Testing::StageHarness::SourcePath("tests/gameplay/player/assets")};
        o.installScene = [](Engine::DI::Container& scene) {
            // What the installer binds for the selected skin.
            auto& resources = *scene.Resolve<Engine::Runtime>()->GetSystem<Engine::Resources>();
            scene.Bind<Engine::Template>().WithId("CharacterPrefab").FromInstance(
                resources.Load<Engine::Template>("CharacterSkins/MorvikChan_Default"));
        };
        return o;
    }

    CharacterStage() {
        EXPECT_TRUE(h.LoadStage("Stages/stage9101"));
        h.RunFrames(2);
        for (Engine::GameObject* g : h.Runtime().AllObjects())
            if (g->GetComponent<VCT::Presenter::PlayerPresenter>()) player = g;
        h.Tap({2, 3});
    }
    VCT::Presenter::PlayerPresenter& Presenter() { return *player->GetComponent<VCT::Presenter::PlayerPresenter>(); }
    Engine::Collider2D& Feet() { return *player->GetTransform().Find("Step")->GetGameObject().GetComponent<Engine::Collider2D>(); }
    int Count(std::string_view name) {
        int n = 0;
        for (Engine::GameObject* g : h.Runtime().AllObjects()) n += g->Name() == name;
        return n;
    }
};

TEST_F(CharacterStage, AStrokeAtItsFeetIsSafeAndOneDroppedOnItsHeadFailsTheStage) {
    ASSERT_TRUE(player);
    ASSERT_EQ(h.Phase(), VellumcrestGamePhase::Playing);
    EXPECT_TRUE(player->GetComponent<Engine::Rigidbody2D>()->IsKinematic()) << "pinned to the layer-0 ground";

    // Its centre line ends just outside the feet collider, so its thickness lies against the shoes.
    Engine::GameObject* low = h.DrawStroke({{1.2f, -2.9f}, {0.9f, -2.9f}, {0.6f, -2.9f}, {0.4f, -2.9f}, {0.205f, -2.9f}});
    ASSERT_TRUE(low);
    h.RunSeconds(1.0);
    Engine::Bounds feet = Feet().Bounds(), stroke = low->GetComponentInChildren<Engine::Collider2D>()->Bounds();
    EXPECT_LE(stroke.Min().x - feet.Max().x, 0.02f) << "the stroke lies against the feet";
    EXPECT_EQ(h.Phase(), VellumcrestGamePhase::Playing);
    EXPECT_EQ(h.Haptic().impactHeavy, 0);
    EXPECT_NEAR(player->GetTransform().Position().y, -3.0f, 1e-4) << "the pinned character did not move";

    ASSERT_TRUE(h.DrawStroke({{-0.6f, -1.5f}, {0, -1.5f}, {0.6f, -1.5f}}));
    ASSERT_TRUE(h.RunUntil([&] { return h.Phase() == VellumcrestGamePhase::GameOver; }, 2.0));
    EXPECT_EQ(h.Haptic().impactHeavy, 1);
    EXPECT_EQ(Count("HitSpark"), 1);
    EXPECT_TRUE(Presenter().GetCharacterPresenter()->RagdollPresenter()->Applied());
    EXPECT_FALSE(player->GetComponent<Engine::Rigidbody2D>()->IsKinematic());

    const double failedAt = h.Now();
    ASSERT_TRUE(h.RunUntil([&] { return h.Screen().RetryCalls() == 1; }, 2.0));
    EXPECT_NEAR(h.Now() - failedAt, 1.5, 0.05);
    EXPECT_EQ(h.Haptic().impactHeavy, 1);
}

}  // namespace
