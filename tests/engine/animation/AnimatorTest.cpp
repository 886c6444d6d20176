/*
 * Drives an Animator through a small state machine and checks the pose it writes, the state it is
 * in, and what reaches the log. Most tests call Start, which sets a definition and then activates
 * the model, and then advance the runtime in frames of 1/60 s, so expected values follow from
 * counting frames. The frame that enters a state samples it at time 0. Parameters set between
 * frames are acted on in the next one. Tests that need a clean machine or a runtime without the
 * animation system build their own Runtime instead of using the shared one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "tests/engine/animation/AnimationRig.h"
#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

// Each key is a (time in seconds, value) pair, and values between two keys are interpolated
// linearly: {{0, 0}, {0.5f, 90}} read at 0.25 s gives 45. The path is looked up below the object
// that carries the Animator.
AnimationCurve Curve(std::string path, std::string property, std::vector<Vector2> keys) {
    return {std::move(path), std::move(property), std::move(keys)};
}

AnimatorTransition Transition(std::string from, std::string to, std::vector<AnimatorCondition> conditions) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions = std::move(conditions);
    return t;
}

// The character model's state machine in miniature: an idle loop, "fail" from any state, "clear"
// and "run" from idle, a cheer after the clear pose and then back to the default state.
AnimatorController Character() {
    AnimatorController c;
    c.parameters = {{"fail", "Trigger"}, {"clear", "Trigger"}, {"running", "Bool"}, {"speed", "Float"}, {"count", "Int"}};
    // The number after the name is the clip's length and the flag is whether it loops. Where the
    // length is 0, the last key decides it, so "clear" ends at 0.25 s.
    c.clips = {
        {"idle", 1.0f, true, {Curve("Body/ArmL", "localPosition.x", {{0, 0}, {1, 1}})}},
        {"fail", 0, false, {Curve("Body", "localEulerAngles.z", {{0, 0}, {0.5f, 90}})}},
        {"clear", 0, false, {Curve("Body/ArmL", "localScale.y", {{0, 1}, {0.25f, 2}})}},
        {"run", 0, false, {Curve("Body/ArmL", "localPosition.y", {{0, 2}})}},
    };
    c.states = {{"idle", "idle"}, {"run", "run"}, {"fail", "fail"}, {"clear", "clear"}, {"cheer", ""}};
    c.defaultState = "idle";
    // A transition without conditions needs an exit time, or it could fire in each frame; the
    // definition check reports one that has neither.
    AnimatorTransition toCheer = Transition("clear", "cheer", {});
    toCheer.hasExitTime = true;
    AnimatorTransition cheerDone = Transition("cheer", "Exit", {});
    cheerDone.hasExitTime = true;
    // "Any State" and "Exit" are reserved names and not entries in the state list. The first
    // matches whatever state is current, and the second leads to the default state.
    c.transitions = {
        Transition("idle", "clear", {{"clear"}}),
        Transition("idle", "run", {{"running", "If"}}),
        Transition("run", "idle", {{"running", "IfNot"}}),
        Transition("Any State", "fail", {{"fail"}}),
        toCheer,
        cheerDone,
    };
    return c;
}

// Sets one template field the way the loader does, through the component's Fields.
template <class V>
struct FieldSetter {
    // Both members refer to data of the SetField call, so the setter must not outlive it.
    std::string_view key;
    V& value;
    template <class M>
    void operator()(std::string_view name, M& member) {
        // The type test has to happen at compile time, because Fields calls this with members of
        // many types and the assignment would not compile for most of them. A name or type that
        // does not match is passed over without a message.
        if constexpr (std::is_same_v<M, V>)
            if (name == key) member = value;
    }
};
// V is deduced from the argument and must be exactly the field's type. A braced list or a
// convertible type would not do, which is why callers spell out the full vector type.
template <class T, class V>
void SetField(T& component, std::string_view key, V value) {
    FieldSetter<V> setter{key, value};
    component.Fields(setter);
}

// The hierarchy Model/Body/ArmL matches the paths in the curves. The members are references to
// objects the runtime created, and they are initialised in the order written, so a parent must
// stay above its child. The model is created deferred, which leaves a test time to configure
// components before anything wakes up.
struct AnimatorTest : AnimationTests::AnimationRig {
    GameObject& model = rt.CreateGameObjectDeferred("Model");
    GameObject& body = Child(model, "Body");
    GameObject& armL = Child(body, "ArmL");
    Animator& animator = model.AddComponent<Animator>();

    // The definition goes in before activation, so the animator has its states by the first frame.
    // Tests that change other settings first, such as the IK pass, do so before calling this.
    void Start(AnimatorController definition = Character()) {
        animator.SetDefinition(std::move(definition));
        rt.Activate(model);
    }
    float ArmX() const { return armL.GetTransform().LocalPosition().x; }
    float BodyZ() const { return body.GetTransform().LocalEulerAngles().z; }
};

TEST_F(AnimatorTest, TheDefaultStateSamplesItsClipOnTheChildAtTheElapsedTime) {
    Start();
    EXPECT_TRUE(animator.IsInState("idle"));
    struct Case {
        int frames;  // total frames run so far
        float x;
    };
    // The idle loop is one second long: the 75th frame is a quarter into its second pass.
    const Case cases[] = {{1, 1 / 60.0f}, {15, 0.25f}, {30, 0.5f}, {45, 0.75f}, {75, 0.25f}};
    int ran = 0;
    for (const Case& c : cases) {
        // The cases hold running totals, so only the difference is run: 1, 14, 15, 15 and then 30
        // frames.
        rt.RunFrames(c.frames - ran);
        ran = c.frames;
        EXPECT_NEAR(ArmX(), c.x, 1e-4f) << "after " << c.frames << " frames";
    }
    // Normalized time keeps counting across loops: 75 frames are 1.25 passes, although the pose is
    // sampled at 0.25.
    EXPECT_NEAR(animator.GetCurrentStateNormalizedTime(), 1.25f, 1e-4f);
}

TEST_F(AnimatorTest, ATriggerMovesTheStateInTheSameFrameAndIsConsumed) {
    Start();
    rt.RunFrames(10);
    animator.SetTrigger("fail");
    EXPECT_TRUE(animator.IsTriggerSet("fail"));
    rt.Step();
    EXPECT_TRUE(animator.IsInState("fail"));
    EXPECT_FALSE(animator.IsTriggerSet("fail"));
    EXPECT_NEAR(BodyZ(), 0, 1e-3f) << "the new state starts at its beginning";
    // 15 frames are 0.25 s, half of the 0.5 s turn to 90 degrees.
    rt.RunFrames(15);
    EXPECT_NEAR(BodyZ(), 45, 1e-2f);
    rt.RunFrames(60);
    EXPECT_NEAR(BodyZ(), 90, 1e-2f) << "a clip that does not loop holds its last pose";

    // Already in "fail": the "Any State" transition does not restart it, so the trigger waits.
    animator.SetTrigger(Animator::StringToHash("fail"));
    rt.Step();
    EXPECT_TRUE(animator.IsTriggerSet("fail"));
    // About 76 frames have passed since "fail" was entered, roughly 1.27 s. A restart would have
    // put this back to 0.
    EXPECT_GT(animator.GetCurrentStateTime(), 1.0f);
}

TEST_F(AnimatorTest, AnUnusedTriggerStaysSetUntilResetOrUsed) {
    Start();
    animator.SetTrigger("fail");
    rt.Step();
    animator.SetTrigger("clear");  // no transition leaves "fail" on "clear"
    rt.RunFrames(5);
    EXPECT_TRUE(animator.IsInState("fail"));
    EXPECT_TRUE(animator.IsTriggerSet("clear"));
    animator.ResetTrigger("clear");
    EXPECT_FALSE(animator.IsTriggerSet("clear"));

    // Back in idle, a stale "clear" would have fired at once; a fresh one does.
    animator.Play("idle");
    rt.Step();
    EXPECT_TRUE(animator.IsInState("idle"));
    animator.SetTrigger("clear");
    rt.Step();
    EXPECT_TRUE(animator.IsInState("clear"));
}

TEST_F(AnimatorTest, ABoolHoldsItsStateUntilItChanges) {
    Start();
    animator.SetBool("running", true);
    EXPECT_TRUE(animator.GetBool("running"));
    rt.Step();
    EXPECT_TRUE(animator.IsInState("run"));
    // The "run" clip has a single key at time 0, so its value holds from the very first frame of
    // the state.
    EXPECT_FLOAT_EQ(armL.GetTransform().LocalPosition().y, 2);
    rt.RunFrames(30);
    EXPECT_TRUE(animator.IsInState("run")) << "a bool is not consumed, and run->idle waits for false";
    animator.SetBool("running", false);
    rt.Step();
    EXPECT_TRUE(animator.IsInState("idle"));
}

// Follows the whole chain clear, cheer, idle, in which the two later moves need no parameter.
TEST_F(AnimatorTest, ExitTimeEndsAStateAfterItsClipAndExitReturnsToTheDefault) {
    Start();
    animator.SetTrigger("clear");
    rt.Step();
    ASSERT_TRUE(animator.IsInState("clear"));
    rt.RunFrames(13);  // 0.233 s of the 0.25 s clip
    EXPECT_TRUE(animator.IsInState("clear"));
    // The entering frame sampled time 0, so 13 further frames reach 13/60 s. Divided by the clip's
    // 0.25 s that is 13/15 of the way from scale 1 to 2.
    EXPECT_NEAR(armL.GetTransform().LocalScale().y, 1 + 13 / 15.0f, 1e-3f);
    // 16 frames after entry are about 0.267 s, past the end of the clip, so the exit time has been
    // reached.
    rt.RunFrames(3);
    EXPECT_TRUE(animator.IsInState("cheer"));
    rt.RunFrames(55);  // a state without a clip lasts one second
    EXPECT_TRUE(animator.IsInState("cheer"));
    // "cheer" began within the three frames above, so 55 frames leave it short of one second, and
    // 65 take it past.
    rt.RunFrames(10);
    EXPECT_TRUE(animator.IsInState("idle"));
}

// Each mode is tried with a value that passes and one that does not. Greater and Less are strict:
// a value equal to the threshold does not move the state.
TEST_F(AnimatorTest, NumberConditionsCompareWithTheThreshold) {
    struct Case {
        const char* parameter;
        const char* mode;
        float threshold;
        float value;
        bool moves;
    };
    const Case cases[] = {
        {"speed", "Greater", 0.5f, 0.6f, true}, {"speed", "Greater", 0.5f, 0.5f, false},
        {"speed", "Less", 0.5f, 0.4f, true},    {"speed", "Less", 0.5f, 0.5f, false},
        {"count", "Greater", 2, 3, true},       {"count", "Less", 2, 2, false},
        {"count", "Equals", 3, 3, true},        {"count", "Equals", 3, 2, false},
        {"count", "NotEqual", 3, 2, true},      {"count", "NotEqual", 3, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parameter) + " " + c.mode + " " + std::to_string(c.threshold) + " with " +
                     std::to_string(c.value));
        // A fresh runtime per case keeps the state and the parameters of one case out of the next.
        Runtime local{AnimationTests::QuietRuntime()};
        local.AddSystem(std::make_unique<AnimationSystem>(local.GetTime()));
        Animator& a = local.CreateGameObject("Model").AddComponent<Animator>();
        AnimatorController def;
        def.parameters = {{"speed", "Float"}, {"count", "Int"}};
        // No default state is named, so the machine begins in the first one listed, "a". The test
        // depends on that, because the single transition starts there.
        def.states = {{"a"}, {"b"}};
        def.transitions = {Transition("a", "b", {{c.parameter, c.mode, c.threshold}})};
        a.SetDefinition(def);
        // The setter must match the declared type, since a float written to an Int parameter would
        // be refused and logged. The value comes after SetDefinition, which is what declares the
        // parameter.
        if (std::string(c.parameter) == "speed") a.SetFloat("speed", c.value);
        else a.SetInteger("count", static_cast<int>(c.value));
        local.Step();
        EXPECT_EQ(a.IsInState("b"), c.moves);
    }
}

TEST_F(AnimatorTest, ADisabledAnimatorDoesNotEvaluate) {
    Start();
    rt.RunFrames(12);
    const float time = animator.GetCurrentStateTime();
    animator.SetEnabled(false);
    animator.SetTrigger("fail");
    // The idle curve stays between 0 and 1, so -5 can only survive if the animator wrote nothing.
    armL.GetTransform().SetLocalPosition({-5, 0, 0});
    rt.RunFrames(20);
    EXPECT_TRUE(animator.IsInState("idle"));
    EXPECT_FLOAT_EQ(ArmX(), -5) << "nothing overwrote what the game set";
    EXPECT_FLOAT_EQ(animator.GetCurrentStateTime(), time);
    EXPECT_TRUE(animator.IsTriggerSet("fail"));

    animator.SetEnabled(true);
    // The trigger set while disabled was kept, and the first evaluated frame uses it.
    rt.Step();
    EXPECT_TRUE(animator.IsInState("fail")) << "enabled again, it goes on from where it stopped";

    model.SetActive(false);
    // "fail" was entered a moment ago and its clip is at the start. Ten evaluated frames would
    // turn the body by 30 degrees, so an unchanged angle shows that nothing ran.
    const float z = BodyZ();
    rt.RunFrames(10);
    EXPECT_FLOAT_EQ(BodyZ(), z) << "an inactive object's animator is off too";
}

TEST_F(AnimatorTest, RootMotionGatesTheAnimatedObjectsOwnPositionAndRotation) {
    AnimatorController def;
    // The first two curves drive the model itself and the third drives its child, so one clip
    // shows what the root motion switch blocks and what it lets through.
    def.clips = {{"walk", 1.0f, false,
                  {Curve("", "localPosition.x", {{0, 0}, {1, 10}}), Curve("", "localScale.x", {{0, 1}, {1, 3}}),
                   Curve("Body", "localPosition.x", {{0, 0}, {1, 1}})}}};
    def.states = {{"walk", "walk"}};
    model.GetTransform().SetLocalPosition({7, 0, 0});
    Start(def);
    rt.RunFrames(30);
    // At 0.5 s the clip's own value would be 5, so the 7 set before the start was left alone.
    EXPECT_FLOAT_EQ(model.GetTransform().LocalPosition().x, 7) << "root motion is off by default";
    EXPECT_NEAR(model.GetTransform().LocalScale().x, 2, 1e-3f) << "scale is not root motion";
    EXPECT_NEAR(body.GetTransform().LocalPosition().x, 0.5f, 1e-3f);
    animator.SetApplyRootMotion(true);
    rt.Step();
    // The clip's value is written as it is and not added to the starting 7. Time ran on while root
    // motion was off, so frame 31 gives 10 * 31/60 = 31/6.
    EXPECT_NEAR(model.GetTransform().LocalPosition().x, 31 / 6.0f, 1e-2f);
}

TEST_F(AnimatorTest, MistakesInTheDefinitionAreLoggedOnceAndLeftOut) {
    struct Case {
        const char* name;
        void (*edit)(AnimatorController&);
        const char* line;
    };
    // Each edit puts one mistake into an otherwise valid definition and names existing states and
    // parameters elsewhere, so a single message is expected. The lambdas capture nothing, which
    // lets them convert to plain function pointers.
    const Case cases[] = {
        {"unknown parameter type", [](AnimatorController& c) { c.parameters.push_back({"x", "Vector"}); },
         "parameter 'x' has the unknown type 'Vector'"},
        {"unknown clip", [](AnimatorController& c) { c.states[0].clip = "nope"; }, "state 'idle' plays the unknown clip 'nope'"},
        {"unknown state", [](AnimatorController& c) { c.transitions.push_back(Transition("idle", "dance", {{"fail"}})); },
         "the transition from 'idle' to 'dance' names a state that does not exist"},
        {"unknown parameter", [](AnimatorController& c) { c.transitions.push_back(Transition("idle", "run", {{"jump"}})); },
         "tests the unknown parameter 'jump'"},
        {"mode of another type", [](AnimatorController& c) { c.transitions.push_back(Transition("idle", "run", {{"speed", "If"}})); },
         "tests 'speed' with 'If', which does not suit its type"},
        {"unknown mode", [](AnimatorController& c) { c.transitions.push_back(Transition("idle", "run", {{"count", "Around"}})); },
         "unknown condition mode 'Around'"},
        {"fires every frame", [](AnimatorController& c) { c.transitions.push_back(Transition("idle", "run", {})); },
         "has neither conditions nor an exit time"},
        {"unknown default", [](AnimatorController& c) { c.defaultState = "sleep"; }, "the default state 'sleep' does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The runtime and its log are shared by the cases, so earlier lines have to go before
        // counting.
        rt.GetLog().ClearLines();
        AnimatorController def = Character();
        c.edit(def);
        GameObject& m = rt.CreateGameObjectDeferred(c.name);
        Child(Child(m, "Body"), "ArmL");
        Animator& a = m.AddComponent<Animator>();
        a.SetDefinition(def);
        rt.Activate(m);
        // Three frames, so that a message repeated in each evaluation would be counted more than
        // once.
        rt.RunFrames(3);
        EXPECT_EQ(rt.GetLog().Count(c.line), 1);
        EXPECT_EQ(rt.GetLog().Lines().size(), 1u) << "only that one line";
        // This also shows that the faulty part was dropped: a transition without conditions would
        // have left idle at once, and an unknown default falls back to the first state, which is
        // idle.
        EXPECT_TRUE(a.IsInState("idle")) << "the rest of the state machine works";
    }
}

TEST_F(AnimatorTest, ParametersThatDoNotExistAreReportedOncePerName) {
    Start();
    for (int i = 0; i < 3; ++i) {
        animator.SetTrigger("jump");
        // The refused write must leave the trigger unset, as checked below.
        animator.SetFloat("fail", 1);  // a trigger, not a float
    }
    EXPECT_EQ(rt.GetLog().Count("SetTrigger on a parameter that does not exist"), 1);
    EXPECT_EQ(rt.GetLog().Count("SetFloat on the parameter 'fail' of another type"), 1);
    EXPECT_FALSE(animator.IsTriggerSet("fail"));
    // The second string is built at run time, so equal hashes come from the characters and not
    // from a shared literal.
    EXPECT_EQ(Animator::StringToHash("fail"), Animator::StringToHash(std::string("fa") + "il"));
    EXPECT_NE(Animator::StringToHash("fail"), Animator::StringToHash("clear"));
}

TEST_F(AnimatorTest, WithoutTheSystemNothingAnimatesAndTheLogSaysWhy) {
    Runtime bare{AnimationTests::QuietRuntime()};
    bare.GetLog().SetCapture(true);
    GameObject& m = bare.CreateGameObjectDeferred("Model");
    Animator& a = m.AddComponent<Animator>();
    a.SetDefinition(Character());
    bare.Activate(m);
    bare.RunFrames(5);
    // The animator does not advance its own time; the system does that, so without one the state
    // stays at 0.
    EXPECT_FLOAT_EQ(a.GetCurrentStateTime(), 0);
    EXPECT_TRUE(bare.GetLog().Contains("the runtime has no AnimationSystem"));
}

// Records the order of the late hooks and what the IK pass sees.
struct IKProbe final : Component {
    IKProbe(std::vector<std::string>& j, Animator& a, Transform& arm) : journal(j), animator(a), arm(arm) {}
    void LateUpdate() override { journal.push_back("LateUpdate"); }
    // Sets the goal from inside the pass, which is where game code would do it, and notes the
    // arm's position at that moment.
    void OnAnimatorIK(int layer) override {
        journal.push_back("IK " + std::to_string(layer));
        armXSeen = arm.LocalPosition().x;
        animator.SetIKPosition(AvatarIKGoal::RightHand, {1, 2, 3});
        animator.SetIKPositionWeight(AvatarIKGoal::RightHand, 1);
    }
    std::vector<std::string>& journal;
    Animator& animator;
    Transform& arm;
    // The idle curve never yields -1, so this value still standing means the IK hook was not
    // called.
    float armXSeen = -1;
};

TEST_F(AnimatorTest, TheIKPassRunsLastAfterTheClipWithGoalsReadable) {
    std::vector<std::string> journal;
    IKProbe& probe = model.AddComponent<IKProbe>(journal, animator, armL.GetTransform());
    // A second probe on a child, to show that the hook does not reach components below the
    // animator's object.
    IKProbe& elsewhere = body.AddComponent<IKProbe>(journal, animator, armL.GetTransform());
    animator.SetIKPass(true);
    Start();
    journal.clear();
    rt.RunFrames(30);
    // Each of the 30 frames adds three entries: one LateUpdate per probe and one IK call.
    ASSERT_EQ(journal.size(), 90u);
    EXPECT_EQ((std::vector<std::string>(journal.end() - 3, journal.end())),
              (std::vector<std::string>{"LateUpdate", "LateUpdate", "IK 0"}))
        << "every LateUpdate first, then the IK pass, only on the animator's own object";
    EXPECT_NEAR(probe.armXSeen, 0.5f, 1e-4f) << "the pose of this frame was already written";
    EXPECT_FLOAT_EQ(elsewhere.armXSeen, -1);
    EXPECT_EQ(animator.GetIKPosition(AvatarIKGoal::RightHand), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::RightHand), 1);
    EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::LeftHand), 0);

    animator.SetIKPass(false);
    journal.clear();
    rt.RunFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"LateUpdate", "LateUpdate", "LateUpdate", "LateUpdate"}));
}

TEST_F(AnimatorTest, AnIKBoneTurnsTowardItsGoalByTheWeight) {
    GameObject& armR = Child(model, "ArmR");
    AnimatorController def;
    // The state has no clip, so nothing but the IK pass turns the bone.
    def.states = {{"idle"}};
    SetField(animator, "ikBones", std::vector<AnimatorIKBone>{{"RightHand", "ArmR"}});  // hangs down: axis -y
    animator.SetIKPass(true);
    Start(def);
    for (float weight : {1.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE(weight);
        // The turn starts from the bone's current rotation, so without this reset the result for
        // one weight would carry into the next.
        armR.GetTransform().SetLocalRotation({});
        animator.SetIKPosition(AvatarIKGoal::RightHand, {5, 0, 0});
        animator.SetIKPositionWeight(AvatarIKGoal::RightHand, weight);
        rt.Step();
        const Vector3 down = armR.GetTransform().TransformDirection({0, -1, 0});
        // The goal lies along +x and the bone points along -y, 90 degrees apart, and the weight
        // scales that angle. Weight 0.5 gives 45 degrees, so x is about 0.707 and y about -0.707.
        const float angle = weight * 90 * Deg2Rad;
        EXPECT_NEAR(down.x, std::sin(angle), 1e-4f);
        EXPECT_NEAR(down.y, -std::cos(angle), 1e-4f);
    }
}

}  // namespace
