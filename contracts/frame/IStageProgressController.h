#pragma once
// Advances or resets the player's normal stage number.

namespace SDM {

class IStageProgressController {
public:
    virtual ~IStageProgressController() = default;

    virtual void IncrementStageProgress() = 0;
    virtual void ResetStageProgress() = 0;
    virtual void OverwriteStageProgressForDebug(int stageProgress) = 0;
};

}  // namespace SDM
