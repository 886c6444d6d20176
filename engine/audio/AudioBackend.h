#pragma once
// What the Audio system asks of a sound output. Internal to the audio module: game code talks to
// AudioSource and Audio.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class AudioClip;
class Log;

using VoiceId = std::uint64_t;  // 0 is never a voice

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string_view Name() const = 0;
    // `now` is unscaled real time: sound runs on the wall clock, not on game time.
    virtual bool Start(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop, float volume, double now) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice, double now) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Pause(bool paused, double now) = 0;
    // Once a frame: forget voices that have ended.
    virtual void Collect(double now) = 0;
};

// Plays nothing, but keeps time: a voice plays for its clip's length (for ever when looping).
std::unique_ptr<AudioBackend> MakeSilentAudioBackend();

struct MixerSettings {
    std::string driver;  // SDL audio driver name; empty lets SDL choose ("dummy" opens without hardware)
    int frequency = 44100;
    int initialChannels = 16;
    std::string library = "libSDL2_mixer-2.0.so.0";
};
// SDL_mixer on the sound device; null (with `error` set) when the library cannot be loaded or no
// device can be opened.
std::unique_ptr<AudioBackend> OpenMixerAudioBackend(const MixerSettings& settings, Log& log, std::string& error);
// Called at the end of a thread of our own that opened the device.
void ReleaseAudioThreadState();

}  // namespace Engine
