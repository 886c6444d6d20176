/*
 * Hands out voice ids and forwards playback to one backend, chosen in the constructor and kept
 * from then on. Now() supplies the unscaled time the backend needs to start, query, pause and
 * collect voices. An id of 0 means no voice, and the per-voice calls ignore it.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

Audio::Audio(const Time& time, Log& log, AudioOptions options) : _time(time) {
    if (options.useDevice) {
        std::string error;
        _backend = OpenMixerAudioBackend({options.driver, options.frequency}, log, error);
        if (_backend) _hasDevice = true;
        else log.Warning("audio: no sound device (" + error + "); sound is silent");
    }
    // Covers both a device that was not asked for and one that failed to open, so the other
    // methods use _backend without a null check.
    if (!_backend) _backend = MakeSilentAudioBackend();
}

Audio::~Audio() = default;

double Audio::Now() const { return _time.UnscaledTimeSeconds(); }

VoiceId Audio::Play(std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
    if (!clip) return 0;
    // The id is used up even when Start fails, so a later voice never gets the same one.
    const VoiceId voice = ++_lastVoice;
    return _backend->Start(voice, std::move(clip), loop, volume, Now()) ? voice : 0;
}

void Audio::Stop(VoiceId voice) {
    if (voice) _backend->Stop(voice);
}

bool Audio::IsPlaying(VoiceId voice) const { return voice && _backend->IsPlaying(voice, Now()); }

void Audio::SetVolume(VoiceId voice, float volume) {
    if (voice) _backend->SetVolume(voice, volume);
}

void Audio::ApplicationPause(bool paused) { _backend->Pause(paused, Now()); }

void Audio::EndOfFrame() { _backend->Collect(Now()); }

}  // namespace Engine
