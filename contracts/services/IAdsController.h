#pragma once
// The ad layer as the game sees it. An ad's outcome comes later, from the frame loop; a request
// that shows no ad (not ready, not due yet) is answered inside the call.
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
