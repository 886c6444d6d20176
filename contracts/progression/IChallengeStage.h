#pragma once
// The challenge state of the current game scene.

namespace VCT::Domain {

class IChallengeStage {
public:
    virtual ~IChallengeStage() = default;

    virtual bool IsChallengeStage() const = 0;
    virtual bool Playable() const = 0;
    virtual void Retry() = 0;
    virtual void GiveUp() = 0;
};

}  // namespace VCT::Domain
