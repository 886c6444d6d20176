#pragma once
// The sound output as a frame-loop system. Two backends: SDL_mixer on the sound device, and a silent
// one for headless runs (and machines without sound) that still keeps each voice "playing" for its
// clip's length in unscaled real time, as the device would. AudioSource components play through it.
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.h"
#include "engine/core/System.h"

namespace Engine {

class AudioClip;
class Log;
class Time;

struct AudioOptions {
    // Off for headless runs and tests. On: try the sound device and fall back to silence, with one
    // log line, when it cannot be opened.
    bool useDevice = false;
    // SDL audio driver to ask for ("dummy" opens a device without hardware); empty lets SDL choose.
    std::string driver;
    int frequency = 44100;
};

class Audio final : public System {
public:
    Audio(const Time& time, Log& log, AudioOptions options = {});
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // "SDL_mixer" or "silent".
    std::string_view BackendName() const { return _backend->Name(); }
    bool HasDevice() const { return _hasDevice; }

    // Starts one voice of the clip from its beginning; 0 when it could not start (logged).
    VoiceId Play(std::shared_ptr<const AudioClip> clip, bool loop, float volume);
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;
    void SetVolume(VoiceId voice, float volume);

    void ApplicationPause(bool paused) override;
    void EndOfFrame() override;

private:
    double Now() const;

    const Time& _time;
    std::unique_ptr<AudioBackend> _backend;
    bool _hasDevice = false;
    VoiceId _lastVoice = 0;
};

}  // namespace Engine
