#pragma once
// The coin gift that follows a skin purchase.
#include "contracts/progression/BonusResult.h"
#include "engine/Forward.h"

namespace VCT::Domain {

class IBonusGift {
public:
    virtual ~IBonusGift() = default;

    virtual void OpenBonusGift() = 0;
    virtual Engine::Rx::Observable<BonusResult> ObservableGetCoin() const = 0;
};

}  // namespace VCT::Domain
