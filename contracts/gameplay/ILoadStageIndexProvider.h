#pragma once
// Which stage content to load for the current progress.

namespace VCT::Domain {

class ILoadStageIndexProvider {
public:
    virtual ~ILoadStageIndexProvider() = default;

    virtual bool Completed() const = 0;
    virtual int GetLoadStageIndex() = 0;
    virtual void ResetRandomStageIndex() = 0;
};

}  // namespace VCT::Domain
