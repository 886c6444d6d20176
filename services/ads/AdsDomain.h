#pragma once
// The ad layer's facade: the banner, the medium rectangle, interstitials paced by a request counter
// and rewarded ads with a success or a failure callback. The music stops while a full-screen ad is
// up and starts again from its beginning when it ends.
//
// Built once, eagerly, by the root container (the ad network initialised before): construction
// requests the first rewarded and interstitial loads, creates the rectangle (hidden) and shows the
// banner. Bind it as:
//   c.Bind<IAdsController>().To<AdsDomain>().AsSingle().NonLazy();
// with IBannerAds, IInterstitialAds, IRewardedAds, IRectangleAds bound to the four wrappers (single),
// AdsSettings, Engine::AdNetwork, ISendAnalyticsEvent, IObservableStageProgress, IRemoteConfig, ISound.
#include <functional>
#include <memory>

#include "contracts/frame/IObservableStageProgress.h"
#include "contracts/frame/IRemoteConfig.h"
#include "contracts/frame/ISound.h"
#include "contracts/services/IAdsController.h"
#include "contracts/services/IBannerAds.h"
#include "contracts/services/IInterstitialAds.h"
#include "contracts/services/IRectangleAds.h"
#include "contracts/services/IRewardedAds.h"
#include "contracts/services/ISendAnalyticsEvent.h"
#include "engine/ads/AdNetwork.h"
#include "engine/core/Lifetime.h"
#include "engine/di/Container.h"
#include "engine/rx/Disposable.h"

namespace Core::Service {

class AdsDomain final : public IAdsController {
public:
    using Deps = Engine::DI::Deps<IBannerAds, IInterstitialAds, IRewardedAds, IRectangleAds, Core::Domain::ISendAnalyticsEvent,
                                  SDM::IObservableStageProgress, Core::Domain::IRemoteConfig, ISound, Engine::AdNetwork>;
    AdsDomain(std::shared_ptr<IBannerAds> bannerAds, std::shared_ptr<IInterstitialAds> interstitialAds,
              std::shared_ptr<IRewardedAds> rewardedAds, std::shared_ptr<IRectangleAds> rectangleAds,
              std::shared_ptr<Core::Domain::ISendAnalyticsEvent> analyticsEventSender,
              std::shared_ptr<SDM::IObservableStageProgress> stageProgress,
              std::shared_ptr<Core::Domain::IRemoteConfig> remoteConfig, std::shared_ptr<ISound> sound,
              std::shared_ptr<Engine::AdNetwork> adNetwork);
    AdsDomain(const AdsDomain&) = delete;
    AdsDomain& operator=(const AdsDomain&) = delete;

    // Counted on every call; an ad is shown once the count reaches the remote interval and one is ready.
    void ShowInterstitial(std::function<void()> onFinish) override;
    void ShowRewardedAds(std::function<void()> onShowAdsSuccess, std::function<void()> onShowAdsFailed) override;
    bool IsRewardedAdsReady() const override { return _rewardedAds->IsRewardedAdReady(); }
    void ShowRectangle() override { _rectangleAds->Show(); }
    void HideRectangle() override { _rectangleAds->Hide(); }
    void ShowBanner() override { _bannerAds->Show(); }
    void HideBanner() override { _bannerAds->Hide(); }
    void ShowMediationDebugger() override { _adNetwork->ShowMediationDebugger(); }

    int ClearCount() const { return _clearCount; }

    // Listens to the revenue events of the four formats; the report is empty, so it has no effect.
    static void SetAdRevenuePaidCallBack(Engine::AdNetwork& adNetwork, Engine::Rx::CompositeDisposable& subscriptions);

private:
    static void OnAdRevenuePaidEvent(const Engine::AdEvent& adInfo);
    static void SendEvent(std::string_view eventName, const std::vector<std::string>& keys,
                          const std::vector<std::string>& values);

    std::shared_ptr<IInterstitialAds> _interstitialAds;
    std::shared_ptr<IRewardedAds> _rewardedAds;
    std::shared_ptr<IRectangleAds> _rectangleAds;
    std::shared_ptr<IBannerAds> _bannerAds;
    std::shared_ptr<Core::Domain::ISendAnalyticsEvent> _analyticsEventSender;
    std::shared_ptr<SDM::IObservableStageProgress> _stageProgress;
    std::shared_ptr<Core::Domain::IRemoteConfig> _remoteConfig;
    std::shared_ptr<ISound> _sound;
    std::shared_ptr<Engine::AdNetwork> _adNetwork;
    int _clearCount = 0;
    // A full-screen ad asked for through this facade has not ended yet.
    bool _fullScreenUp = false;
    Engine::Lifetime _lifetime;
};

}  // namespace Core::Service
