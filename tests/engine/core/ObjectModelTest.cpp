/*
 * Drives a real Runtime frame by frame and checks how objects and components live in it: the order
 * of hooks, activation through the hierarchy, destruction at the end of a frame, the update list
 * and fixed steps. Small probe components either write "id.hook" lines into the fixture's journal
 * or count their own updates. A test builds objects, advances with Step or RunFrames, then
 * compares the journal or counters. Expected values depend on how many frames have already run, so
 * an added or dropped step changes what a later assertion should see.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

// Records every hook it sees into a shared journal.
class Recorder final : public Component {
public:
    // The journal is held by reference, so it has to outlive the component, including the hooks
    // that run while the runtime is torn down.
    Recorder(std::vector<std::string>& journal, std::string id) : _journal(journal), _id(std::move(id)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Joins id and hook with a dot, so id "a" and hook "Awake" give "a.Awake". Filter and the
    // expected lists rely on that dot.
    void Note(const char* hook) { _journal.push_back(_id + "." + hook); }
    std::vector<std::string>& _journal;
    std::string _id;
};

class Counter final : public Component {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

class Thrower final : public Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

// Keeps the matching entries in journal order. Pass the suffix with its leading dot: ".Update"
// matches "a.Update" only, while a bare "Update" would also take "a.LateUpdate" and
// "a.FixedUpdate".
std::vector<std::string> Filter(const std::vector<std::string>& j, std::string_view hookSuffix) {
    std::vector<std::string> out;
    for (auto& s : j)
        if (s.ends_with(hookSuffix)) out.push_back(s);
    return out;
}

struct RuntimeTest : ::testing::Test {
    // Called from the initialiser of rt, before the fixture is complete, so it works on a local
    // alone and touches no member.
    RuntimeOptions Quiet() {
        RuntimeOptions o;
        o.echoLog = false;
        return o;
    }
    std::vector<std::string> journal;  // before rt: the runtime's teardown still writes to it
    Runtime rt{Quiet()};
    // Capture is switched on before a test body runs, since tests here count and search log lines
    // afterwards.
    RuntimeTest() { rt.GetLog().SetCapture(true); }
};

TEST_F(RuntimeTest, LifecycleRunsInOrderAcrossFrames) {
    GameObject& go = rt.CreateGameObject("a");
    go.AddComponent<Recorder>(journal, "a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    journal.clear();
    rt.Step();  // 1/60 s: no fixed step yet (0.02 s)
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
    journal.clear();
    // Two frames make 2/60 s, about 0.033 s, which passes the 0.02 s mark once. So one FixedUpdate
    // runs, ahead of Update, and Start does not come again.
    rt.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(RuntimeTest, DeferredHierarchyRunsCreationHooksDepthFirstAfterBuilding) {
    GameObject& root = rt.CreateGameObjectDeferred("root");
    root.AddComponent<Recorder>(journal, "root");
    GameObject& child = rt.CreateGameObjectDeferred("child");
    child.GetTransform().SetParent(&root.GetTransform());
    child.AddComponent<Recorder>(journal, "child");
    GameObject& sibling = rt.CreateGameObjectDeferred("sibling");
    sibling.GetTransform().SetParent(&root.GetTransform());
    sibling.AddComponent<Recorder>(journal, "sibling");
    EXPECT_TRUE(journal.empty());
    // Only the root is activated; the children get their hooks through it, in the order they were
    // parented.
    rt.Activate(root);
    EXPECT_EQ(Filter(journal, ".Awake"), (std::vector<std::string>{"root.Awake", "child.Awake", "sibling.Awake"}));
}

TEST_F(RuntimeTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadNullAfter) {
    GameObject& go = rt.CreateGameObject("doomed");
    GameObject& child = rt.CreateGameObject("child");
    child.GetTransform().SetParent(&go.GetTransform());
    // The recorder sits on the child, while only the parent is destroyed below, so its journal
    // shows that destruction reaches descendants.
    auto& rec = child.AddComponent<Recorder>(journal, "child");
    Ref<GameObject> ref(&go);
    Ref<Recorder> childRec(&rec);
    // Uses up the frame with Start and without a fixed step. The frame checked below is therefore
    // the second one, which has a FixedUpdate and no Start.
    rt.Step();
    rt.Destroy(go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_TRUE(go.IsDestroyQueued());
    // A queued object is already hidden from Find by name, although a Ref to it still reads as
    // alive.
    EXPECT_EQ(rt.Find("doomed"), nullptr);
    journal.clear();
    rt.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRec);
    // It still takes part in the frame in which it was destroyed.
    EXPECT_EQ(journal, (std::vector<std::string>{"child.FixedUpdate", "child.Update", "child.LateUpdate",
                                                 "child.OnDisable", "child.OnDestroy"}));
}

TEST_F(RuntimeTest, DestroyInsideUpdateOfAnotherObjectIsSafe) {
    struct Killer final : Component {
        Ref<GameObject> victim;
        void Update() override {
            // The Ref reads null once the victim is gone. The test runs three frames, so without
            // this check a later one would dereference null.
            if (victim) GetRuntime().Destroy(*victim);
        }
    };
    GameObject& victim = rt.CreateGameObject("victim");
    auto& counter = victim.AddComponent<Counter>();
    Ref<Counter> counterRef(&counter);
    rt.CreateGameObject("killer").AddComponent<Killer>().victim = &victim;
    rt.RunFrames(3);
    EXPECT_FALSE(counterRef);
    // Only the Killer is left: the Counter went from the update list together with its object.
    EXPECT_EQ(rt.UpdateListSize(), 1u);
}

TEST_F(RuntimeTest, SetActiveRunsEnableHooksThroughTheHierarchy) {
    GameObject& parent = rt.CreateGameObject("p");
    GameObject& child = rt.CreateGameObject("c");
    child.GetTransform().SetParent(&parent.GetTransform());
    auto& counter = child.AddComponent<Counter>();
    child.AddComponent<Recorder>(journal, "c");
    rt.Step();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // ActiveSelf is the object's own flag and ActiveInHierarchy also takes in its ancestors, so
    // switching off the parent changes just the second one for the child.
    EXPECT_TRUE(child.ActiveSelf());
    rt.RunFrames(3);
    // The single update comes from the Step before the parent was switched off; the three frames
    // since then add none.
    EXPECT_EQ(counter.updates, 1);
    parent.SetActive(true);
    rt.Step();
    EXPECT_EQ(counter.updates, 2);
    // One OnEnable came when the component was added and one when the parent was switched on
    // again.
    EXPECT_EQ(Filter(journal, ".OnEnable").size(), 2u);
    EXPECT_EQ(Filter(journal, ".OnDisable").size(), 1u);
}

TEST_F(RuntimeTest, InactiveObjectAwakesOnlyWhenFirstActivated) {
    GameObject& go = rt.CreateGameObjectDeferred("sleeper");
    // Switched off before Activate, so activation has no hooks to run yet. Awake is put off, not
    // lost: SetActive(true) runs it at once, followed by OnEnable, with no frame in between.
    go.SetActive(false);
    go.AddComponent<Recorder>(journal, "s");
    rt.Activate(go);
    rt.Step();
    EXPECT_TRUE(journal.empty());
    go.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
}

TEST_F(RuntimeTest, DisabledComponentSkipsUpdatesButObjectStillAwakes) {
    GameObject& go = rt.CreateGameObjectDeferred("x");
    auto& counter = go.AddComponent<Counter>();
    // Disabled before the first activation, so two frames leave the count at 0. After enabling,
    // two more frames bring it to 2, with no catching up for those missed.
    counter.SetEnabled(false);
    rt.Activate(go);
    rt.RunFrames(2);
    EXPECT_EQ(counter.updates, 0);
    counter.SetEnabled(true);
    rt.RunFrames(2);
    EXPECT_EQ(counter.updates, 2);
}

TEST_F(RuntimeTest, AFailingUpdateIsLoggedAndOthersGoOn) {
    rt.CreateGameObject("bad").AddComponent<Thrower>();
    auto& counter = rt.CreateGameObject("good").AddComponent<Counter>();
    rt.RunFrames(2);
    EXPECT_EQ(counter.updates, 2);
    // One line per frame: a component that threw is called again in the next frame rather than
    // dropped, and its exception does not stop the Counter's updates.
    EXPECT_EQ(rt.GetLog().Count("boom"), 2);
}

TEST_F(RuntimeTest, NonOverriddenHooksLeaveTheFrameLists) {
    for (int i = 0; i < 10; ++i) rt.CreateGameObject("plain").AddComponent<Recorder>(journal, "r");
    // Overrides no hook, so of the 20 components made here only the 10 Recorders remain in the
    // update list.
    struct Plain final : Component {};
    for (int i = 0; i < 10; ++i) rt.CreateGameObject("plain").AddComponent<Plain>();
    rt.RunFrames(3);
    EXPECT_EQ(rt.UpdateListSize(), 10u);
}

TEST_F(RuntimeTest, LayerIsClampedAndTagComparedExactly) {
    GameObject& go = rt.CreateGameObject("x");
    // 31 is the highest layer kept. A larger value is brought down to it, and the log names the
    // value that was asked for.
    go.SetLayer(40);
    EXPECT_EQ(go.Layer(), 31);
    EXPECT_TRUE(rt.GetLog().Contains("layer 40"));
    go.SetTag("Line");
    EXPECT_TRUE(go.CompareTag("Line"));
    EXPECT_FALSE(go.CompareTag("line"));
    EXPECT_EQ(rt.CreateGameObject("y").Tag(), "Untagged");
}

TEST_F(RuntimeTest, FixedStepsFollowTheScaledClock) {
    struct Fixed final : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto& f = rt.CreateGameObject("f").AddComponent<Fixed>();
    rt.RunFrames(60);  // one second of 1/60 s frames is 50 fixed steps
    EXPECT_EQ(f.steps, 50);
    // At scale 0 the scaled clock stands still, so 30 more frames add nothing to the 50 steps.
    rt.GetTime().SetTimeScale(0);
    rt.RunFrames(30);
    EXPECT_EQ(f.steps, 50);
}

// One frame's destroys leave the hierarchy as if each had gone alone: a surviving parent keeps its
// other children in order, the scene its other roots, and nothing points at what went.
TEST_F(RuntimeTest, ABatchOfDestroysLeavesTheSurvivorsInOrder) {
    GameObject& a = rt.CreateGameObject("A");
    std::vector<GameObject*> kids;
    for (int i = 0; i < 6; ++i) {
        GameObject& k = rt.CreateGameObject("a" + std::to_string(i));
        k.GetTransform().SetParent(&a.GetTransform(), false);
        kids.push_back(&k);
    }
    GameObject& b = rt.CreateGameObject("B");
    GameObject& c = rt.CreateGameObject("C");
    GameObject& grandchild = rt.CreateGameObject("c0");
    grandchild.GetTransform().SetParent(&c.GetTransform(), false);
    GameObject& d = rt.CreateGameObject("D");
    Ref<GameObject> gone(&grandchild);

    // Takes the first child, the last and two neighbours, so removal is tried at both ends and
    // across a gap. From a0 to a5 that leaves a1 and a4.
    for (int i : {0, 2, 3, 5}) rt.Destroy(*kids[static_cast<std::size_t>(i)]);
    rt.Destroy(b);
    rt.Destroy(c);
    rt.Destroy(grandchild);  // already going with its parent
    rt.Step();

    std::vector<std::string> children;
    for (Transform* t : a.GetTransform().Children()) children.push_back(t->GetGameObject().Name());
    EXPECT_EQ(children, (std::vector<std::string>{"a1", "a4"}));
    std::vector<std::string> roots;
    for (GameObject* g : a.GetScene().RootObjects()) roots.push_back(g->Name());
    EXPECT_EQ(roots, (std::vector<std::string>{"A", "D"}));
    EXPECT_FALSE(gone);
    // Eleven objects were made: A, its six children, B, C, c0 and D. Seven go, c0 counted once
    // although it was queued itself as well as through C, which leaves A, a1, a4 and D.
    EXPECT_EQ(rt.AllObjects().size(), 4u);
    EXPECT_EQ(&d.GetScene(), &a.GetScene());
}

TEST_F(RuntimeTest, ComponentDestroyedAloneLeavesItsObject) {
    GameObject& go = rt.CreateGameObject("x");
    auto& c = go.AddComponent<Counter>();
    Ref<Counter> ref(&c);
    rt.Step();
    // Destroying a component is deferred like destroying an object: the Step after it is what
    // clears the Ref and the object's component entry.
    rt.Destroy(c);
    rt.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go.GetComponent<Counter>(), nullptr);
    EXPECT_NE(rt.Find("x"), nullptr);
}

}  // namespace
