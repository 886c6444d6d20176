/*
 * Shows rewarded ads and reports the outcome of a show as success or failure. ShowRewardedAds
 * stores the two callbacks and sets _pending; the reward, close and display failure events
 * subscribed in Initialize end in Decide, which clears that state, calls at most one callback and
 * requests the next ad. A failed load bypasses Decide and leaves a waiting show untouched.
 */
#include "services/ads/RewardedAdsDomain.h"

#include <cmath>
#include <utility>

#include "engine/tasks/Awaitables.h"

namespace Core::Service {

using Engine::AdEvent;
using Engine::AdEventKind;
using Engine::AdFormat;

RewardedAdsDomain::RewardedAdsDomain(std::shared_ptr<Engine::AdNetwork> adNetwork, std::shared_ptr<AdsSettings> settings,
                                     std::shared_ptr<Engine::Tasks::Scheduler> scheduler)
    : _adNetwork(std::move(adNetwork)), _scheduler(std::move(scheduler)), _adUnitId(settings->RewardedAdUnitId()) {}

bool RewardedAdsDomain::IsRewardedAdReady() const {
    return _adNetwork->IsInitialized() && _adNetwork->IsRewardedAdReady(_adUnitId);
}

void RewardedAdsDomain::Initialize() {
    auto on = [this](AdEventKind kind, auto handler) {
        _adNetwork->On(AdFormat::Rewarded, kind).Subscribe(std::move(handler)).AddTo(_subscriptions);
    };
    on(AdEventKind::LoadFailed, [this](const AdEvent&) { LoadRewardedAd(RetryDelaySeconds); });
    on(AdEventKind::DisplayFailed, [this](const AdEvent&) { Decide(false); });
    // After a reward the callbacks have been taken, so with no new show in between the close of
    // the same ad reports nothing and just loads again.
    on(AdEventKind::Hidden, [this](const AdEvent&) { Decide(false); });
    on(AdEventKind::ReceivedReward, [this](const AdEvent&) { Decide(true); });
    LoadRewardedAd(0);
}

void RewardedAdsDomain::ShowRewardedAds(std::function<void()> onShowAdsSucceeded, std::function<void()> onShowAdsFailed) {
    // A flag of its own is needed because both callbacks may be null, and then they could not tell
    // that a show is waiting.
    if (_pending) {
        if (onShowAdsFailed) onShowAdsFailed();
        return;
    }
    _pending = true;
    _onShowAdsSucceeded = std::move(onShowAdsSucceeded);
    _onShowAdsFailed = std::move(onShowAdsFailed);
    _adNetwork->ShowRewardedAd(_adUnitId, {}, {});
}

void RewardedAdsDomain::Decide(bool success) {
    // Both are taken out before either is called: an outcome is told once, and a show asked from
    // inside the callback keeps its own.
    auto succeeded = std::exchange(_onShowAdsSucceeded, nullptr);
    auto failed = std::exchange(_onShowAdsFailed, nullptr);
    // Cleared before the callbacks run; otherwise a show asked from inside one would be refused by
    // ShowRewardedAds.
    _pending = false;
    if (success && succeeded) succeeded();
    if (!success && failed) failed();
    LoadRewardedAd(0);
}

void RewardedAdsDomain::LoadRewardedAd(float delay) {
    const int milliseconds = static_cast<int>(std::lround(static_cast<double>(delay) * 1000.0));
    if (milliseconds <= 0) {
        _adNetwork->LoadRewardedAd(_adUnitId);
        return;
    }
    // The coroutine uses this object after its wait, so it runs under the token of _lifetime, a
    // member of the same object.
    _scheduler->Run(DelayedLoad(milliseconds), _lifetime.Token());
}

Engine::Tasks::Task<> RewardedAdsDomain::DelayedLoad(int milliseconds) {
    co_await Engine::Tasks::DelayMs(milliseconds, Engine::TimeKind::Real);
    _adNetwork->LoadRewardedAd(_adUnitId);
}

}  // namespace Core::Service
