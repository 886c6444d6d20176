// The physics components as templates give them: registered names and fields.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/ReadContext.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/PhysicsRegistration.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

using namespace PhysicsTest;
using nlohmann::json;

// Drives the component registry with JSON entries and checks the components that come out.
// Registration runs in the constructor, so each test starts with a filled registry, and Build
// works in the world inherited from PhysicsWorldTest.
class PhysicsTemplateTest : public PhysicsWorldTest {
protected:
    PhysicsTemplateTest() { RegisterPhysicsComponents(registry); }

    // Builds an object from component entries the way the template loader does: fields first,
    // creation hooks after.
    GameObject& Build(const std::string& name, const json& components) {
        GameObject& o = rt.CreateGameObjectDeferred(name);
        // The label given here is what LoadedFieldsShapeTheBody searches the log for, so the two
        // strings must stay equal.
        ReadContext ctx(rt.GetLog(), "Stages/test");
        // Every entry needs a "type" key: the entry is const, and nlohmann's const operator[] must
        // not be used on a key that is absent.
        for (const auto& c : components) registry.Create(c["type"].get<std::string>(), o, c, ctx, "/components");
        rt.Activate(o);
        return o;
    }

    ComponentRegistry registry;
};

TEST_F(PhysicsTemplateTest, EveryComponentIsRegistered) {
    for (const char* name : {"Rigidbody2D", "BoxCollider2D", "CircleCollider2D", "CapsuleCollider2D",
                             "PolygonCollider2D", "EdgeCollider2D", "HingeJoint2D", "Rigidbody3D", "MeshCollider"})
        EXPECT_TRUE(registry.Has(name)) << name;
}

TEST_F(PhysicsTemplateTest, LoadedFieldsShapeTheBody) {
    GameObject& o = Build("Crate", json::parse(R"([
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "mass": 3, "gravityScale": 0, "drag": 0.5,
         "constraints": "FreezeRotation", "collisionDetection": 1, "simulated": false},
        {"type": "BoxCollider2D", "size": [2, 1], "offset": [1, 0], "isTrigger": true, "friction": 0.1,
         "bounciness": 0.5},
        {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [1, 1], [0, 1]]},
        {"type": "CapsuleCollider2D", "size": [1, 3], "direction": "Horizontal"}
    ])"));
    auto& body = *o.GetComponent<Rigidbody2D>();
    EXPECT_EQ(body.BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(body.Mass(), 3);
    EXPECT_FLOAT_EQ(body.GravityScale(), 0);
    EXPECT_FLOAT_EQ(body.Drag(), 0.5f);
    EXPECT_TRUE(body.FreezeRotation());
    // The enum was given as the number 1 here, while bodyType and direction were given by name;
    // both forms have to load.
    EXPECT_EQ(body.CollisionDetection(), CollisionDetectionMode2D::Continuous);
    EXPECT_FALSE(body.Simulated());
    auto& box = *o.GetComponent<BoxCollider2D>();
    EXPECT_TRUE(box.IsTrigger());
    EXPECT_FLOAT_EQ(box.SharedMaterial().bounciness, 0.5f);
    // A box 2 wide shifted by 1 spans x from 0 to 2, which gives centre 1 and half-width 1.
    EXPECT_NEAR(box.Bounds().center.x, 1, 1e-5f);
    EXPECT_NEAR(box.Bounds().extents.x, 1, 1e-5f);
    EXPECT_EQ(o.GetComponent<PolygonCollider2D>()->ShapeCount(), 1);
    EXPECT_EQ(o.GetComponent<CapsuleCollider2D>()->Direction(), CapsuleDirection2D::Horizontal);
    // Box, polygon and capsule count once each, and being a trigger does not leave the box out.
    EXPECT_EQ(body.AttachedColliderCount(), 3);
    EXPECT_EQ(rt.GetLog().Count("Stages/test"), 0);
}

TEST_F(PhysicsTemplateTest, UnusableLoadedValuesFallBackWithALine) {
    GameObject& o = Build("Odd", json::parse(R"([{"type": "Rigidbody2D", "mass": -2, "drag": -1}])"));
    // The two fields fall back differently: mass -2 becomes the default mass, while drag -1
    // becomes 0.
    EXPECT_FLOAT_EQ(o.GetComponent<Rigidbody2D>()->Mass(), Rigidbody2D::DefaultMass);
    EXPECT_FLOAT_EQ(o.GetComponent<Rigidbody2D>()->Drag(), 0);
    EXPECT_TRUE(rt.GetLog().Contains("Rigidbody2D on 'Odd': mass"));
}

// Stage files that once hung the game at launch: each product below overflows a float inside the
// mass and inertia set-up. Each is refused with one line and the world goes on.
struct OverflowingBody {
    // Becomes the suffix of the test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* components;
    float scale;
    const char* logged;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// otherwise failures show the parameter as raw bytes.
void PrintTo(const OverflowingBody& c, std::ostream* os) { *os << c.name; }

// The base fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class OverflowingBodyTest : public PhysicsTemplateTest, public ::testing::WithParamInterface<OverflowingBody> {};

TEST_P(OverflowingBodyTest, IsRefusedWithOneLineAndTheWorldGoesOn) {
    GameObject& o = Build("Heavy", json::parse(GetParam().components));
    // Applied after Build has activated the object, so a huge scale arrives as a change to a live
    // body, not as loaded data.
    o.GetTransform().SetLocalScale({GetParam().scale, GetParam().scale, 1});
    GameObject& other = Box("Other", {3, 1}, {0.5f, 0.5f});
    Steps(5);
    // Exactly one line after five steps: a refusal repeated on each step would fail here.
    EXPECT_EQ(rt.GetLog().Count("'Heavy'"), 1);
    EXPECT_TRUE(rt.GetLog().Contains(GetParam().logged));
    auto& body = *o.GetComponent<Rigidbody2D>();
    EXPECT_TRUE(body.Position().IsFinite());
    EXPECT_TRUE(std::isfinite(body.Inertia()));
    EXPECT_LE(body.Mass(), MaxBodyMass);
    EXPECT_LT(Pos(other).y, 1) << "the world goes on";
}

// Float ends near 3.4e38. The far box needs about 1e38 * (1e5)^2 = 1e48, the far circle (1e20)^2 =
// 1e40, and the huge scale squared is 1e76. The outline's corner at 3e7 is refused for its reach.
INSTANTIATE_TEST_SUITE_P(
    Refused, OverflowingBodyTest,
    ::testing::Values(
        OverflowingBody{"HugeMassFarBox",
                        R"([{"type": "Rigidbody2D", "mass": 1e38}, {"type": "BoxCollider2D", "offset": [1e5, 0]}])", 1,
                        "Rigidbody2D on 'Heavy': mass"},
        OverflowingBody{"FarCircle",
                        R"([{"type": "Rigidbody2D", "mass": 2}, {"type": "CircleCollider2D", "offset": [1e20, 0]}])",
                        1, "CircleCollider2D on 'Heavy': its geometry reaches past"},
        OverflowingBody{"HugeScale", R"([{"type": "Rigidbody2D", "mass": 5}, {"type": "BoxCollider2D"}])", 1e38f,
                        "'Heavy' has a non-finite or out-of-range scale"},
        OverflowingBody{"FarOutline",
                        R"([{"type": "Rigidbody2D"}, {"type": "PolygonCollider2D", "points": [[0, 0], [3e7, 0], [0, 1]]}])",
                        1, "its geometry reaches past"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
