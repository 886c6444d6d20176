#pragma once
// Reads the player's current normal stage number (1 for a new player).

namespace SDM {

class IObservableStageProgress {
public:
    virtual ~IObservableStageProgress() = default;

    virtual int GetProgress() const = 0;
};

}  // namespace SDM
