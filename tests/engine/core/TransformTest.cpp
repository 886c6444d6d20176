/*
 * Checks rotations and transforms: Euler angles converted there and back, world poses composed
 * through parents, reparenting, lookup by path, and the cached pose with its observers. The
 * quaternion tests need no runtime, while the transform tests share a fixture with two unrelated
 * root objects that each test links as it needs. Most expected positions can be worked out by hand
 * from scale, then rotation, then translation. The observer test walks one hierarchy through a
 * chain of changes, so its steps depend on the ones before them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

// The tolerance is absolute and applies to x, y and z separately. Angle comparisons pass a looser
// 1e-2, because they are in degrees and go through a quaternion.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Angles in degrees. The second member is what reading the quaternion gives back, which differs
// from the input when that lies outside 0 to 360.
struct EulerCase {
    Vector3 in;
    Vector3 readBack;
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, ReadsBackInZeroTo360) {
    Quaternion q = Quaternion::Euler(GetParam().in);
    ExpectNear(q.EulerAngles(), GetParam().readBack, 1e-2f);
    // The read-back angles describe the same rotation.
    EXPECT_LT(Quaternion::Angle(q, Quaternion::Euler(q.EulerAngles())), 0.05f);
}

// Inputs outside the range come back moved by a full turn: -90 + 360 = 270, 450 - 360 = 90 and -30
// + 360 = 330.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{0, 0, 90}, {0, 0, 90}},
                                           EulerCase{{0, 0, -90}, {0, 0, 270}}, EulerCase{{0, 0, 450}, {0, 0, 90}},
                                           EulerCase{{30, 45, 60}, {30, 45, 60}},
                                           EulerCase{{-30, 200, 10}, {330, 200, 10}},
                                           EulerCase{{0, 180, 0}, {0, 180, 0}}));

TEST(Quaternion, EulerIsAppliedZThenXThenY) {
    // z 90 takes +x to +y; then x 90 takes +y to +z; then y 90 takes +z to +x.
    Quaternion q = Quaternion::Euler(90, 90, 90);
    ExpectNear(q * Vector3{1, 0, 0}, {1, 0, 0});
    Quaternion zOnly = Quaternion::Euler(0, 0, 90);
    // The combined turn brings +x back to itself, which a rotation that did nothing would do too.
    // The z turn alone shows that the vector really moves.
    ExpectNear(zOnly * Vector3{1, 0, 0}, {0, 1, 0});
}

struct TransformTest : ::testing::Test {
    // The runtime is declared ahead of the two references because members are initialised in order
    // of declaration, and both objects are created from it.
    Runtime rt{[] { RuntimeOptions o; o.echoLog = false; return o; }()};
    GameObject& parent = rt.CreateGameObject("parent");
    GameObject& child = rt.CreateGameObject("child");
};

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    Transform& p = parent.GetTransform();
    Transform& c = child.GetTransform();
    p.SetPosition({10, 0, 0});
    p.SetEulerAngles({0, 0, 90});
    p.SetLocalScale({2, 2, 2});
    c.SetParent(&p, false);
    c.SetLocalPosition({1, 0, 0});
    // Local (1, 0, 0) is doubled to (2, 0, 0), turned 90 degrees about z to (0, 2, 0), then moved
    // by the parent's (10, 0, 0).
    ExpectNear(c.Position(), {10, 2, 0});
    ExpectNear(c.EulerAngles(), {0, 0, 90}, 1e-2f);
    ExpectNear(c.LossyScale(), {2, 2, 2});
    c.SetPosition({10, 4, 0});
    // The same steps backwards: world (10, 4, 0) less the parent's position is (0, 4, 0), turned
    // back it is (4, 0, 0), and halved it is (2, 0, 0).
    ExpectNear(c.LocalPosition(), {2, 0, 0});
    ExpectNear(p.InverseTransformPoint(p.TransformPoint({3, -1, 5})), {3, -1, 5});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseByDefault) {
    Transform& p = parent.GetTransform();
    Transform& c = child.GetTransform();
    p.SetPosition({5, 5, 0});
    p.SetEulerAngles({0, 0, 45});
    c.SetPosition({1, 2, 3});
    c.SetEulerAngles({0, 0, 10});
    // With the second argument left out the world pose is kept, so the local pose must be
    // recomputed against the new parent, and once more when the parent is removed below.
    c.SetParent(&p);
    ExpectNear(c.Position(), {1, 2, 3});
    ExpectNear(c.EulerAngles(), {0, 0, 10}, 1e-2f);
    c.SetParent(nullptr);
    ExpectNear(c.Position(), {1, 2, 3});
    EXPECT_EQ(p.ChildCount(), 0);
}

TEST_F(TransformTest, ParentingCannotMakeACycle) {
    child.GetTransform().SetParent(&parent.GetTransform());
    // This would make the parent a child of its own child. The call is refused and the parent
    // stays a root.
    parent.GetTransform().SetParent(&child.GetTransform());
    EXPECT_EQ(parent.GetTransform().Parent(), nullptr);
}

TEST_F(TransformTest, DirectionSettersIgnoreAZeroVector) {
    Transform& t = parent.GetTransform();
    t.SetEulerAngles({0, 0, 30});
    Quaternion before = t.Rotation();
    // A zero vector has no direction to turn towards, so the rotation must stay as it was, not
    // become an undefined one.
    t.SetUp({0, 0, 0});
    t.SetRight({0, 0, 0});
    t.SetForward({0, 0, 0});
    EXPECT_EQ(t.Rotation(), before);
    t.SetUp({-1, 0, 0});
    ExpectNear(t.Up(), {-1, 0, 0});
    t.SetRight({0, 1, 0});
    ExpectNear(t.Right(), {0, 1, 0});
    t.SetForward({1, 0, 0});
    ExpectNear(t.Forward(), {1, 0, 0});
}

TEST_F(TransformTest, FindWalksAPathOfChildNames) {
    GameObject& grandChild = rt.CreateGameObject("leaf");
    child.GetTransform().SetParent(&parent.GetTransform());
    grandChild.GetTransform().SetParent(&child.GetTransform());
    // A slash separates one level of children from the next. A name that matches no child gives
    // null, and so does an empty path.
    EXPECT_EQ(parent.GetTransform().Find("child/leaf"), &grandChild.GetTransform());
    EXPECT_EQ(parent.GetTransform().Find("child/none"), nullptr);
    EXPECT_EQ(parent.GetTransform().Find(""), nullptr);
}

// The cached world values and the observers of a transform: whatever changes above or at a
// transform, its cached pose is the freshly composed one and its observer hears of it, once per
// read of the pose.
struct CountingObserver final : TransformObserver {
    void TransformChanged() override { ++told; }
    int told = 0;
};

TEST_F(TransformTest, EveryChangeAboveReachesTheCachedPoseAndTheObserverOncePerRead) {
    GameObject& top = rt.CreateGameObject("top");
    Transform& a = top.GetTransform();
    Transform& b = parent.GetTransform();
    Transform& c = child.GetTransform();
    GameObject& elsewhere = rt.CreateGameObject("elsewhere");
    elsewhere.GetTransform().SetPosition({-3, 7, 1});
    b.SetParent(&a, false);
    c.SetParent(&b, false);
    a.SetPosition({1, 2, 0});
    b.SetLocalPosition({0.5f, -1, 0});
    c.SetLocalPosition({2, 0.25f, 0});
    CountingObserver observer;
    observer.Observe(&c);
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // Order matters, since every entry is applied to the hierarchy the earlier ones left. For
    // example, c has to be back under b before b itself is moved under another parent, or that
    // move would not reach c.
    const std::vector<Change> changes = {
        {"own local position", [&] { c.SetLocalPosition({3, 1, 0}); }},
        {"own world rotation", [&] { c.SetEulerAngles({0, 0, 30}); }},
        {"own scale", [&] { c.SetLocalScale({2, 1, 1}); }},
        {"parent's position", [&] { b.SetPosition({4, 4, 0}); }},
        {"parent's rotation", [&] { b.SetLocalEulerAngles({0, 0, -45}); }},
        {"grandparent's scale", [&] { a.SetLocalScale({0.5f, 3, 1}); }},
        {"grandparent's rotation", [&] { a.Rotate({0, 0, 10}); }},
        {"a new parent, world pose kept", [&] { c.SetParent(&elsewhere.GetTransform()); }},
        {"a new parent, local pose kept", [&] { c.SetParent(&b, false); }},
        {"its parent's new parent", [&] { b.SetParent(&elsewhere.GetTransform(), false); }},
        {"no parent at all", [&] { c.SetParent(nullptr); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Brings the cached pose up to date, so the change that follows is the first since a read
        // and has to be reported.
        c.Validate();
        const int before = observer.told;
        change.apply();
        change.apply();  // unread in between: no second word
        EXPECT_EQ(observer.told, before + 1);
        const Transform* p = c.Parent();
        // Composes the expected position from the parent's current pose and the local position,
        // without using the cached world position of c. A root has no parent to compose with, so
        // there local and world are the same.
        const Vector3 fresh = p ? p->TransformPoint(c.LocalPosition()) : c.LocalPosition();
        EXPECT_EQ(c.Position(), fresh);
        if (p) {
            EXPECT_TRUE(c.Rotation() == (p->Rotation() * c.LocalRotation()).Normalized());
            EXPECT_EQ(c.LossyScale(), Vector3::Scale(p->LossyScale(), c.LocalScale()));
        }
    }
    // A layer is no pose, but the physics filters by it.
    const int before = observer.told;
    child.SetLayer(5);
    // Setting the layer it already has is no change, so the two calls together are reported once.
    child.SetLayer(5);
    EXPECT_EQ(observer.told, before + 1);
    // A sibling's change is not this transform's.
    c.Validate();
    rt.CreateGameObject("sibling").GetTransform().SetParent(&elsewhere.GetTransform());
    elsewhere.GetTransform().Find("sibling")->SetLocalPosition({9, 9, 9});
    EXPECT_EQ(observer.told, before + 1);
    // Observing null detaches the observer, so the move below is not reported.
    observer.Observe(nullptr);
    c.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(observer.told, before + 1);
}

TEST_F(TransformTest, AnObserverOfADestroyedTransformIsLetGo) {
    CountingObserver observer;
    observer.Observe(&child.GetTransform());
    rt.Destroy(child);
    // Destruction takes effect at the end of the frame. After it the observer must hold null, or
    // it would keep a pointer to a transform that no longer exists.
    rt.Step();
    EXPECT_EQ(observer.Observed(), nullptr);
}

}  // namespace
