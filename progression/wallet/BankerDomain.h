#pragma once
// The rules that pay and charge coins: 10 for every clear, 2 x 10 and 9 x 10 for the two coin
// reward ads of the result screen, 1000 for a special skin. No state of its own.
#include <memory>

#include "contracts/frame/IObservableStageProgress.h"
#include "contracts/progression/IBanker.h"
#include "contracts/progression/IWallet.h"
#include "contracts/services/ISendAnalyticsEvent.h"
#include "engine/di/Container.h"

namespace Core::Domain {

class BankerDomain final : public IBanker {
public:
    static constexpr int SpecialSkinPrice = 1000;
    static constexpr int ClearRewardCoinAmountData = 10;
    static constexpr int RewardCoinMultiplyCoefficient = 2;
    static constexpr int SpecialRewardCoinMultiplyCoefficient = 9;

    using Deps = Engine::DI::Deps<IWallet, SDM::IObservableStageProgress, ISendAnalyticsEvent>;
    BankerDomain(std::shared_ptr<IWallet> wallet, std::shared_ptr<SDM::IObservableStageProgress> stageProgress,
                 std::shared_ptr<ISendAnalyticsEvent> sendAnalyticsEvent);

    int ClearRewardCoinAmount() const override { return ClearRewardCoinAmountData; }
    void AddClearReward() override;
    // Reported with the stage just cleared: the progress has already advanced by then.
    void AddRewardedCoin() override;
    void AddSpecialRewardedCoin() override;
    bool ConsumeCoinForBuySpecialSkin() override;
    bool CanPurchaseSpecialSkin() const override;

private:
    void AddMultipliedReward(int multiplyCoefficient);

    std::shared_ptr<IWallet> _wallet;
    std::shared_ptr<SDM::IObservableStageProgress> _stageProgress;
    std::shared_ptr<ISendAnalyticsEvent> _sendAnalyticsEvent;
};

}  // namespace Core::Domain
