/*
 * Loads interstitials one after another and tells the caller when the shown one is over.
 * Initialize subscribes to the network's events and starts the first load; after that a close or a
 * failed display goes through OnHidden, which runs the stored callback and loads again. A stored
 * callback doubles as the sign that a show is in progress.
 */
#include "services/ads/InterstitialAdsDomain.h"

#include <cmath>
#include <utility>

#include "engine/tasks/Awaitables.h"

namespace Core::Service {

using Engine::AdEvent;
using Engine::AdEventKind;
using Engine::AdFormat;

InterstitialAdsDomain::InterstitialAdsDomain(std::shared_ptr<Engine::AdNetwork> adNetwork,
                                             std::shared_ptr<AdsSettings> settings,
                                             std::shared_ptr<Engine::Tasks::Scheduler> scheduler)
    : _adNetwork(std::move(adNetwork)), _scheduler(std::move(scheduler)), _adUnitId(settings->InterstitialAdUnitId()) {}

bool InterstitialAdsDomain::IsInterstitialReady() const {
    return _adNetwork->IsInitialized() && _adNetwork->IsInterstitialReady(_adUnitId);
}

// The handlers go in before the first load, so that a failure of that load is already retried.
// Each call adds a further set of them, so call it once.
void InterstitialAdsDomain::Initialize() {
    _adNetwork->On(AdFormat::Interstitial, AdEventKind::LoadFailed)
        .Subscribe([this](const AdEvent&) { LoadInterstitial(RetryDelaySeconds); })
        .AddTo(_subscriptions);
    _adNetwork->On(AdFormat::Interstitial, AdEventKind::DisplayFailed)
        .Subscribe([this](const AdEvent&) { OnHidden(); })
        .AddTo(_subscriptions);
    _adNetwork->On(AdFormat::Interstitial, AdEventKind::Hidden).Subscribe([this](const AdEvent&) { OnHidden(); }).AddTo(_subscriptions);
    LoadInterstitial(0);
}

void InterstitialAdsDomain::Show(std::function<void()> onInterstitialAdsHidden) {
    if (_onInterstitialAdsHidden) {
        if (onInterstitialAdsHidden) onInterstitialAdsHidden();
        return;
    }
    _onInterstitialAdsHidden = std::move(onInterstitialAdsHidden);
    // A caller without a callback gets a function that does nothing, since a null one would let a
    // second Show through the check above.
    if (!_onInterstitialAdsHidden) _onInterstitialAdsHidden = [] {};
    _adNetwork->ShowInterstitial(_adUnitId, {}, {});
}

void InterstitialAdsDomain::OnHidden() {
    // Taken out before the call, so that a show asked from inside the callback keeps its own.
    if (auto callback = std::exchange(_onInterstitialAdsHidden, nullptr)) callback();
    LoadInterstitial(0);
}

void InterstitialAdsDomain::LoadInterstitial(float delay) {
    // With 3 s this gives 3000 ms; a negative delay, or one under half a millisecond, ends at zero
    // or less and loads at once.
    const int milliseconds = static_cast<int>(std::lround(static_cast<double>(delay) * 1000.0));
    if (milliseconds <= 0) {
        _adNetwork->LoadInterstitial(_adUnitId);
        return;
    }
    _scheduler->Run(DelayedLoad(milliseconds), _lifetime.Token());
}

Engine::Tasks::Task<> InterstitialAdsDomain::DelayedLoad(int milliseconds) {
    co_await Engine::Tasks::DelayMs(milliseconds, Engine::TimeKind::Real);
    _adNetwork->LoadInterstitial(_adUnitId);
}

}  // namespace Core::Service
