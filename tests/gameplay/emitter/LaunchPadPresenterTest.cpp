// The launch pad in the physics world: what it catches, how long it holds, where the body lands.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "HazardTestSupport.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "gameplay/emitter/LaunchPadPresenter.h"

namespace HazardTest {
namespace {

using VCT::Presenter::LaunchPadPresenter;

// Builds the stage as JSON so that a test can vary the two timings. References are paths from the
// stage root, which is why the barrel is "Pad/Barrel" even when named from the pad itself.
nlohmann::json PadStage(float speed = 1, float fireDelay = 1) {
    auto json = nlohmann::json::parse(R"({ "name": "Stage", "children": [
      { "name": "Pad", "transform": { "position": [0, 0.25, 0] },
        "components": [ { "type": "BoxCollider2D", "size": [0.8, 0.5], "isTrigger": true },
                        { "type": "LaunchPadPresenter", "_targetPoint": { "$ref": "Target" },
                          "_barrel": { "$ref": "Pad/Barrel" }, "_fireEffect": { "$ref": "Pad/Flash" },
                          "_charredPresenter": { "$ref": "Pad" } },
                        { "type": "CharredPresenter", "_material": { "$asset": "Materials/Charred" } } ],
        "children": [ { "name": "Barrel", "components": [ { "type": "ShapeRenderer", "shape": "Box", "size": [0.2, 0.6] } ] },
                      { "name": "Flash", "components": [ { "type": "ParticleSystem", "playOnAwake": false } ] } ] },
      { "name": "Target", "transform": { "position": [3, 2, 0] } } ] })");
    // Index 1 is the LaunchPadPresenter, so reordering the components above would write these
    // fields into another one.
    json["children"][0]["components"][1]["_speed"] = speed;
    json["children"][0]["components"][1]["_fireDelay"] = fireDelay;
    return json;
}

class LaunchPad : public HazardFixture {
protected:
    // The pad is 0.5 high and centred at y 0.25, so it stands exactly on the ground, whose top is
    // 0. The pointers stay usable because the fixture's runtime outlives each test body.
    void SetUp() override {
        Ground(0);
        stageObject = &Build(PadStage());
        padObject = &stageObject->GetTransform().Find("Pad")->GetGameObject();
        pad = padObject->GetComponent<LaunchPadPresenter>();
        barrel = stageObject->GetTransform().Find("Pad/Barrel");
    }
    Engine::GameObject* stageObject = nullptr;
    Engine::GameObject* padObject = nullptr;
    LaunchPadPresenter* pad = nullptr;
    Engine::Transform* barrel = nullptr;
};

TEST_F(LaunchPad, StartsFinishedAndRegistered) {
    // Registration happens while Build runs: no frame has been stepped and the simulation start
    // has not been published.
    ASSERT_EQ(judge->enemies.size(), 1u);
    EXPECT_TRUE(pad->FinishAction());
}

TEST_F(LaunchPad, HoldsALandedBoxForItsFireDelayThenSendsItToTheTarget) {
    auto& box = Get<Engine::Rigidbody2D>(Box({0, 1.5f}));
    ASSERT_TRUE(RunUntil([&] { return !pad->FinishAction(); }, 2));
    const double caught = Now();
    EXPECT_FALSE(judge->AllFinished());
    // A held body is taken out of the simulation and moved to the pad's own position, not left
    // where it touched the trigger.
    EXPECT_FALSE(box.Simulated());
    EXPECT_NEAR(box.Position().x, 0, 1e-5);
    EXPECT_NEAR(box.Position().y, 0.25, 1e-5);

    // The flight takes 1 / speed = 1 s over an offset of (3, 1.75). Gravity costs 0.5 * 9.81 * 1 =
    // 4.905 of height in that time, so the upward speed is 1.75 + 4.905 = 6.655.
    const Engine::Vector2 v = LaunchPadPresenter::LaunchVelocity({0, 0.25f}, {3, 2}, 1);
    EXPECT_NEAR(v.x, 3, 1e-5);
    EXPECT_NEAR(v.y, 1.75 + 4.905, 1e-5);

    auto* barrelLook = barrel->GetGameObject().GetComponent<Engine::ShapeRenderer>();
    EXPECT_EQ(barrelLook->SharedMaterial(), nullptr);

    RunSeconds(0.5);  // hangs while the barrel turns
    EXPECT_NEAR(box.Position().y, 0.25, 1e-5);
    // The dot product nears 1 as the barrel lines up with the launch direction. Upright it is
    // 6.655 / 7.3, about 0.912, so halfway through it must have passed that without having
    // arrived.
    const float halfway = Engine::Vector3::Dot(barrel->Up(), Engine::Vector3(v, 0).Normalized());
    EXPECT_GT(halfway, Engine::Vector3::Dot(Engine::Vector3::Up(), Engine::Vector3(v, 0).Normalized()) + 1e-3f);
    EXPECT_LT(halfway, 0.9999f);

    ASSERT_TRUE(RunUntil([&] { return pad->FinishAction(); }, 2));
    EXPECT_GE(Now() - caught, 1.0 - 1e-6);
    EXPECT_LE(Now() - caught, 1.0 + 2 * FrameSeconds());
    const double fired = Now();
    EXPECT_TRUE(box.Simulated());
    // The tolerance leaves no room for a physics step between launch and check: even 1/60 s of
    // gravity would take 0.16 off the upward speed.
    EXPECT_NEAR(box.Velocity().x, v.x, 1e-4);
    EXPECT_NEAR(box.Velocity().y, v.y, 1e-4);
    EXPECT_GT(Engine::Vector3::Dot(barrel->Up(), Engine::Vector3(v, 0).Normalized()), 0.9999f);
    EXPECT_TRUE(padObject->GetTransform().Find("Flash")->GetGameObject().GetComponent<Engine::ParticleSystem>()->IsPlaying());
    EXPECT_NE(barrelLook->SharedMaterial(), nullptr);  // the pad is charred once it has fired

    // 1 / _speed seconds later it is at the target point (the fixed-step integration lags a little).
    ASSERT_TRUE(RunUntil([&] { return Now() - fired >= 1.0 - 1e-9; }, 2));
    EXPECT_LT(Engine::Vector2::Distance(box.Position(), {3, 2}), 0.3f);

    // Fired once: the pad does not catch the box again when it comes back down.
    RunSeconds(2);
    EXPECT_TRUE(pad->FinishAction());
    EXPECT_TRUE(box.Simulated());
}

TEST_F(LaunchPad, NeverCatchesADrawnStroke) {
    // The tag is what spares this body: it falls onto the same spot as the box that is caught
    // above. Checking after every step also catches a hold that lasts a single frame.
    auto& stroke = Get<Engine::Rigidbody2D>(Box({0, 1.5f}, {1.0f, 0.1f}, "Line"));
    for (int frame = 0; frame < 120; ++frame) {
        rt.Step();
        ASSERT_TRUE(pad->FinishAction()) << frame;
        ASSERT_TRUE(stroke.Simulated()) << frame;
    }
    EXPECT_NEAR(stroke.Position().y, 0.05, 0.05);  // came to rest on the ground through the pad
}

TEST_F(LaunchPad, StaysUnfinishedUntilEveryCaughtBodyIsFired) {
    // The boxes fall 0.3 and 1.5 units to the pad's top, about 0.25 s and 0.55 s. The second
    // therefore arrives well within the first one's 1 s hold.
    auto& first = Get<Engine::Rigidbody2D>(Box({0, 1.0f}));
    auto& second = Get<Engine::Rigidbody2D>(Box({0, 2.2f}));
    ASSERT_TRUE(RunUntil([&] { return !first.Simulated(); }, 2));
    ASSERT_TRUE(RunUntil([&] { return !second.Simulated(); }, 2));  // caught while the first is aimed
    ASSERT_TRUE(RunUntil([&] { return first.Simulated(); }, 2));
    EXPECT_FALSE(pad->FinishAction());  // still holds the second
    ASSERT_TRUE(RunUntil([&] { return second.Simulated(); }, 2));
    EXPECT_TRUE(pad->FinishAction());
}

TEST_F(LaunchPad, LosingTheBarrelMidAimLetsTheBodyGoWithoutFiring) {
    auto& box = Get<Engine::Rigidbody2D>(Box({0, 1.5f}));
    ASSERT_TRUE(RunUntil([&] { return !pad->FinishAction(); }, 2));
    rt.Destroy(barrel->GetGameObject());
    RunSeconds(0.1);
    EXPECT_TRUE(pad->FinishAction());
    EXPECT_TRUE(box.Simulated());
    RunSeconds(1.5);
    // A launched box moves sideways at 3 units per second and would pass 0.5 in under 0.2 s, so
    // staying near x 0 proves that no launch took place.
    EXPECT_LT(std::abs(box.Position().x), 0.5f);  // dropped, not launched toward the target
}

}  // namespace
}  // namespace HazardTest
