/*
 * Plays one main clip and overlapping one-shots through the runtime's Audio system, holding them
 * only as voice ids. Play replaces the voice in _voice, while PlayOneShot adds to _oneShots. Both
 * need the component to be active and enabled, and disabling or destroying it stops every voice it
 * holds.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {

Audio* AudioSource::Output() {
    Audio* audio = GetRuntime().GetSystem<Audio>();
    if (!audio) WarnOnce(_saidNoAudio, "finds no Audio system in the runtime and stays silent");
    return audio;
}

// The flag belongs to a kind of problem, not to a method: Play and PlayOneShot share theirs, so a
// warning from one silences the same kind from the other.
void AudioSource::WarnOnce(bool& said, std::string_view what) {
    if (said) return;
    said = true;
    GetRuntime().GetLog().Warning("AudioSource on '" + GetGameObject().Name() + "' " + std::string(what));
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves it playing. A different clip stops the main voice but is
    // not started, and one-shots carry on.
    if (clip == _clip) return;
    if (_voice)
        if (Audio* audio = GetRuntime().GetSystem<Audio>()) audio->Stop(_voice);
    _voice = 0;
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    // Only the main voice follows the change; one-shots keep the volume they started with.
    if (_voice)
        if (Audio* audio = GetRuntime().GetSystem<Audio>()) audio->SetVolume(_voice, _volume);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        WarnOnce(_saidDisabled, "is disabled and cannot play");
        return;
    }
    Audio* audio = Output();
    if (!audio) return;
    // Stopping first makes a repeated Play restart the clip instead of layering it.
    audio->Stop(_voice);
    _voice = 0;
    if (!_clip) {
        WarnOnce(_saidNoClip, "has no clip to play");
        return;
    }
    _voice = audio->Play(_clip, _loop, _volume);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!IsActiveAndEnabled()) {
        WarnOnce(_saidDisabled, "is disabled and cannot play");
        return;
    }
    if (!clip) {
        WarnOnce(_saidNoClip, "was given no clip to play");
        return;
    }
    Audio* audio = Output();
    if (!audio) return;
    // Finished one-shots are dropped before each new one, so the list does not grow with every
    // shot played.
    std::erase_if(_oneShots, [&](VoiceId v) { return !audio->IsPlaying(v); });
    // The product is clamped, so volume 0.5 with a scale of 3 plays at 1. A result of 0 means
    // nothing started and is not stored.
    if (VoiceId v = audio->Play(std::move(clip), false, std::clamp(_volume * volumeScale, 0.0f, 1.0f))) _oneShots.push_back(v);
}

void AudioSource::Stop() {
    Audio* audio = GetRuntime().GetSystem<Audio>();
    if (audio) {
        audio->Stop(_voice);
        for (VoiceId v : _oneShots) audio->Stop(v);
    }
    _voice = 0;
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    const Audio* audio = GetRuntime().GetSystem<Audio>();
    if (!audio) return false;
    return audio->IsPlaying(_voice) ||
           std::any_of(_oneShots.begin(), _oneShots.end(), [&](VoiceId v) { return audio->IsPlaying(v); });
}

void AudioSource::OnEnable() {
    // Runs on each enable, so re-enabling starts the clip from its beginning; the clip check
    // avoids a warning when none is set.
    if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace Engine
