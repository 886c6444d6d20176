#pragma once
// Rewarded ads: the first of reward, close or display failure after a show decides the outcome
// (a reward that comes before the close is a success). Every one of the three reloads at once; a
// failed load is retried after 3 s of real time, without limit.
#include <functional>
#include <memory>
#include <string>

#include "contracts/services/IRewardedAds.h"
#include "engine/ads/AdNetwork.h"
#include "engine/core/Lifetime.h"
#include "engine/di/Container.h"
#include "engine/rx/Disposable.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "services/ads/AdsSettings.h"

namespace Core::Service {

class RewardedAdsDomain final : public IRewardedAds {
public:
    static constexpr float RetryDelaySeconds = 3.0f;

    using Deps = Engine::DI::Deps<Engine::AdNetwork, AdsSettings, Engine::Tasks::Scheduler>;
    RewardedAdsDomain(std::shared_ptr<Engine::AdNetwork> adNetwork, std::shared_ptr<AdsSettings> settings,
                      std::shared_ptr<Engine::Tasks::Scheduler> scheduler);
    RewardedAdsDomain(const RewardedAdsDomain&) = delete;
    RewardedAdsDomain& operator=(const RewardedAdsDomain&) = delete;

    bool IsRewardedAdReady() const override;
    void Initialize() override;
    // While an ad of an earlier request is still undecided, this request fails at once and the
    // earlier one keeps its callbacks.
    void ShowRewardedAds(std::function<void()> onShowAdsSucceeded, std::function<void()> onShowAdsFailed) override;

    // A delay of 0 asks at once, within the call.
    void LoadRewardedAd(float delay);

private:
    Engine::Tasks::Task<> DelayedLoad(int milliseconds);
    void Decide(bool success);

    std::shared_ptr<Engine::AdNetwork> _adNetwork;
    std::shared_ptr<Engine::Tasks::Scheduler> _scheduler;
    std::string _adUnitId;
    std::function<void()> _onShowAdsSucceeded;
    std::function<void()> _onShowAdsFailed;
    bool _pending = false;  // a show is waiting for its outcome
    Engine::Rx::CompositeDisposable _subscriptions;
    Engine::Lifetime _lifetime;
};

}  // namespace Core::Service
