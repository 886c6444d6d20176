#pragma once
// A state machine of keyframed clips driven by trigger, bool, float and int parameters, as the classic
// engine's Animator. The AnimationSystem evaluates every enabled animator once a frame after the
// components' LateUpdate: time advances, at most one transition is taken, the current state's clip is
// written to the object's children, then, with the IK pass on, every component of the object gets
// OnAnimatorIK(0) and the IK bones are turned toward their goals.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/BoundClip.h"
#include "engine/animation/NamedComponent.h"
#include "engine/core/Math.h"

namespace Engine {

class AnimationSystem;

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

// A bone that an IK goal turns (about z, the view axis) so that its `axis`, in the bone's own space,
// points at the goal position, blended by the goal's position weight.
struct AnimatorIKBone {
    std::string goal{};  // "LeftFoot", "RightFoot", "LeftHand" or "RightHand"
    std::string bone{};  // path from the animator's object
    Vector3 axis{0, -1, 0};

    template <class F>
    void Fields(F& f) {
        f("goal", goal);
        f("bone", bone);
        f("axis", axis);
    }
};

class Animator final : public NamedComponent<Animator> {
public:
    static constexpr std::string_view TypeName = "Animator";
    template <class F>
    void Fields(F& f) {
        f("controller", _controllerAsset);
        _definition.Fields(f);
        f("applyRootMotion", _applyRootMotion);
        f("ikPass", _ikPass);
        f("ikBones", _ikBones);
        f("speed", _speed);
        f("unscaledTime", _unscaledTime);
    }

    Animator();
    ~Animator() override;

    // Parameter ids as the classic engine's Animator.StringToHash: stable for a name, usable in place of it.
    static int StringToHash(std::string_view name);

    // Replaces the state machine (the inline definition is ignored while a controller is set) and
    // starts again in its default state with default parameter values.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // The definition used when no controller is set; changing it also starts again.
    void SetDefinition(AnimatorController definition);

    // A parameter that does not exist, or has another type, is reported once by name and ignored.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;

    bool ApplyRootMotion() const { return _applyRootMotion; }
    void SetApplyRootMotion(bool apply) { _applyRootMotion = apply; }
    bool IKPass() const { return _ikPass; }
    void SetIKPass(bool on) { _ikPass = on; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    bool UnscaledTime() const { return _unscaledTime; }
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

    // Enters the state at once, from its beginning (also when it is the current state).
    void Play(std::string_view stateName);
    // Empty before the state machine has a state.
    const std::string& GetCurrentStateName() const;
    bool IsInState(std::string_view stateName) const { return GetCurrentStateName() == stateName; }
    // Seconds spent in the current state (scaled by the animator's and the state's speed).
    float GetCurrentStateTime() const;
    // Passes through the current state's clip: 0.5 half way through the first, 1.5 half way through the second.
    float GetCurrentStateNormalizedTime() const;

    // IK goals: kept until changed; read by the IK bones and by anything else after the pass.
    void SetIKPosition(AvatarIKGoal goal, Vector3 position) { Goal(goal).position = position; }
    Vector3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
    void SetIKPositionWeight(AvatarIKGoal goal, float weight) { Goal(goal).positionWeight = Clamp01(weight); }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
    void SetIKRotation(AvatarIKGoal goal, Quaternion rotation) { Goal(goal).rotation = rotation; }
    Quaternion GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }
    void SetIKRotationWeight(AvatarIKGoal goal, float weight) { Goal(goal).rotationWeight = Clamp01(weight); }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }

    // One evaluation over `deltaTime` seconds of the animator's clock (the AnimationSystem passes scaled
    // or unscaled frame time); the animator's speed is applied here.
    void Evaluate(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class ParamType : std::uint8_t { Trigger, Bool, Float, Int };
    enum class Mode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Param {
        std::string name;
        int id;
        ParamType type;
        float value;  // bools and triggers: 0 or 1; ints are exact in a float up to 2^24
    };
    struct Condition {
        std::size_t param;
        Mode mode;
        float threshold;
    };
    struct Transition {
        int from;  // AnyStateIndex for "Any State"
        int to;    // ExitIndex for "Exit"
        std::vector<Condition> conditions;
        bool hasExitTime;
        float exitTime;
        bool canTransitionToSelf;
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed;
    };
    struct IKGoal {
        Vector3 position{};
        Quaternion rotation{};
        float positionWeight = 0, rotationWeight = 0;
    };
    static constexpr int AnyStateIndex = -1;
    static constexpr int ExitIndex = -2;

    // Builds the runtime state machine from the controller or the inline definition, once.
    void EnsureBuilt() {
        if (!_built) Build();
    }
    void Build();
    Param* FindParam(int id, ParamType type, const char* setter);
    const Param* FindParam(int id, ParamType type, const char* getter) const;
    bool Holds(const Transition& t) const;
    void Enter(int state);
    void ApplyPose();
    void RunIKPass();
    void TurnIKBones();
    float StateLength() const;
    void Warn(const std::string& text) const;
    IKGoal& Goal(AvatarIKGoal g) { return _goals[static_cast<std::size_t>(g) & 3]; }
    const IKGoal& Goal(AvatarIKGoal g) const { return _goals[static_cast<std::size_t>(g) & 3]; }

    // Template fields.
    std::shared_ptr<AnimatorController> _controllerAsset;
    AnimatorController _definition;
    bool _applyRootMotion = false;
    bool _ikPass = false;
    std::vector<AnimatorIKBone> _ikBones;
    float _speed = 1;
    bool _unscaledTime = false;

    // Runtime state machine.
    std::shared_ptr<const AnimatorController> _controller;  // set in code; wins over the fields
    bool _built = false;
    std::vector<Param> _params;
    std::vector<State> _states;
    std::vector<Transition> _transitions;
    int _defaultState = -1;
    int _current = -1;
    float _stateTime = 0;
    std::unordered_map<const AnimationClip*, std::unique_ptr<BoundClip>> _bound;
    struct IKTarget {
        AvatarIKGoal goal;
        Ref<Transform> bone;
        Vector3 axis;
    };
    std::vector<IKTarget> _ikTargets;
    std::array<IKGoal, 4> _goals{};
    mutable std::vector<std::string> _warned;  // parameter problems already reported
    AnimationSystem* _system = nullptr;
};

}  // namespace Engine
