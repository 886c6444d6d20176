#pragma once
// The rules that pay and charge coins.

namespace Core::Domain {

class IBanker {
public:
    virtual ~IBanker() = default;

    virtual int ClearRewardCoinAmount() const = 0;
    virtual void AddClearReward() = 0;
    virtual void AddRewardedCoin() = 0;
    virtual void AddSpecialRewardedCoin() = 0;
    virtual bool ConsumeCoinForBuySpecialSkin() = 0;
    virtual bool CanPurchaseSpecialSkin() const = 0;
};

}  // namespace Core::Domain
