/*
 * Set-up, readiness and display again, but with separate success and failure callbacks, so that a
 * reward can depend on success alone.
 */
#pragma once
// The rewarded format.
#include <functional>

namespace Core::Service {

class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;

    virtual bool IsRewardedAdReady() const = 0;
    virtual void Initialize() = 0;
    virtual void ShowRewardedAds(std::function<void()> onShowAdsSucceeded, std::function<void()> onShowAdsFailed) = 0;
};

}  // namespace Core::Service
