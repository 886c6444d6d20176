/*
 * Decides whether a full-screen ad may start, and wraps it with the music pause and the caller's
 * callbacks. Interstitials and rewarded ads share _fullScreenUp, so one started here blocks the
 * other kind until its callback comes. Those callbacks may arrive after this object is gone, so
 * they test a lifetime token before touching it. Banner and rectangle calls are passed straight
 * on.
 */
#include "services/ads/AdsDomain.h"

#include <limits>
#include <utility>

namespace Core::Service {

AdsDomain::AdsDomain(std::shared_ptr<IBannerAds> bannerAds, std::shared_ptr<IInterstitialAds> interstitialAds,
                     std::shared_ptr<IRewardedAds> rewardedAds, std::shared_ptr<IRectangleAds> rectangleAds,
                     std::shared_ptr<Core::Domain::ISendAnalyticsEvent> analyticsEventSender,
                     std::shared_ptr<SDM::IObservableStageProgress> stageProgress,
                     std::shared_ptr<Core::Domain::IRemoteConfig> remoteConfig, std::shared_ptr<ISound> sound,
                     std::shared_ptr<Engine::AdNetwork> adNetwork)
    : _interstitialAds(std::move(interstitialAds)),
      _rewardedAds(std::move(rewardedAds)),
      _rectangleAds(std::move(rectangleAds)),
      _bannerAds(std::move(bannerAds)),
      _analyticsEventSender(std::move(analyticsEventSender)),
      _stageProgress(std::move(stageProgress)),
      _remoteConfig(std::move(remoteConfig)),
      _sound(std::move(sound)),
      _adNetwork(std::move(adNetwork)) {
    _rewardedAds->Initialize();
    _interstitialAds->Initialize();
    _rectangleAds->Initialize();
    ShowBanner();
}

void AdsDomain::ShowInterstitial(std::function<void()> onFinish) {
    // Stops at the top because the count keeps growing while no ad is ready. With an interval of
    // 3, two calls just finish and the third shows an ad; if none is ready, the fourth tries
    // again.
    if (_clearCount < std::numeric_limits<int>::max()) ++_clearCount;
    // A request while an ad is up shows nothing and leaves the music as the ad left it.
    if (!_fullScreenUp && _interstitialAds->IsInterstitialReady() && _clearCount >= _remoteConfig->InterstitialInterval()) {
        // Sent before the ad is shown, so the event does not wait for its end.
        _analyticsEventSender->SendWatchInterstitial(_stageProgress->GetProgress() - 1);
        // Set before Show: if the callback ran inside that call, setting the flag afterwards would
        // leave it up and block later ads.
        _fullScreenUp = true;
        _sound->PauseBGM();
        _interstitialAds->Show([this, alive = _lifetime.Token(), onFinish = std::move(onFinish)] {
            if (!alive.IsAlive()) return;
            _fullScreenUp = false;
            // Also drops the requests counted while the ad was up.
            _clearCount = 0;
            _sound->ResumeBGM();
            // Comes last, so a callback that asks for another ad finds the flag and the counter
            // already reset.
            if (onFinish) onFinish();
        });
        return;
    }
    // No ad was started, so the caller goes on at once, within this call.
    if (onFinish) onFinish();
}

void AdsDomain::ShowRewardedAds(std::function<void()> onShowAdsSuccess, std::function<void()> onShowAdsFailed) {
    // A request during another ad fails immediately; it is not queued.
    if (_fullScreenUp || !_rewardedAds->IsRewardedAdReady()) {
        if (onShowAdsFailed) onShowAdsFailed();
        return;
    }
    _fullScreenUp = true;
    _sound->PauseBGM();
    // Both callbacks hold a copy of the token, so neither touches the members once this object has
    // ended.
    auto alive = _lifetime.Token();
    _rewardedAds->ShowRewardedAds(
        [this, alive, success = std::move(onShowAdsSuccess)] {
            if (!alive.IsAlive()) return;
            _fullScreenUp = false;
            if (success) success();
            _sound->ResumeBGM();
        },
        [this, alive, failure = std::move(onShowAdsFailed)] {
            if (!alive.IsAlive()) return;
            _fullScreenUp = false;
            if (failure) failure();
            _sound->ResumeBGM();
        });
}

void AdsDomain::SetAdRevenuePaidCallBack(Engine::AdNetwork& adNetwork, Engine::Rx::CompositeDisposable& subscriptions) {
    // Each call adds four subscriptions to the caller's set. The handler is static, so they do not
    // depend on an AdsDomain being alive.
    for (auto format : {Engine::AdFormat::Interstitial, Engine::AdFormat::Rewarded, Engine::AdFormat::Banner, Engine::AdFormat::MRec})
        adNetwork.On(format, Engine::AdEventKind::RevenuePaid).Subscribe(&AdsDomain::OnAdRevenuePaidEvent).AddTo(subscriptions);
}

void AdsDomain::OnAdRevenuePaidEvent(const Engine::AdEvent&) { SendEvent("ad_revenue", {}, {}); }

// Revenue is not reported by this game.
void AdsDomain::SendEvent(std::string_view, const std::vector<std::string>&, const std::vector<std::string>&) {}

}  // namespace Core::Service
