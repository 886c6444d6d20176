/*
 * Looks a clip up by name in a cache and goes to the resources only on a miss. Effects and music
 * differ just in folder and cache, so the same name can stand for a different clip in each.
 */
#include "frame/audio/AudioClipLoader.h"

#include "engine/audio/AudioClip.h"
#include "engine/data/Resources.h"

namespace UniAudioPlayer {

AudioClipLoader::AudioClipLoader(Engine::Resources* resources) : _resources(resources) {}

std::shared_ptr<Engine::AudioClip> AudioClipLoader::LoadSe(std::string_view clipName) {
    return Load(SeAudioClipFolderPath, _seAudioClips, clipName);
}

std::shared_ptr<Engine::AudioClip> AudioClipLoader::LoadBgm(std::string_view clipName) {
    return Load(BgmAudioClipFolderPath, _bgmAudioClips, clipName);
}

std::shared_ptr<Engine::AudioClip> AudioClipLoader::Load(std::string_view folder, Cache& cache, std::string_view clipName) {
    auto it = cache.find(std::string(clipName));
    if (it == cache.end()) {
        std::shared_ptr<Engine::AudioClip> clip;
        // Resources checks the path and logs a missing file itself.
        if (_resources) clip = _resources->Load<Engine::AudioClip>(std::string(folder) + std::string(clipName));
        // A null clip is stored too, so a file that appears later is not picked up by this loader.
        it = cache.emplace(std::string(clipName), std::move(clip)).first;
    }
    return it->second;
}

}  // namespace UniAudioPlayer
