#pragma once
// The sound output as a frame-loop system. Two backends: SDL_mixer on the sound device, and a silent
// one for headless runs (and machines without sound) that still keeps each voice "playing" for its
// clip's length in unscaled real time, as the device would. AudioSource components play through it.
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    // Opening a device takes a tenth of a second or more: in the background the game starts on the
    // silent backend, begins opening the device when its first frame is done, and moves to the
    // device at the end of the first frame after it opened. Voices already started finish on the
    // silent backend.
    bool openInBackground = false;
    // The mixer library, loaded when the device is opened (never for a silent run).
    std::string mixerLibrary = "libSDL2_mixer-2.0.so.0";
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

    // With recording on, the name of every clip started is kept, in order (tests).
    void SetRecording(bool recording) { _recording = recording; }
    const std::vector<std::string>& PlayedClips() const { return _played; }

    void ApplicationPause(bool paused) override;
    void EndOfFrame() override;
    // Waits for a device being opened in the background and takes it (or its failure) now.
    void WaitForDevice();

private:
    struct Opened {
        std::unique_ptr<AudioBackend> backend;
        std::string error;
    };
    double Now() const;
    void Adopt(Opened opened);
    void AdoptIfOpened();
    void StartOpening();
    AudioBackend& BackendFor(VoiceId voice) const;

    const Time& _time;
    Log& _log;
    std::unique_ptr<AudioBackend> _backend;
    // The silent backend the game started on, kept for the voices it still plays.
    std::unique_ptr<AudioBackend> _startup;
    VoiceId _firstDeviceVoice = 0;
    std::function<void()> _startOpening;  // set until the background opening starts
    std::future<Opened> _opening;
    bool _hasDevice = false;
    VoiceId _lastVoice = 0;
    bool _recording = false;
    std::vector<std::string> _played;
};

}  // namespace Engine
