#pragma once
// When an in-house ad is shown on the title and when it goes.
#include "contracts/services/HouseAdsPayload.h"
#include "engine/Forward.h"

namespace Service {

class IHouseAdsState {
public:
    virtual ~IHouseAdsState() = default;

    virtual Engine::Rx::Observable<HouseAdsPayload> ObservableDisplayAds() const = 0;
    virtual Engine::Rx::Observable<Engine::Rx::Unit> ObservableHideAds() const = 0;
};

}  // namespace Service
