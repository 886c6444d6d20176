#pragma once
// The ad layer as the game sees it. Callbacks run on the frame loop, never inside
// the call that caused them.
#include <functional>

namespace Core::Service {

class IAdsController {
public:
    virtual ~IAdsController() = default;

    virtual void ShowInterstitial(std::function<void()> onFinish) = 0;
    virtual void ShowRewardedAds(std::function<void()> onShowAdsSuccess, std::function<void()> onShowAdsFailed) = 0;
    virtual bool IsRewardedAdsReady() const = 0;
    virtual void ShowRectangle() = 0;
    virtual void HideRectangle() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowMediationDebugger() = 0;
};

}  // namespace Core::Service
