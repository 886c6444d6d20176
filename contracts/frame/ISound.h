#pragma once
// The game's sounds and the sound on/off setting.

namespace Core::Service {

class ISound {
public:
    virtual ~ISound() = default;

    virtual bool IsActive() const = 0;
    virtual void PlayerClearSound() = 0;
    virtual void PlayMissSound() = 0;
    virtual void SetSoundActive(bool isActive) = 0;
    virtual void PauseBGM() = 0;
    virtual void ResumeBGM() = 0;
};

}  // namespace Core::Service
