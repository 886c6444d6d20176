#pragma once
// Interstitials: loads one, reloads after every close or display failure, and retries a failed load
// after 3 s of real time, without limit.
#include <functional>
#include <memory>
#include <string>

#include "contracts/services/IInterstitialAds.h"
#include "engine/ads/AdNetwork.h"
#include "engine/core/Lifetime.h"
#include "engine/di/Container.h"
#include "engine/rx/Disposable.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "services/ads/AdsSettings.h"

namespace Core::Service {

class InterstitialAdsDomain final : public IInterstitialAds {
public:
    static constexpr float RetryDelaySeconds = 3.0f;

    using Deps = Engine::DI::Deps<Engine::AdNetwork, AdsSettings, Engine::Tasks::Scheduler>;
    InterstitialAdsDomain(std::shared_ptr<Engine::AdNetwork> adNetwork, std::shared_ptr<AdsSettings> settings,
                          std::shared_ptr<Engine::Tasks::Scheduler> scheduler);
    InterstitialAdsDomain(const InterstitialAdsDomain&) = delete;
    InterstitialAdsDomain& operator=(const InterstitialAdsDomain&) = delete;

    bool IsInterstitialReady() const override;
    void Initialize() override;
    // While an ad of an earlier request is still up, this request is finished at once and the
    // earlier one keeps its callback.
    void Show(std::function<void()> onInterstitialAdsHidden) override;

    // A delay of 0 asks at once, within the call.
    void LoadInterstitial(float delay);

private:
    Engine::Tasks::Task<> DelayedLoad(int milliseconds);
    void OnHidden();

    std::shared_ptr<Engine::AdNetwork> _adNetwork;
    std::shared_ptr<Engine::Tasks::Scheduler> _scheduler;
    std::string _adUnitId;
    std::function<void()> _onInterstitialAdsHidden;
    Engine::Rx::CompositeDisposable _subscriptions;
    Engine::Lifetime _lifetime;
};

}  // namespace Core::Service
