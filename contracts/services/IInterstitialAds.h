/*
 * Separates set-up, a readiness query and display. Show returns no result, so whatever follows the
 * ad belongs in its callback.
 */
#pragma once
// The interstitial format.
#include <functional>

namespace Core::Service {

class IInterstitialAds {
public:
    virtual ~IInterstitialAds() = default;

    virtual bool IsInterstitialReady() const = 0;
    virtual void Initialize() = 0;
    virtual void Show(std::function<void()> onInterstitialAdsHidden) = 0;
};

}  // namespace Core::Service
