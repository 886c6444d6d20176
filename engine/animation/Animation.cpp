/*
 * Plays one clip at a time on a game object: Play picks the clip and resets the clock, and
 * Evaluate advances the clock and writes the sampled values to the bound properties. Clips come
 * from two sources, the component's own list, which is played from a prepared shared copy, and
 * shared clip assets. Bindings are built on first use and cached by clip address. Enabling
 * registers the component with the AnimationSystem, and disabling removes it.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

Animation::Animation() = default;
Animation::~Animation() = default;

void Animation::AddClip(AnimationClip clip) {
    clip.Prepare();
    auto same = std::find_if(_clips.begin(), _clips.end(), [&](const AnimationClip& c) { return c.name == clip.name; });
    if (same != _clips.end()) *same = std::move(clip);
    else _clips.push_back(std::move(clip));
    if (_defaultClip.empty()) _defaultClip = _clips.front().name;
    // The old copy stays alive while a clip of it still plays.
    _prepared.reset();
    // The keys are raw clip addresses, so a binding made for the old copy must not be found for a
    // clip of the next one.
    _bound.clear();
}

std::shared_ptr<const AnimationClip> Animation::Find(std::string_view name) {
    if (!_prepared) {
        _prepared = std::make_shared<std::vector<AnimationClip>>(_clips);
        for (AnimationClip& c : *_prepared) c.Prepare();
    }
    // A hit points at one clip but shares ownership of the whole vector, which keeps the copy
    // alive while the clip plays. Own clips are searched first and win over an asset of the same
    // name.
    for (const AnimationClip& c : *_prepared)
        if (c.name == name) return std::shared_ptr<const AnimationClip>(_prepared, &c);
    for (const auto& c : _clipAssets)
        if (c && c->name == name) return c;
    return nullptr;
}

bool Animation::Play() {
    if (_defaultClip.empty() && !_clips.empty()) _defaultClip = _clips.front().name;
    if (_defaultClip.empty() && !_clipAssets.empty() && _clipAssets.front()) _defaultClip = _clipAssets.front()->name;
    if (_defaultClip.empty()) {
        GetRuntime().GetLog().Warning("Animation on '" + GetGameObject().Name() + "' has no clip to play");
        return false;
    }
    return Play(_defaultClip);
}

bool Animation::Play(std::string_view clipName) {
    auto clip = Find(clipName);
    if (!clip) {
        GetRuntime().GetLog().Warning("Animation on '" + GetGameObject().Name() + "' has no clip '" + std::string(clipName) + "'");
        return false;
    }
    // Reached only after a successful lookup, so an unknown name leaves the current clip running.
    // Playing the same clip again restarts it from 0.
    _playing = std::move(clip);
    _time = 0;
    return true;
}

void Animation::Stop() { _playing.reset(); }

void Animation::Evaluate(float deltaTime) {
    if (!_playing) return;
    _time += deltaTime;
    auto& bound = _bound[_playing.get()];
    if (!bound) {
        static const PropertyBindings none;
        bound = std::make_unique<BoundClip>(_playing, GetGameObject(), _system ? _system->Bindings() : none,
                                            GetRuntime().GetLog(), "Animation");
    }
    bound->Apply(_playing->SampleTime(_time), true);
    // Checked after Apply, so the values for the final time are written before the clip is
    // dropped.
    if (_playing->Finished(_time)) _playing.reset();
}

void Animation::OnEnable() {
    _system = GetRuntime().GetSystem<AnimationSystem>();
    if (_system) _system->Add(*this);
    else GetRuntime().GetLog().Warning("Animation on '" + GetGameObject().Name() + "': the runtime has no AnimationSystem; nothing animates");
    // OnDisable keeps _playing and _time, so a clip interrupted at 0.4 seconds carries on from
    // there when enabled again; the default starts only if nothing is playing.
    if (_playAutomatically && !_playing && (!_defaultClip.empty() || !_clips.empty() || !_clipAssets.empty())) Play();
}

void Animation::OnDisable() {
    if (_system) _system->Remove(*this);
}

}  // namespace Engine
