// Contacts and triggers reach game code after the step, on both sides, and handlers may change the
// world freely.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

using namespace PhysicsTest;

using ContactTest = PhysicsWorldTest;

// The first landing is recorded from both sides and compared field by field. The box's handler
// also creates a new body, which works only if events are delivered once the step has finished.
TEST_F(ContactTest, EnterReachesBothObjectsAfterTheStepWithTagsAndPoints) {
    GameObject& ground = Ground(0, "Ground");
    auto& groundLog = ground.AddComponent<ContactLog>();
    GameObject& box = Box("Box", {0, 1}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic, "Rigid");
    auto& boxLog = box.AddComponent<ContactLog>();
    Ref<GameObject> spawned;
    float yAtEnter = 0;
    boxLog.onEnter = [&](const Collision2D&) {
        // Creating a body inside the Box2D step would trip its world lock.
        yAtEnter = Pos(box).y;
        spawned = &Box("Spawned", {3, 2}, {0.2f, 0.2f});
    };

    ASSERT_TRUE(rt.RunUntil([&] { return boxLog.Count("Enter") > 0; }, 200));
    // The box starts at 1 and comes to rest at 0.25, so a height below 0.5 shows that its
    // transform was already updated when the handler ran.
    EXPECT_LT(yAtEnter, 0.5f) << "handlers see the pose of the step they are told about";
    ASSERT_EQ(groundLog.Count("Enter"), 1);
    EXPECT_EQ(groundLog.First("Enter")->other, "Box");
    EXPECT_EQ(groundLog.First("Enter")->otherTag, "Rigid");
    EXPECT_EQ(boxLog.First("Enter")->otherTag, "Ground");

    // Each side gets its own view of the contact: collider and rigidbody belong to the other
    // object, otherCollider and otherRigidbody to the listener. The ground has no body, hence the
    // null rigidbody.
    const Collision2D& c = boxLog.First("Enter")->collision;
    EXPECT_EQ(c.collider.Get(), ground.GetComponent<Collider2D>());
    EXPECT_EQ(c.otherCollider.Get(), box.GetComponent<Collider2D>());
    EXPECT_EQ(c.rigidbody.Get(), nullptr);
    EXPECT_EQ(c.otherRigidbody.Get(), &Body(box));
    ASSERT_GE(c.ContactCount(), 1);
    EXPECT_NEAR(c.contacts[0].point.y, 0, 0.03f);
    EXPECT_NEAR(c.contacts[0].normal.y, 1, 1e-3f) << "points out of the ground, into the box";
    EXPECT_NEAR(groundLog.First("Enter")->collision.contacts[0].normal.y, -1, 1e-3f);
    // This is the other side's velocity minus the listener's. The ground is at rest and the box
    // moves down, so y is positive, and it has to be the speed before the impact stopped the box.
    EXPECT_GT(c.relativeVelocity.y, 1) << "the ground comes up at the falling box";

    ASSERT_TRUE(spawned);
    Steps(10);
    // The spawned box started at 2, so having dropped shows that a body made inside a handler is
    // simulated like any other.
    EXPECT_LT(Pos(*spawned).y, 2);
}

TEST_F(ContactTest, StayWhileTouchingThenExitOnBothSides) {
    GameObject& ground = Ground();
    auto& groundLog = ground.AddComponent<ContactLog>();
    GameObject& box = Box("Box", {0, 0.5f}, {0.5f, 0.5f});
    auto& boxLog = box.AddComponent<ContactLog>();
    ASSERT_TRUE(rt.RunUntil([&] { return boxLog.Count("Enter") == 1; }, 100));
    Steps(5);
    EXPECT_GT(boxLog.Count("Stay"), 0);
    EXPECT_GT(groundLog.Count("Stay"), 0);
    EXPECT_EQ(boxLog.Count("Exit"), 0);

    // Moving the box away by its transform must end the contact as a real separation would, with
    // one Exit for each side.
    box.GetTransform().SetPosition({0, 5, 0});
    Steps(2);
    EXPECT_EQ(boxLog.Count("Exit"), 1);
    EXPECT_EQ(groundLog.Count("Exit"), 1);
}

// The cart has the body but no collider, and the wheel has the collider but no body. One landing
// must be heard by both of them, yet the ground must count it once.
TEST_F(ContactTest, ChildColliderContactsReachItsObjectAndItsBodysObject) {
    Ground();
    GameObject& cart = Object("Cart", {0, 1}, "Cart");
    cart.AddComponent<Rigidbody2D>();
    auto& cartLog = cart.AddComponent<ContactLog>();
    GameObject& wheel = rt.CreateGameObject("Wheel");
    wheel.GetTransform().SetParent(&cart.GetTransform(), false);
    wheel.GetTransform().SetLocalPosition({0, -0.5f, 0});
    wheel.AddComponent<CircleCollider2D>().SetRadius(0.25f);
    auto& wheelLog = wheel.AddComponent<ContactLog>();
    auto& groundLog = rt.Find("Ground")->AddComponent<ContactLog>();

    ASSERT_TRUE(rt.RunUntil([&] { return wheelLog.Count("Enter") > 0; }, 200));
    EXPECT_EQ(cartLog.Count("Enter"), 1);
    // Even in the cart's log the listener's collider is the wheel's, so a handler on the body can
    // tell which part was hit.
    EXPECT_EQ(cartLog.First("Enter")->collision.otherCollider.Get(), wheel.GetComponent<Collider2D>());
    ASSERT_EQ(groundLog.Count("Enter"), 1);
    // The other side is named by its body's object: that is where its tag is read.
    EXPECT_EQ(groundLog.First("Enter")->other, "Cart");
    EXPECT_EQ(groundLog.First("Enter")->collision.collider.Get(), wheel.GetComponent<Collider2D>());
}

TEST_F(ContactTest, DestroyedObjectsMissTheirPendingEvents) {
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        // Both passes share one world. The handlers of the first pass hold references to locals
        // that no longer exist in the second, so their objects must be gone before the world steps
        // again.
        for (GameObject* o : rt.AllObjects()) rt.DestroyImmediate(*o);
        GameObject& ground = Ground();
        auto& groundLog = ground.AddComponent<ContactLog>();
        int boxEnters = 0;
        std::vector<Ref<GameObject>> boxes;
        for (float x : {-1.0f, 1.0f}) {
            GameObject& b = Box("Box", {x, 0.5f}, {0.5f, 0.5f});
            b.AddComponent<ContactLog>().onEnter = [&](const Collision2D&) { ++boxEnters; };
            boxes.emplace_back(&b);
        }
        // Both land in the same step; the first event the ground hears destroys them both.
        groundLog.onEnter = [&](const Collision2D&) {
            for (auto& b : boxes)
                if (b) immediate ? rt.DestroyImmediate(*b) : rt.Destroy(*b);
        };
        ASSERT_TRUE(rt.RunUntil([&] { return groundLog.Count("Enter") > 0; }, 100));
        Steps(2);
        // A box may hear its own landing before the ground does, so one call is allowed. Once the
        // ground's handler has run, neither box may hear anything.
        EXPECT_LE(boxEnters, 1);
        EXPECT_FALSE(boxes[0]);
        EXPECT_FALSE(boxes[1]);
        // Immediate destruction removes the second box before its event is delivered, so the
        // ground hears one. With Destroy the boxes last until the events are through, so it hears
        // both.
        EXPECT_EQ(groundLog.Count("Enter"), immediate ? 1 : 2);
    }
}

// The balloon has no body, so the falling stroke lands on it, and the handler then changes a third
// object that has no part in the contact.
TEST_F(ContactTest, HandlerCanSwitchABodyToDynamic) {
    GameObject& target = Box("Target", {3, 3}, {0.5f, 0.5f}, RigidbodyType2D::Kinematic);
    GameObject& balloon = Box("Balloon", {0, 0}, {1, 1}, std::nullopt);
    balloon.AddComponent<ContactLog>().onEnter = [&](const Collision2D& c) {
        if (c.gameObject->CompareTag("Line")) Body(target).SetIsKinematic(false);
    };
    Box("Stroke", {0, 2}, {0.3f, 0.3f}, RigidbodyType2D::Dynamic, "Line");
    Steps(60);
    EXPECT_EQ(Body(target).BodyType(), RigidbodyType2D::Dynamic);
    // The target hung at 3 while kinematic, so the drop shows that the switch reached the
    // simulation and not just the BodyType value.
    EXPECT_LT(Pos(target).y, 2.5f);
}

// The water spans y from -0.5 to 0.5 with nothing below it, so within 80 steps the ball enters at
// the top, passes through and leaves at the bottom, giving each side the whole sequence.
TEST_F(ContactTest, TriggerEnterStayExitWithTheOtherCollider) {
    GameObject& water = Box("Water", {0, 0}, {4, 1}, std::nullopt, "Water");
    water.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto& waterLog = water.AddComponent<ContactLog>();
    GameObject& ball = Box("Ball", {0, 1.5f}, {0.2f, 0.2f}, RigidbodyType2D::Dynamic, "Rigid");
    auto& ballLog = ball.AddComponent<ContactLog>();
    Steps(80);
    EXPECT_EQ(waterLog.Count("TriggerEnter"), 1);
    EXPECT_GT(waterLog.Count("TriggerStay"), 0);
    EXPECT_EQ(waterLog.Count("TriggerExit"), 1);
    EXPECT_EQ(waterLog.First("TriggerEnter")->otherTag, "Rigid");
    EXPECT_EQ(ballLog.Count("TriggerEnter"), 1);
    EXPECT_EQ(ballLog.First("TriggerEnter")->otherTag, "Water");
    EXPECT_EQ(ballLog.Count("Enter"), 0) << "a trigger is no collision";
}

// The handler writes the transform after the step has set it. The new place must win over the
// simulated pose and reach the body too. Only x is checked, because the box goes on falling.
TEST_F(ContactTest, TeleportInsideATriggerHandlerSticks) {
    GameObject& portal = Box("Portal", {0, 0}, {1, 1}, std::nullopt);
    portal.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    portal.AddComponent<ContactLog>().onTriggerEnter = [](Collider2D& other) {
        other.GetTransform().SetPosition({10, 5, 0});
    };
    GameObject& box = Box("Box", {0, 1}, {0.2f, 0.2f});
    Steps(40);
    EXPECT_NEAR(Pos(box).x, 10, 1e-3f);
    EXPECT_NEAR(Body(box).Position().x, 10, 1e-3f);
}

// Box2D remakes a body's contacts when its type or shapes change; the game must not hear a
// second Enter for a contact that never ended.
TEST_F(ContactTest, TypeChangesAndRebuildsDoNotRestartContacts) {
    auto& groundLog = Ground().AddComponent<ContactLog>();
    // At 0.25 the box starts exactly on the ground, so the contact exists from the beginning and
    // is never broken by a bounce.
    GameObject& box = Box("Box", {0, 0.25f}, {0.5f, 0.5f});
    Steps(20);
    ASSERT_EQ(groundLog.Count("Enter"), 1);
    Body(box).SetBodyType(RigidbodyType2D::Kinematic);
    Body(box).SetBodyType(RigidbodyType2D::Dynamic);
    Steps(3);
    box.GetComponent<BoxCollider2D>()->SetSize({0.6f, 0.5f});
    // The size and scale changes widen the box but leave its height alone, so its bottom stays on
    // the ground and the contact really does continue through the rebuilds.
    box.GetTransform().SetLocalScale({1.1f, 1, 1});
    Steps(10);
    EXPECT_EQ(groundLog.Count("Enter"), 1);
    EXPECT_EQ(groundLog.Count("Exit"), 0);
}

TEST_F(ContactTest, DisablingAColliderEndsItsContacts) {
    auto& groundLog = Ground().AddComponent<ContactLog>();
    GameObject& box = Box("Box", {0, 0.25f}, {0.5f, 0.5f});
    Steps(20);
    ASSERT_EQ(groundLog.Count("Enter"), 1);
    rt.Find("Ground")->GetComponent<BoxCollider2D>()->SetEnabled(false);
    Steps(30);
    // The Exit is expected on the ground itself, the object whose collider was switched off, so
    // disabling must not silence the closing event.
    EXPECT_EQ(groundLog.Count("Exit"), 1);
    EXPECT_LT(Pos(box).y, -1) << "nothing holds it up any more";
}

// The exception must stop at the failing handler: stepping goes on, the ground still gets its
// Enter, and the log names the callback, the object and the exception's text.
TEST_F(ContactTest, AThrowingHandlerIsLoggedAndOthersStillHear) {
    auto& groundLog = Ground().AddComponent<ContactLog>();
    GameObject& box = Box("Box", {0, 0.5f}, {0.5f, 0.5f});
    box.AddComponent<ContactLog>().onEnter = [](const Collision2D&) { throw std::runtime_error("boom"); };
    Steps(30);
    EXPECT_EQ(groundLog.Count("Enter"), 1);
    EXPECT_TRUE(rt.GetLog().Contains("OnCollisionEnter2D on 'Box' failed: boom"));
}

}  // namespace
