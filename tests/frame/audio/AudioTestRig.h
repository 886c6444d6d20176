#pragma once
// A headless runtime with the silent audio output and the clips of an asset folder, for the audio
// player and sound service tests.
#include <filesystem>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "frame/audio/AudioPlayer.h"
#include "tests/frame/FrameServicesTestSupport.h"

namespace FrameTesting {

class AudioTestRig {
public:
    // The game's own clips by default; an empty folder makes every clip missing.
    explicit AudioTestRig(const std::filesystem::path& assetRoot = Engine::Resources::DefaultAssetRoot())
        : rt(QuietRuntime()) {
        rt.GetLog().SetCapture(true);
        rt.AddSystem(std::make_unique<Engine::Audio>(rt.GetTime(), rt.GetLog()));
        Engine::RegisterAudioLoaders(rt.AddSystem(std::make_unique<Engine::Resources>(assetRoot, rt.GetLog())));
    }

    std::shared_ptr<UniAudioPlayer::AudioPlayer> MakePlayer() {
        return std::make_shared<UniAudioPlayer::AudioPlayer>(Borrow(rt));
    }

    Engine::Runtime rt;
};

// An empty folder below the system's temporary directory, removed again with the object.
class EmptyAssetFolder {
public:
    EmptyAssetFolder();
    ~EmptyAssetFolder();
    EmptyAssetFolder(const EmptyAssetFolder&) = delete;
    EmptyAssetFolder& operator=(const EmptyAssetFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace FrameTesting
