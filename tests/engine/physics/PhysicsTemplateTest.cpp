// The physics components as templates give them: registered names and fields.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/ReadContext.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/PhysicsRegistration.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

using namespace PhysicsTest;
using nlohmann::json;

class PhysicsTemplateTest : public PhysicsWorldTest {
protected:
    // The base class has built the runtime and the registry member exists by the time this body
    // runs, so the components can be registered here.
    PhysicsTemplateTest() { RegisterPhysicsComponents(registry); }

    // Builds an object from component entries the way the template loader does: fields first,
    // creation hooks after.
    GameObject& Build(const std::string& name, const json& components) {
        // Deferred creation holds the hooks back until Activate, so a body or collider starts with
        // its loaded fields and not with defaults.
        GameObject& o = rt.CreateGameObjectDeferred(name);
        ReadContext ctx(rt.GetLog(), "Stages/test");
        // The whole entry goes to the registry: "type" selects the component and the other keys
        // are its fields.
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
    // Enum fields appear both as names and as a number: collisionDetection 1 is read as
    // Continuous. The box of size 2 by 1, shifted by 1, gives a centre at x = 1 and a half width
    // of 1. The polygon is a square, so a single convex shape is enough for it.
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
    EXPECT_EQ(body.CollisionDetection(), CollisionDetectionMode2D::Continuous);
    EXPECT_FALSE(body.Simulated());
    auto& box = *o.GetComponent<BoxCollider2D>();
    EXPECT_TRUE(box.IsTrigger());
    EXPECT_FLOAT_EQ(box.SharedMaterial().bounciness, 0.5f);
    EXPECT_NEAR(box.Bounds().center.x, 1, 1e-5f);
    EXPECT_NEAR(box.Bounds().extents.x, 1, 1e-5f);
    EXPECT_EQ(o.GetComponent<PolygonCollider2D>()->ShapeCount(), 1);
    EXPECT_EQ(o.GetComponent<CapsuleCollider2D>()->Direction(), CapsuleDirection2D::Horizontal);
    // The three colliders attach to the body on their own object.
    EXPECT_EQ(body.AttachedColliderCount(), 3);
    // This is the path given to the ReadContext in Build, so a count of 0 means that no complaint
    // about the entries named it.
    EXPECT_EQ(rt.GetLog().Count("Stages/test"), 0);
}

TEST_F(PhysicsTemplateTest, UnusableLoadedValuesFallBackWithALine) {
    GameObject& o = Build("Odd", json::parse(R"([{"type": "Rigidbody2D", "mass": -2, "drag": -1}])"));
    // A mass of -2 goes back to the default, while a drag of -1 becomes 0.
    EXPECT_FLOAT_EQ(o.GetComponent<Rigidbody2D>()->Mass(), Rigidbody2D::DefaultMass);
    EXPECT_FLOAT_EQ(o.GetComponent<Rigidbody2D>()->Drag(), 0);
    EXPECT_TRUE(rt.GetLog().Contains("Rigidbody2D on 'Odd': mass"));
}

}  // namespace
