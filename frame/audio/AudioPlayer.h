#pragma once
// A small general-purpose player: clips by name from "AudioSource/SE/" (effects) and "AudioSource/BGM/"
// (music), played on sources it creates under one object that survives scene loads, so scene changes
// never cut a sound. One-shots share one source; effects and music that must be stopped or released
// one by one take a source from a pool that grows only when every pooled source is taken.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contracts/frame/IAudioPlayer.h"
#include "engine/core/Lifetime.h"
#include "engine/di/Container.h"
#include "frame/audio/AudioClipLoader.h"
#include "frame/audio/AudioSourceManager.h"

namespace Engine {
class AudioSource;
class GameObject;
class Runtime;
}  // namespace Engine

namespace UniAudioPlayer {

class AudioPlayer final : public IAudioPlayer {
public:
    static constexpr std::string_view ObjectName = "AudioPlayer";
    // How often a PlaySe source is checked for having finished, in real milliseconds.
    static constexpr int PlaySePollMilliseconds = 25;

    using Deps = Engine::DI::Deps<Engine::Runtime>;
    // Creates the "AudioPlayer" object (kept across scene loads) and its one-shot source at once.
    // Clips come from the runtime's Resources system; without one nothing plays.
    explicit AudioPlayer(std::shared_ptr<Engine::Runtime> runtime);

    void PlayOneShotSe(std::string_view clipName) override;
    void PlaySe(std::string_view clipName) override;
    void PlayBgm(std::string_view clipName, bool loop) override;
    void StopBgm(std::string_view clipName) override;

    const AudioSourceManager& SourceManager() const { return _audioSourceManager; }
    Engine::GameObject* PlayerObject() const { return _object.Get(); }

private:
    std::shared_ptr<Engine::Runtime> _runtime;
    Engine::Ref<Engine::GameObject> _object;
    AudioSourceManager _audioSourceManager;
    AudioClipLoader _audioClipLoader;
    // The music sources by the name they were asked to play, in the order taken. Stopping looks the name
    // up here rather than in the source's clip, so music whose clip is missing (no clip, no name) still
    // gives its source back.
    std::vector<std::pair<std::string, Engine::Ref<Engine::AudioSource>>> _bgmSources;
};

}  // namespace UniAudioPlayer
