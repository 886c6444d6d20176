/*
 * Drives 3D rigid bodies without colliders through a headless runtime and checks the arithmetic of
 * their motion: gravity, forces, drag, constraints and the refusal of non-finite input. Each test
 * makes its bodies through the fixture, sets them up and runs whole frames. Since one frame is one
 * fixed step of 0.02 s, the expected velocities and positions can be worked out by hand.
 */
#include "engine/physics/Physics3D.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody3D.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

using namespace Engine;

class Physics3DTest : public ::testing::Test {
protected:
    Rigidbody3D& Body(const std::string& name) {
        return rt.CreateGameObject(name).AddComponent<Rigidbody3D>();
    }
    static Vector3 Pos(const Rigidbody3D& b) { return b.GetTransform().Position(); }

    // Must be declared before physics, which is built from it and refers to a system that was
    // handed over to it.
    Runtime rt{PhysicsTest::FixedStepFrames()};
    Physics3D& physics = rt.AddSystem(std::make_unique<Physics3D>(rt));
};

TEST_F(Physics3DTest, FallsUnderGravityUnlessKinematicOrWeightless) {
    auto& falling = Body("Debris");
    auto& kinematic = Body("Held");
    kinematic.SetIsKinematic(true);
    auto& floating = Body("Float");
    floating.SetUseGravity(false);
    // Fifty frames make one second, so the speed is 9.81. The distance may miss 4.905 by about
    // 0.1, because steps of constant speed only approximate the curve.
    rt.RunFrames(50);
    EXPECT_NEAR(falling.Velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(Pos(falling).y, -0.5f * 9.81f, 0.15f);
    EXPECT_EQ(Pos(kinematic), Vector3{});
    EXPECT_EQ(Pos(floating), Vector3{});
}

TEST_F(Physics3DTest, ImpulsesActAtOnceAndForcesOverAStep) {
    auto& b = Body("Block");
    b.SetUseGravity(false);
    b.SetMass(2);
    b.AddForce({2, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(b.Velocity().x, 1, 1e-6f);
    b.AddForce({0, 0, 4});
    rt.RunFrames(1);
    EXPECT_NEAR(b.Velocity().z, 4.0f / 2 * 0.02f, 1e-6f);
    EXPECT_NEAR(Pos(b).x, 0.02f, 1e-6f);
}

TEST_F(Physics3DTest, DragConstraintsAndSpinLimit) {
    auto& b = Body("Block");
    b.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationZ);
    b.SetDrag(5);
    b.SetVelocity({1, 0, 0});
    b.AddTorque({0, 0, 100}, ForceMode::Impulse);
    b.AddTorque({100, 0, 0}, ForceMode::Impulse);
    // Over 0.2 s a drag of 5 leaves about e^-1 = 0.37 of the speed, which is below 0.5.
    rt.RunFrames(10);
    EXPECT_EQ(Pos(b).y, 0);
    EXPECT_LT(b.Velocity().x, 0.5f);
    EXPECT_EQ(b.AngularVelocity().z, 0);
    EXPECT_LE(b.AngularVelocity().Magnitude(), Rigidbody3D::DefaultMaxAngularVelocity + 1e-4f);
    EXPECT_GT(Quaternion::Angle(b.GetTransform().Rotation(), Quaternion::Identity()), 10);
}

TEST_F(Physics3DTest, NonFiniteInputIsRefused) {
    rt.GetLog().SetCapture(true);
    auto& b = Body("Chip");
    b.AddForce({NAN, 0, 0});
    b.SetVelocity({0, INFINITY, 0});
    rt.RunFrames(2);
    EXPECT_TRUE(Pos(b).IsFinite());
    // Exactly two lines: one for each refused call, and none added while the frames run.
    EXPECT_EQ(rt.GetLog().Count("Rigidbody3D on 'Chip': refused a non-finite"), 2);
}

}  // namespace
