#pragma once
// The game's view of sound: the persisted on/off setting ("SoundActive", 1 on, anything else off,
// absent means on), the clear and miss effects, and the one looping music. Nothing starts the music
// when the service is built: it waits for the first report of the setting (the settings window binds
// its toggle, which reports the stored value at once) or for the first resume after an ad.
#include <memory>
#include <string_view>

#include "contracts/frame/IAudioPlayer.h"
#include "contracts/frame/ISound.h"
#include "engine/di/Container.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Engine {
class Runtime;
}

namespace Core::Service {

class SoundDomain final : public ISound {
public:
    static constexpr std::string_view SoundActiveSettingsKey = "SoundActive";
    static constexpr std::string_view ClearClipName = "success";
    static constexpr std::string_view BgmClipName = "bgm";
    // The miss clips are "miss_4" to "miss_6", one drawn at random.
    static constexpr int FirstMissClip = 4;
    static constexpr int LastMissClip = 6;

    // The runtime gives the random source of the miss draw.
    using Deps = Engine::DI::Deps<UniAudioPlayer::IAudioPlayer, Engine::PlayerPrefs, Engine::Runtime>;
    SoundDomain(std::shared_ptr<UniAudioPlayer::IAudioPlayer> audioPlayer, std::shared_ptr<Engine::PlayerPrefs> prefs,
                std::shared_ptr<Engine::Runtime> runtime);

    bool IsActive() const override { return _isActive; }
    void PlayerClearSound() override;
    void PlayMissSound() override;
    void SetSoundActive(bool isActive) override;
    void PauseBGM() override;
    void ResumeBGM() override;

    bool PlayingBgm() const { return _playingBgm; }

private:
    void PlayBgm();
    void StopBgm();

    std::shared_ptr<UniAudioPlayer::IAudioPlayer> _audioPlayer;
    std::shared_ptr<Engine::PlayerPrefs> _prefs;
    std::shared_ptr<Engine::Runtime> _runtime;
    bool _isActive;
    bool _playingBgm = false;
};

}  // namespace Core::Service
