/*
 * Turns each coin rule into a call on the wallet. The two ad rewards share AddMultipliedReward,
 * which also sends an analytics event; the plain clear reward and the skin purchase send none from
 * here.
 */
#include "progression/wallet/BankerDomain.h"

#include <utility>

namespace Core::Domain {

BankerDomain::BankerDomain(std::shared_ptr<IWallet> wallet, std::shared_ptr<SDM::IObservableStageProgress> stageProgress,
                           std::shared_ptr<ISendAnalyticsEvent> sendAnalyticsEvent)
    : _wallet(std::move(wallet)), _stageProgress(std::move(stageProgress)),
      _sendAnalyticsEvent(std::move(sendAnalyticsEvent)) {}

void BankerDomain::AddClearReward() { _wallet->AddCoin(ClearRewardCoinAmountData); }

void BankerDomain::AddRewardedCoin() { AddMultipliedReward(RewardCoinMultiplyCoefficient); }

void BankerDomain::AddSpecialRewardedCoin() { AddMultipliedReward(SpecialRewardCoinMultiplyCoefficient); }

// With a progress of 8 and a coefficient of 9, the event names stage 7 and the wallet is given 90
// coins.
void BankerDomain::AddMultipliedReward(int multiplyCoefficient) {
    _sendAnalyticsEvent->SendWatchRewardForGetCoin(_stageProgress->GetProgress() - 1, multiplyCoefficient);
    _wallet->AddCoin(ClearRewardCoinAmountData * multiplyCoefficient);
}

bool BankerDomain::ConsumeCoinForBuySpecialSkin() { return _wallet->ConsumeCoin(SpecialSkinPrice); }

// Exactly 1000 coins are enough; this only compares and charges nothing.
bool BankerDomain::CanPurchaseSpecialSkin() const { return _wallet->Coin() >= SpecialSkinPrice; }

}  // namespace Core::Domain
