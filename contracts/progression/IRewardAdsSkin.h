#pragma once
// The skin offered for a rewarded ad after a clear.
#include <functional>
#include <utility>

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
    // WatchReward that also says when the skin was not paid: no ad was ready, it failed to show, or
    // it closed without its reward. Exactly one of the two runs once the ad has ended. The default,
    // for offers that cannot tell, hands onFinish to WatchReward and never runs onNotWatched.
    virtual void WatchRewardOrElse(std::function<void()> onFinish, std::function<void()> /*onNotWatched*/) {
        WatchReward(std::move(onFinish));
    }
};

}  // namespace VCT::Presenter
