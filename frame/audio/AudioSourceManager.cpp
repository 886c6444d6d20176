/*
 * Hands out audio sources and takes them back, using the enabled flag as the only mark of use:
 * enabled means taken, disabled means free. The pool grows when no free source is found and is not
 * shrunk here. The one-shot source is kept outside the pool, so TakeAudioSource cannot return it.
 */
#include "frame/audio/AudioSourceManager.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace UniAudioPlayer {

// CreateAudioSource reads _audioSourceParent, so that member has to be initialised first.
AudioSourceManager::AudioSourceManager(Engine::Transform& audioSourceParent)
    : _audioSourceParent(&audioSourceParent), _audioSourceForPlayOneShot(CreateAudioSource(PlayOneShotSourceName)) {}

Engine::Ref<Engine::AudioSource> AudioSourceManager::CreateAudioSource(std::string_view name) {
    Engine::Transform* parent = _audioSourceParent.Get();
    // Once the parent is gone no source can be made, and TakeAudioSource passes the null on.
    if (!parent) return nullptr;
    Engine::GameObject& owner = parent->GetGameObject();
    Engine::GameObject& object = owner.GetRuntime().CreateGameObject(std::string(name), &owner.GetScene());
    object.GetTransform().SetParent(parent, false);
    auto& source = object.AddComponent<Engine::AudioSource>();
    source.SetPlayOnAwake(false);
    return &source;
}

Engine::AudioSource* AudioSourceManager::TakeAudioSource() {
    for (const auto& pooled : _audioSources)
        if (Engine::AudioSource* source = pooled.Get(); source && !source->Enabled()) {
            source->SetEnabled(true);
            return source;
        }
    Engine::Ref<Engine::AudioSource> created = CreateAudioSource(PooledSourceName);
    if (!created) return nullptr;
    _audioSources.push_back(created);
    created->SetEnabled(true);
    return created.Get();
}

// Disabling is what frees the source for the next taker, so it comes after the old sound and clip
// are cleared.
void AudioSourceManager::Release(Engine::AudioSource& source) {
    source.Stop();
    source.SetClip(nullptr);
    source.SetEnabled(false);
}

}  // namespace UniAudioPlayer
