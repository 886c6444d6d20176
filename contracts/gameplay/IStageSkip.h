#pragma once
// Skipping the current stage.

namespace VCT::Domain {

class IStageSkip {
public:
    virtual ~IStageSkip() = default;

    virtual bool ShowSkipStageButton() const = 0;
    virtual void SkipStage() = 0;
};

}  // namespace VCT::Domain
