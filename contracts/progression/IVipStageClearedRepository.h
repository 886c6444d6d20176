#pragma once
// The persisted sets of VIP stages played and cleared.

namespace Vip::Repository {

class IVipStageClearedRepository {
public:
    virtual ~IVipStageClearedRepository() = default;

    virtual bool IsCleared(int stageIndex) const = 0;
    virtual void MarkCleared(int stageIndex) = 0;
    virtual bool IsPlayed(int stageIndex) const = 0;
    virtual void MarkPlayed(int stageIndex) = 0;
};

}  // namespace Vip::Repository
