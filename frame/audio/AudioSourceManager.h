#pragma once
// The audio player's sources: one shared source for overlapping one-shots, and a pool that only grows.
// A pooled source is free while its component is disabled and taken while it is enabled; nothing
// else marks it. Every source sits on its own child object of the player's object; none is destroyed.
#include <string_view>
#include <vector>

#include "engine/core/Lifetime.h"

namespace Engine {
class AudioSource;
class Transform;
}  // namespace Engine

namespace UniAudioPlayer {

class AudioSourceManager {
public:
    static constexpr std::string_view PlayOneShotSourceName = "PlayOneShotAudioSource";
    static constexpr std::string_view PooledSourceName = "AudioSource";

    // Creates the one-shot source at once.
    explicit AudioSourceManager(Engine::Transform& audioSourceParent);

    // Null once the runtime has torn the player's objects down (the application is quitting).
    Engine::AudioSource* PlayOneShotSource() const { return _audioSourceForPlayOneShot.Get(); }
    // The first free source in creation order, or a new one when all are taken; enabled on return.
    // Null only after teardown.
    Engine::AudioSource* TakeAudioSource();
    // Stops the source, clears its clip and disables it: free again.
    static void Release(Engine::AudioSource& source);

    // The pool in creation order (the one-shot source is not part of it).
    const std::vector<Engine::Ref<Engine::AudioSource>>& AudioSources() const { return _audioSources; }

private:
    Engine::Ref<Engine::AudioSource> CreateAudioSource(std::string_view name);

    Engine::Ref<Engine::Transform> _audioSourceParent;
    Engine::Ref<Engine::AudioSource> _audioSourceForPlayOneShot;
    std::vector<Engine::Ref<Engine::AudioSource>> _audioSources;
};

}  // namespace UniAudioPlayer
