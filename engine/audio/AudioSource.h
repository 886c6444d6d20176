#pragma once
// A sound emitter on an object: one clip (looping or not) started by Play, plus any number of
// overlapping one-shots. It plays through the runtime's Audio system; a disabled source is silent.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/NamedComponent.h"
#include "engine/audio/AudioBackend.h"

namespace Engine {

class Audio;
class AudioClip;

class AudioSource final : public NamedComponent<AudioSource> {
public:
    static constexpr std::string_view TypeName = "AudioSource";
    template <class F>
    void Fields(F& f) {
        f("clip", _clip);
        f("loop", _loop);
        f("volume", _volume);
        f("playOnAwake", _playOnAwake);
    }

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // A new clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loop() const { return _loop; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    // Starts the clip from its beginning (restarting it when it already plays). Ignored, with a warning,
    // while the source is disabled; silent without a clip.
    void Play();
    // Plays a clip once on top of whatever the source plays; one-shots overlap and cannot be stopped
    // one by one.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void Stop();
    // The clip or any one-shot is still sounding.
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Audio* Output();
    // Warns once per source, so a sound played every frame does not flood the log.
    void WarnOnce(bool& said, std::string_view what);

    std::shared_ptr<AudioClip> _clip;
    bool _loop = false;
    float _volume = 1.0f;
    bool _playOnAwake = true;

    VoiceId _voice = 0;
    std::vector<VoiceId> _oneShots;
    bool _saidNoAudio = false, _saidNoClip = false, _saidDisabled = false;
};

}  // namespace Engine
