#pragma once
// An animator's state machine as data: parameters, states playing clips, transitions with conditions.
// Written inline in an Animator's template fields or kept as a shared resource ({"$asset": ...}) that
// many models use. docs/animation-format.md shows the JSON.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Engine {

struct AnimatorParameter {
    std::string name{};
    std::string type = "Trigger";  // "Trigger", "Bool", "Float" or "Int"
    float defaultValue = 0;        // bools: non-zero is true

    template <class F>
    void Fields(F& f) {
        f("name", name);
        f("type", type);
        f("default", defaultValue);
    }
};

struct AnimatorState {
    std::string name{};
    std::string clip{};  // a clip name from the controller's clips; empty: a state that animates nothing
    float speed = 1;

    template <class F>
    void Fields(F& f) {
        f("name", name);
        f("clip", clip);
        f("speed", speed);
    }
};

struct AnimatorCondition {
    std::string parameter{};
    // "If" / "IfNot" (triggers and bools), "Greater" / "Less" (floats and ints), "Equals" / "NotEqual" (ints)
    std::string mode = "If";
    float threshold = 0;

    template <class F>
    void Fields(F& f) {
        f("parameter", parameter);
        f("mode", mode);
        f("threshold", threshold);
    }
};

struct AnimatorTransition {
    static constexpr const char* AnyState = "Any State";
    static constexpr const char* Exit = "Exit";  // as a target: back to the default state

    std::string from = AnyState;
    std::string to{};
    std::vector<AnimatorCondition> conditions{};  // all must hold
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the source state (1 = the end of its clip's first pass)
    bool canTransitionToSelf = false;  // "Any State" transitions only

    template <class F>
    void Fields(F& f) {
        f("from", from);
        f("to", to);
        f("conditions", conditions);
        f("hasExitTime", hasExitTime);
        f("exitTime", exitTime);
        f("canTransitionToSelf", canTransitionToSelf);
    }
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters{};
    std::vector<AnimatorState> states{};
    std::vector<AnimatorTransition> transitions{};  // checked in order, "Any State" ones first
    std::string defaultState{};                   // empty: the first state
    std::vector<AnimationClip> clips{};
    std::vector<std::shared_ptr<AnimationClip>> clipAssets{};  // clip resources ({"$asset": ...})

    template <class F>
    void Fields(F& f) {
        f("parameters", parameters);
        f("states", states);
        f("transitions", transitions);
        f("defaultState", defaultState);
        f("clips", clips);
        f("clipAssets", clipAssets);
    }
};

}  // namespace Engine
