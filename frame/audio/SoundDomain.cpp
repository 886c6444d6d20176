/*
 * Every effect passes or is dropped by the cached flag _isActive, tested on each call, while
 * _playingBgm records whether the music loop has been started. Only PlayBgm and StopBgm change
 * that record, so switching the setting, pausing for an ad and resuming can come in any order
 * without a doubled start or stop.
 */
#include "frame/audio/SoundDomain.h"

#include <string>
#include <utility>

#include "engine/core/Runtime.h"

namespace Core::Service {

SoundDomain::SoundDomain(std::shared_ptr<UniAudioPlayer::IAudioPlayer> audioPlayer,
                         std::shared_ptr<Engine::PlayerPrefs> prefs, std::shared_ptr<Engine::Runtime> runtime)
    : _audioPlayer(std::move(audioPlayer)),
      _prefs(std::move(prefs)),
      _runtime(std::move(runtime)),
      _isActive(_prefs->GetInt(SoundActiveSettingsKey, 1) == 1) {}

void SoundDomain::PlayerClearSound() {
    if (_isActive) _audioPlayer->PlayOneShotSe(ClearClipName);
}

void SoundDomain::PlayMissSound() {
    if (!_isActive) return;
    // Range leaves out its upper bound for integers, hence the + 1: Range(4, 7) draws 4, 5 or 6.
    const int number = _runtime->GetRandom().Range(FirstMissClip, LastMissClip + 1);
    _audioPlayer->PlayOneShotSe("miss_" + std::to_string(number));
}

void SoundDomain::SetSoundActive(bool isActive) {
    _isActive = isActive;
    _prefs->SetInt(SoundActiveSettingsKey, isActive ? 1 : 0);
    if (isActive && !_playingBgm)
        PlayBgm();
    else if (!isActive && _playingBgm)
        StopBgm();
}

void SoundDomain::PauseBGM() {
    if (_playingBgm) StopBgm();
}

void SoundDomain::ResumeBGM() {
    if (_isActive) PlayBgm();
}

void SoundDomain::PlayBgm() {
    // ResumeBGM may come without a pause before it; the loop must not start a second time.
    if (_playingBgm) return;
    _audioPlayer->PlayBgm(BgmClipName, true);
    _playingBgm = true;
}

void SoundDomain::StopBgm() {
    _audioPlayer->StopBgm(BgmClipName);
    _playingBgm = false;
}

}  // namespace Core::Service
