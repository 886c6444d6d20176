#pragma once
// The skin offered for a rewarded ad after a clear.
#include <functional>

#include "contracts/progression/SkinKind.h"

namespace VCT::Presenter {

class IRewardAdsSkin {
public:
    virtual ~IRewardAdsSkin() = default;

    virtual bool ShouldShowRewardAdsSkinOffer() const = 0;
    virtual void LotterySkin() = 0;
    virtual void SetSkinPresented(Core::Domain::SkinKind skin) = 0;
    virtual Core::Domain::SkinKind RewardSkin() const = 0;
    virtual bool IsSpecialSkin() const = 0;
    virtual void GoToResult() = 0;
    virtual void WatchReward(std::function<void()> onFinish) = 0;
};

}  // namespace VCT::Presenter
