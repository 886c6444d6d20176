/*
 * Plays clips by name, joining a loader that finds the clip with a manager that supplies the
 * source. One-shots go to the shared source, while PlaySe and PlayBgm each take a pooled one. An
 * effect's source is given back by a polling task, but a music source stays taken until StopBgm,
 * even after music that does not loop has ended.
 */
#include "frame/audio/AudioPlayer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/tasks/Tasks.h"

namespace UniAudioPlayer {

namespace {

Engine::GameObject& CreatePlayerObject(Engine::Runtime& runtime) {
    Engine::GameObject& object = runtime.CreateGameObject(std::string(AudioPlayer::ObjectName));
    runtime.DontDestroyOnLoad(object);
    return object;
}

// Frees the source once it has stopped sounding; checked at once, then every few real milliseconds.
Engine::Tasks::Task<> ReleaseWhenFinished(Engine::Ref<Engine::AudioSource> source) {
    while (source && source->IsPlaying()) co_await Engine::Tasks::DelayMs(AudioPlayer::PlaySePollMilliseconds, Engine::TimeKind::Real);
    // The source may have been destroyed during a wait, hence the second look. With checks 25 ms
    // apart, a 60 ms sound gives its source back after about 75 ms.
    if (Engine::AudioSource* s = source.Get()) AudioSourceManager::Release(*s);
}

}  // namespace

// The later members are built from _runtime and _object, so their declaration order in the class
// matters; the runtime parameter is already moved from by then.
AudioPlayer::AudioPlayer(std::shared_ptr<Engine::Runtime> runtime)
    : _runtime(std::move(runtime)),
      _object(&CreatePlayerObject(*_runtime)),
      _audioSourceManager(_object->GetTransform()),
      _audioClipLoader(_runtime->GetSystem<Engine::Resources>()) {
    if (!_runtime->GetSystem<Engine::Resources>())
        _runtime->GetLog().Warning("AudioPlayer: the runtime has no Resources system; no clip can be loaded");
}

void AudioPlayer::PlayOneShotSe(std::string_view clipName) {
    Engine::AudioSource* source = _audioSourceManager.PlayOneShotSource();
    auto clip = _audioClipLoader.LoadSe(clipName);
    if (source && clip) source->PlayOneShot(std::move(clip));
}

void AudioPlayer::PlaySe(std::string_view clipName) {
    Engine::AudioSource* source = _audioSourceManager.TakeAudioSource();
    if (!source) return;
    source->SetLoop(false);
    source->SetClip(_audioClipLoader.LoadSe(clipName));
    if (source->Clip()) source->Play();
    // Started even without a clip, so that a source with nothing to play is given back as well.
    // The task is tied to the player object's lifetime.
    ReleaseWhenFinished(source).Forget(_runtime->Scheduler(), _object ? _object->Lifetime() : Engine::LifetimeToken{});
}

void AudioPlayer::PlayBgm(std::string_view clipName, bool loop) {
    Engine::AudioSource* source = _audioSourceManager.TakeAudioSource();
    if (!source) return;
    _bgmSources.emplace_back(std::string(clipName), source);
    source->SetClip(_audioClipLoader.LoadBgm(clipName));
    source->SetLoop(loop);
    if (source->Clip()) source->Play();
}

void AudioPlayer::StopBgm(std::string_view clipName) {
    // Music started twice under one name has two entries; each call stops the one started first.
    auto it = std::find_if(_bgmSources.begin(), _bgmSources.end(), [&](const auto& held) { return held.first == clipName; });
    if (it == _bgmSources.end()) return;
    // Copied out, because erasing the entry destroys the reference it holds.
    Engine::Ref<Engine::AudioSource> source = it->second;
    _bgmSources.erase(it);
    if (Engine::AudioSource* s = source.Get()) AudioSourceManager::Release(*s);
}

}  // namespace UniAudioPlayer
