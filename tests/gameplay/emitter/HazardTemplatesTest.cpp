// The templates the hazards spawn, and the walking enemy, load cleanly and carry what the code needs.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "HazardTestSupport.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/enemy/EnemyPresenterBase.h"
#include "gameplay/enemy/FieldMoverPresenter.h"

namespace HazardTest {
namespace {

// One row per template, with the tag its spawned objects must carry. A row without a body stands
// for a visual effect, which is checked for particles instead.
struct SpawnedTemplate {
    const char* path;
    const char* tag;
    bool body;  // thrown objects need a 2D body for their impulse or velocity
    friend void PrintTo(const SpawnedTemplate& c, std::ostream* os) { *os << c.path; }
};

class SpawnedTemplates : public HazardFixture, public ::testing::WithParamInterface<SpawnedTemplate> {};

// Anything above Info in the log fails the test, so a template that loads but complains about a
// field is caught too. The message text is printed with the failure.
TEST_P(SpawnedTemplates, LoadWithoutComplaintsAndCarryTheirTagAndBody) {
    const SpawnedTemplate& c = GetParam();
    Engine::GameObject* object = Engine::Instantiate(rt, std::string_view(c.path));
    ASSERT_NE(object, nullptr);
    for (const auto& line : rt.GetLog().Lines())
        EXPECT_EQ(line.level, Engine::LogLevel::Info) << line.text;
    EXPECT_EQ(object->Tag(), c.tag);
    if (c.body) {
        EXPECT_NE(object->GetComponent<Engine::Rigidbody2D>(), nullptr);
        // Asking for the collider base class accepts any shape, so a template may change its
        // outline without breaking this test.
        EXPECT_NE(object->GetComponent<Engine::Collider2D>(), nullptr);
    } else {
        EXPECT_FALSE(object->GetComponentsInChildren<Engine::ParticleSystem>().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stage, SpawnedTemplates,
    ::testing::Values(SpawnedTemplate{"Prefabs/Stage/Shell", "Rigid", true},
                      SpawnedTemplate{"Prefabs/Stage/Raindrop", "Raindrops", true},
                      SpawnedTemplate{"Prefabs/Stage/Bullet", "Spike", true},
                      SpawnedTemplate{"Prefabs/Stage/WaterDrop", "Raindrops", true},
                      SpawnedTemplate{"Prefabs/Stage/Corn", "Untagged", true},
                      SpawnedTemplate{"Prefabs/Stage/Explosion", "Untagged", false},
                      SpawnedTemplate{"Prefabs/Stage/BurstEffect", "Untagged", false}),
    [](const auto& info) {
        // Test names may not contain slashes, so the part after the last one is used:
        // Prefabs/Stage/Shell becomes Shell. The names after the last slash must therefore stay
        // unique.
        std::string name = info.param.path;
        return name.substr(name.rfind('/') + 1);
    });

// The container is passed along so the walker gets its judge injected, without which it could not
// register.
TEST_F(HazardFixture, WalkerTemplateIsAGroundEnemyWithARouteAndItsModelFirst) {
    Engine::GameObject* walker = Engine::Instantiate(rt, "Prefabs/Enemies/Walker", {.container = container.get()});
    ASSERT_NE(walker, nullptr);
    for (const auto& line : rt.GetLog().Lines())
        EXPECT_EQ(line.level, Engine::LogLevel::Info) << line.text;
    EXPECT_NE(walker->GetComponent<VCT::Presenter::EnemyPresenterBase>(), nullptr);
    EXPECT_NE(walker->GetComponent<VCT::Presenter::FieldMoverPresenter>(), nullptr);
    EXPECT_NE(walker->GetComponent<Engine::Rigidbody2D>(), nullptr);
    // Must hold before the first child is read. The model's place as child 0 is part of what is
    // tested, so new children belong after it.
    ASSERT_GT(walker->GetTransform().ChildCount(), 0);
    EXPECT_EQ(walker->GetTransform().GetChild(0)->GetGameObject().Name(), "Model");
    // Turned left, toward its route, and drawn facing the camera.
    EXPECT_LT(walker->GetTransform().GetChild(0)->Forward().x, -0.99f);
    // The walker carries two presenters but must appear in the judge's list once.
    EXPECT_EQ(judge->enemies.size(), 1u);
}

}  // namespace
}  // namespace HazardTest
