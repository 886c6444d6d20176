/*
 * Hands out voice ids and routes each call to the backend that holds the voice. With background
 * opening, sound begins on the silent backend; the first EndOfFrame starts the opening task, and a
 * later EndOfFrame, or WaitForDevice, takes its result on the calling thread. After a successful
 * opening both backends run side by side, told apart by voice id alone.
 */
#include "engine/audio/Audio.h"

#include <chrono>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

Audio::Audio(const Time& time, Log& log, AudioOptions options) : _time(time), _log(log) {
    if (!options.useDevice) {
        _backend = MakeSilentAudioBackend();
        return;
    }
    auto open = [settings = MixerSettings{options.driver, options.frequency, 16, options.mixerLibrary}, &log] {
        Opened opened;
        opened.backend = OpenMixerAudioBackend(settings, log, opened.error);
        return opened;
    };
    if (!options.openInBackground) {
        Adopt(open());
        return;
    }
    _backend = MakeSilentAudioBackend();
    // Started once the first frame is out: loading the mixer and its codec libraries holds the
    // process's library lock, which the first frame's own loading (the font) would wait on.
    _startOpening = [this, open] {
        _opening = std::async(std::launch::async, [open] {
            Opened opened = open();
            // The error text is already copied into `opened`, so this thread's SDL state can go.
            ReleaseAudioThreadState();
            return opened;
        });
    };
}

void Audio::StartOpening() {
    if (!_startOpening) return;
    auto start = std::move(_startOpening);
    // A moved-from std::function may still hold a target; clearing it makes sure the opening
    // starts only once.
    _startOpening = nullptr;
    start();
}

Audio::~Audio() {
    // The task uses the log by reference, so it has to finish first.
    if (_opening.valid()) _opening.wait();
}

void Audio::Adopt(Opened opened) {
    if (!opened.backend) {
        _log.Warning("audio: no sound device (" + opened.error + "); sound is silent");
        if (!_backend) _backend = MakeSilentAudioBackend();
        return;
    }
    _hasDevice = true;
    _startup = std::move(_backend);
    _backend = std::move(opened.backend);
    // With _lastVoice at 3, voices 1 to 3 stay with _startup and voice 4 is the first on the
    // device.
    _firstDeviceVoice = _lastVoice + 1;
}

void Audio::AdoptIfOpened() {
    // get() leaves the future invalid, so a result is adopted only once.
    if (_opening.valid() && _opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) Adopt(_opening.get());
}

void Audio::WaitForDevice() {
    StartOpening();
    if (_opening.valid()) Adopt(_opening.get());
}

AudioBackend& Audio::BackendFor(VoiceId voice) const {
    return _startup && voice < _firstDeviceVoice ? *_startup : *_backend;
}

double Audio::Now() const { return _time.UnscaledTimeSeconds(); }

VoiceId Audio::Play(std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
    if (!clip) return 0;
    if (_recording) _played.push_back(clip->Name());
    const VoiceId voice = ++_lastVoice;
    return _backend->Start(voice, std::move(clip), loop, volume, Now()) ? voice : 0;
}

void Audio::Stop(VoiceId voice) {
    if (voice) BackendFor(voice).Stop(voice);
}

bool Audio::IsPlaying(VoiceId voice) const { return voice && BackendFor(voice).IsPlaying(voice, Now()); }

void Audio::SetVolume(VoiceId voice, float volume) {
    if (voice) BackendFor(voice).SetVolume(voice, volume);
}

void Audio::ApplicationPause(bool paused) {
    _backend->Pause(paused, Now());
    if (_startup) _startup->Pause(paused, Now());
}

void Audio::EndOfFrame() {
    _backend->Collect(Now());
    if (_startup) _startup->Collect(Now());
    AdoptIfOpened();
    StartOpening();
}

}  // namespace Engine
