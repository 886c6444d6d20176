/*
 * Shows and hides one banner ad unit through the ad network, and does nothing while the network is
 * not yet initialized. A call made too early is dropped, not queued, so the caller has to ask
 * again.
 */
#pragma once
// The banner, at the bottom centre; created afresh every time it is shown.
#include <memory>
#include <string>

#include "contracts/services/IBannerAds.h"
#include "engine/ads/AdNetwork.h"
#include "engine/di/Container.h"
#include "services/ads/AdsSettings.h"

namespace Core::Service {

class BannerAdsDomain final : public IBannerAds {
public:
    using Deps = Engine::DI::Deps<Engine::AdNetwork, AdsSettings>;
    BannerAdsDomain(std::shared_ptr<Engine::AdNetwork> adNetwork, std::shared_ptr<AdsSettings> settings)
        : _adNetwork(std::move(adNetwork)), _adUnitId(settings->BannerAdUnitId()) {}

    void Show() override {
        if (!_adNetwork->IsInitialized()) return;
        // Creation comes first and fixes the position, because ShowBanner takes just the unit id.
        _adNetwork->CreateBanner(_adUnitId, Engine::AdViewPosition::BottomCenter);
        _adNetwork->ShowBanner(_adUnitId);
    }
    void Hide() override {
        if (_adNetwork->IsInitialized()) _adNetwork->HideBanner(_adUnitId);
    }

private:
    std::shared_ptr<Engine::AdNetwork> _adNetwork;
    std::string _adUnitId;
};

}  // namespace Core::Service
