#pragma once
// Plays sound effects and music by clip name.
#include <string_view>

namespace UniAudioPlayer {

class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;

    virtual void PlayOneShotSe(std::string_view clipName) = 0;
    virtual void PlaySe(std::string_view clipName) = 0;
    virtual void PlayBgm(std::string_view clipName, bool loop) = 0;
    virtual void StopBgm(std::string_view clipName) = 0;
};

}  // namespace UniAudioPlayer
