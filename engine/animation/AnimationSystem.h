#pragma once
// Evaluates every enabled Animator and legacy Animation once a frame, after the components' LateUpdate,
// so clips overwrite what Update moved and the IK pass comes last. Owns the property bindings that
// clips write through. Add it to the runtime once: runtime.AddSystem(std::make_unique<AnimationSystem>(runtime.GetTime())).
#include <vector>

#include "engine/animation/PropertyBindings.h"
#include "engine/core/Lifetime.h"
#include "engine/core/System.h"

namespace Engine {

class Animation;
class Animator;
class Time;

class AnimationSystem final : public System {
public:
    explicit AnimationSystem(const Time& time) : _time(time) {}

    PropertyBindings& Bindings() { return _bindings; }
    const PropertyBindings& Bindings() const { return _bindings; }

    // Called by the components as they are enabled and disabled.
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(Animation& animation);
    void Remove(Animation& animation);

    void LateUpdate() override;

private:
    template <class T>
    static void Evaluate(std::vector<Ref<T>>& list, const Time& time);

    const Time& _time;
    PropertyBindings _bindings;
    std::vector<Ref<Animator>> _animators;
    std::vector<Ref<Animation>> _animations;
};

}  // namespace Engine
