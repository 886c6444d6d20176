#pragma once
// One challenge stage of the challenge menu.
#include "engine/Forward.h"

namespace VCT::Domain {

class IChallengeStageMenuItem {
public:
    virtual ~IChallengeStageMenuItem() = default;

    virtual int StageIndex() const = 0;
    virtual bool Cleared() const = 0;
    virtual bool Played() const = 0;
    virtual void PlayStage() = 0;
    virtual Engine::Rx::Observable<bool> ObservablePlayable() const = 0;
};

}  // namespace VCT::Domain
