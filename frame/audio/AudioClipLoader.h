#pragma once
// Loads the player's clips by name from the two resource folders and keeps them for the run. A name
// whose load found nothing stays cached as "no clip", so a missing asset is looked for (and logged)
// once, not on every play.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {
class AudioClip;
class Resources;
}  // namespace Engine

namespace UniAudioPlayer {

class AudioClipLoader {
public:
    static constexpr std::string_view SeAudioClipFolderPath = "AudioSource/SE/";
    static constexpr std::string_view BgmAudioClipFolderPath = "AudioSource/BGM/";

    // Without resources every name loads as no clip.
    explicit AudioClipLoader(Engine::Resources* resources);

    std::shared_ptr<Engine::AudioClip> LoadSe(std::string_view clipName);
    std::shared_ptr<Engine::AudioClip> LoadBgm(std::string_view clipName);

private:
    using Cache = std::unordered_map<std::string, std::shared_ptr<Engine::AudioClip>>;
    std::shared_ptr<Engine::AudioClip> Load(std::string_view folder, Cache& cache, std::string_view clipName);

    Engine::Resources* _resources;
    Cache _seAudioClips;
    Cache _bgmAudioClips;
};

}  // namespace UniAudioPlayer
