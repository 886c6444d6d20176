#pragma once
// Buying a special skin with coins, from confirmation to bonus gift.
#include "contracts/progression/SkinKind.h"

namespace Core::Domain {

class IBuyCharacter {
public:
    virtual ~IBuyCharacter() = default;

    virtual SkinKind TargetSkinKind() const = 0;
    virtual bool CanPurchaseSpecialSkin() const = 0;
    virtual void OpenConfirmWindow(SkinKind skinKind) = 0;
    virtual void BackToSkinList() = 0;
    virtual void GetBonusGift() = 0;
    virtual bool BuySkin() = 0;
};

}  // namespace Core::Domain
