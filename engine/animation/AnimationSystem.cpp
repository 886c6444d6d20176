#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.emplace_back(&item);
}
template <class T>
void Forget(std::vector<Ref<T>>& list, T& item) {
    // Only cleared here: the list may be walked right now (an IK hook disabling an animator).
    for (auto& r : list)
        if (r == &item) r.Reset();
}
}  // namespace

void AnimationSystem::Add(Animator& animator) { AddOnce(_animators, animator); }
void AnimationSystem::Remove(Animator& animator) { Forget(_animators, animator); }
void AnimationSystem::Add(Animation& animation) { AddOnce(_animations, animation); }
void AnimationSystem::Remove(Animation& animation) { Forget(_animations, animation); }

template <class T>
void AnimationSystem::Evaluate(std::vector<Ref<T>>& list, const Time& time) {
    // Ones enabled during the walk wait for the next frame.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        T* item = list[i].Get();
        if (!item || !item->IsActiveAndEnabled()) continue;
        item->Evaluate(item->UnscaledTime() ? time.UnscaledDeltaTime() : time.DeltaTime());
    }
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

void AnimationSystem::LateUpdate() {
    Evaluate(_animations, _time);
    Evaluate(_animators, _time);
}

}  // namespace Engine
