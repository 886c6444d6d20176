/*
 * Creates one rectangle view in the ad network and then switches it on and off by its unit id.
 * Initialize has to run before the first Show, since Show creates nothing itself.
 */
#pragma once
// The medium rectangle, at the bottom centre: created once, then shown and hidden.
#include <memory>
#include <string>

#include "contracts/services/IRectangleAds.h"
#include "engine/ads/AdNetwork.h"
#include "engine/di/Container.h"
#include "services/ads/AdsSettings.h"

namespace Core::Service {

class RectangleAdsDomain final : public IRectangleAds {
public:
    using Deps = Engine::DI::Deps<Engine::AdNetwork, AdsSettings>;
    RectangleAdsDomain(std::shared_ptr<Engine::AdNetwork> adNetwork, std::shared_ptr<AdsSettings> settings)
        : _adNetwork(std::move(adNetwork)), _adUnitId(settings->RectangleAdUnitId()) {}

    void Initialize() override { _adNetwork->CreateMRec(_adUnitId, Engine::AdViewPosition::BottomCenter); }
    // Ignored while the network is not initialized; the request is not remembered, so Show has to
    // be called again later.
    void Show() override {
        if (_adNetwork->IsInitialized()) _adNetwork->ShowMRec(_adUnitId);
    }
    void Hide() override {
        if (_adNetwork->IsInitialized()) _adNetwork->HideMRec(_adUnitId);
    }

private:
    std::shared_ptr<Engine::AdNetwork> _adNetwork;
    std::string _adUnitId;
};

}  // namespace Core::Service
