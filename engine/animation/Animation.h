#pragma once
// The classic engine's legacy clip player: named clips played one at a time, without a state machine
// (a spring's bounce, a door). Evaluated by the AnimationSystem after LateUpdate, like Animator.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/BoundClip.h"
#include "engine/animation/NamedComponent.h"

namespace Engine {

class AnimationSystem;

class Animation final : public NamedComponent<Animation> {
public:
    static constexpr std::string_view TypeName = "Animation";
    template <class F>
    void Fields(F& f) {
        f("clip", _defaultClip);
        f("clips", _clips);
        f("clipAssets", _clipAssets);
        f("playAutomatically", _playAutomatically);
        f("unscaledTime", _unscaledTime);
    }

    Animation();
    ~Animation() override;

    // Adds (or replaces, by name) a clip; the first clip added becomes the default when none is named.
    void AddClip(AnimationClip clip);
    const std::string& DefaultClip() const { return _defaultClip; }
    void SetDefaultClip(std::string name) { _defaultClip = std::move(name); }
    bool PlayAutomatically() const { return _playAutomatically; }
    void SetPlayAutomatically(bool play) { _playAutomatically = play; }
    bool UnscaledTime() const { return _unscaledTime; }

    // Plays the default clip from its beginning; false (and a warning) when there is none.
    bool Play();
    // Plays the named clip from its beginning, stopping any other; false (and a warning) when unknown.
    bool Play(std::string_view clipName);
    // Stops where it is; the pose stays.
    void Stop();
    bool IsPlaying() const { return _playing != nullptr; }
    bool IsPlaying(std::string_view clipName) const { return _playing && _playing->name == clipName; }
    // Seconds since the current clip started; 0 when nothing plays.
    float Time() const { return _playing ? _time : 0.0f; }

    // One evaluation over `deltaTime` seconds (the AnimationSystem calls it each frame): a clip that is
    // not looping writes its last pose and stops when it reaches its end.
    void Evaluate(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const AnimationClip> Find(std::string_view name);

    std::string _defaultClip;
    std::vector<AnimationClip> _clips;
    std::vector<std::shared_ptr<AnimationClip>> _clipAssets;
    bool _playAutomatically = true;
    bool _unscaledTime = false;

    std::shared_ptr<std::vector<AnimationClip>> _prepared;  // sorted copy of _clips; clips point into it
    std::shared_ptr<const AnimationClip> _playing;
    float _time = 0;
    std::unordered_map<const AnimationClip*, std::unique_ptr<BoundClip>> _bound;
    AnimationSystem* _system = nullptr;
};

}  // namespace Engine
