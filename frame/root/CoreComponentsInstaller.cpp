/*
 * Fills the container with the game's core services and does the start-up work that goes with
 * them. A To or AsSingle binding only records how to build a shared object; those marked NonLazy
 * are built without waiting for a request. The target checker, the analytics sender and the
 * conversion controller are instead created on the spot, after those bindings, and bound as
 * finished instances. A missing application system or an unset asset does not stop the
 * installation.
 */
#include "frame/root/CoreComponentsInstaller.h"

#include "contracts/Contracts.h"
#include "engine/ads/AdNetwork.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "frame/audio/AudioPlayer.h"
#include "frame/audio/SoundDomain.h"
#include "frame/fade/SceneFadeDomain.h"
#include "frame/haptic/HapticAndroid.h"
#include "frame/localization/LocalizationDomain.h"
#include "frame/network/CheckNetworkConnectionDomain.h"
#include "frame/prefs/StageProgressDomain.h"
#include "frame/prefs/UniquePlayerPrefs.h"
#include "frame/remote/RemoteConfigDomain.h"
#include "frame/root/LaunchCounter.h"
#include "frame/root/RetryCountDomain.h"
#include "frame/scene/GameScenarioDomain.h"
#include "frame/state/GlobalValueDomain.h"
#include "gameplay/order/CustomSceneManageDomain.h"
#include "gameplay/order/LoadStageIndexProvideDomain.h"
#include "progression/challenge/ChallengeStageDataDomain.h"
#include "progression/vip/VipStageClearedStageRepository.h"
#include "progression/wallet/BankerDomain.h"
#include "progression/wallet/WalletDomain.h"
#include "progression/wardrobe/SkinHolder.h"
#include "progression/wardrobe/WardrobeDomain.h"
#include "services/ads/AdsDomain.h"
#include "services/ads/AdsSettings.h"
#include "services/ads/BannerAdsDomain.h"
#include "services/ads/InterstitialAdsDomain.h"
#include "services/ads/RectangleAdsDomain.h"
#include "services/ads/RewardedAdsDomain.h"
#include "services/analytics/QZCVTargetCheckDomain.h"
#include "services/analytics/SendAnalyticsEventDomain.h"
#include "services/conversion/QZCVController.h"
#include "services/notification/LocalNotification.h"
#include "services/notification/NotificationDomain.h"
#include "services/review/AndroidRequestReview.h"
#include "services/review/RequestReviewService.h"

namespace Core::Installer {

void CoreComponentsInstaller::InstallBindings(Engine::DI::Container& c) {
    using namespace Core::Domain;
    using namespace Core::Service;
    Engine::Runtime& rt = GetRuntime();
    // May be null: the frame rate and resolution are then left alone, and the reported version
    // falls back to "1.0.0".
    Engine::Application* application = rt.GetSystem<Engine::Application>();
    if (application) application->SetTargetFrameRate(TargetFrameRate);

    // The binding below needs an instance, so an empty holder is used and the installation goes
    // on.
    if (!_gameSceneHolder) {
        rt.GetLog().Error("CoreComponentsInstaller: _gameSceneHolder is not set; no game scene will load");
        _gameSceneHolder = std::make_shared<GSM::GameSceneHolder>();
    }
    // One message covers both, but the fallbacks are separate: with only _specialSkins unset,
    // "Normal" still gets its own holder and "Special" an empty one.
    if (!_normalSkins || !_specialSkins)
        rt.GetLog().Error("CoreComponentsInstaller: _normalSkins or _specialSkins is not set; the wardrobe is empty");
    // Both bindings have the type SkinHolder; the id alone tells them apart.
    c.Bind<SkinHolder>().WithId("Normal").FromInstance(_normalSkins ? _normalSkins : std::make_shared<SkinHolder>());
    c.Bind<SkinHolder>().WithId("Special").FromInstance(_specialSkins ? _specialSkins : std::make_shared<SkinHolder>());
    c.Bind<GSM::GameSceneHolder>().FromInstance(_gameSceneHolder);
    c.Bind<GSM::IGameScenario>().To<GSM::GameScenarioDomain>().AsSingle();
    c.Bind<GSM::ISceneController>().To<VCT::Domain::CustomSceneManageDomain>().AsSingle().NonLazy();
    c.Bind<ISceneFade, SceneFadeDomain>().To<SceneFadeDomain>().AsSingle();
    // Built by a function because the constructor also takes the key prefix, a plain string.
    // Changing the prefix would make stored stage progress unreachable, and GetProgress would
    // answer 1 again.
    c.Bind<SDM::IPlayerPrefs>()
        .FromMethod([](Engine::DI::Container& self) {
            return std::make_shared<SDM::UniquePlayerPrefs>(self.Resolve<Engine::PlayerPrefs>(),
                                                            std::string(PlayerPrefsUniqueKey));
        })
        .AsSingle();
    // One object answers both contracts, so progress is read and written through the same
    // instance.
    c.Bind<SDM::IObservableStageProgress, SDM::IStageProgressController>().To<SDM::StageProgressDomain>().AsSingle();
    c.Bind<VCT::Domain::ILoadStageIndexProvider>().To<VCT::Domain::LoadStageIndexProvideDomain>().AsSingle();
    // The constructor needs ISendAnalyticsEvent, which is bound only near the end of this
    // function, so nothing may resolve IRemoteConfig before then. It also sends the settings
    // report and starts the 5-second time-out, so both wait for the first request.
    c.Bind<IRemoteConfig>().To<Presenter::RemoteConfigDomain>().AsSingle();
    c.Bind<GlobalValueDomain>().AsSingle();
    c.Bind<IRetryCounter>().To<RetryCountDomain>().AsSingle();
    c.Bind<IWallet>().To<WalletDomain>().AsSingle();
    c.Bind<IBanker>().To<BankerDomain>().AsSingle();
    c.Bind<IWardrobe>().To<WardrobeDomain>().AsSingle();
    c.Bind<UniAudioPlayer::IAudioPlayer>().To<UniAudioPlayer::AudioPlayer>().AsSingle();
    c.Bind<ISound>().To<SoundDomain>().AsSingle().NonLazy();
    c.Bind<ILocalization>().To<LocalizationDomain>().AsSingle();
    c.Bind<INetworkConnectionChecker, CheckNetworkConnectionDomain>().To<CheckNetworkConnectionDomain>().AsSingle();
    c.Bind<VCT::Domain::ChallengeStageDataDomain>().AsSingle();
    c.Bind<Vip::Repository::IVipStageClearedRepository>().To<Vip::Repository::VipStageClearedStageRepository>().AsSingle();
    c.Bind<ILaunchCounter>().To<LaunchCounter>().AsSingle().NonLazy();
    c.Bind<MobileLocalNotificationWrapper::ILocalNotification>().To<MobileLocalNotificationWrapper::LocalNotification>().AsSingle();
    c.Bind<INotification>().To<NotificationDomain>().AsSingle().NonLazy();
    // Within Core a bare Service would name Core::Service, hence the leading colons. The Android
    // implementations are chosen here without a platform switch.
    c.Bind<::Service::IHaptic>().To<HapticAndroid>().AsSingle();
    c.Bind<::Service::IRequestReview>().To<::Service::AndroidRequestReview>().AsSingle();
    c.Bind<::Service::RequestReviewService>().AsSingle();
    c.Bind<AdsSettings>().AsSingle();
    c.Bind<IAdsController>().To<AdsDomain>().AsSingle().NonLazy();
    c.Bind<IInterstitialAds>().To<InterstitialAdsDomain>().AsSingle();
    c.Bind<IBannerAds>().To<BannerAdsDomain>().AsSingle();
    c.Bind<IRewardedAds>().To<RewardedAdsDomain>().AsSingle();
    c.Bind<IRectangleAds>().To<RectangleAdsDomain>().AsSingle();

    // The first analytics events go out while the root installs, before any eager service is built;
    // each only once per installation.
    auto targetChecker = c.Instantiate<QZCVTargetCheckDomain>();
    c.Bind<IQZCVTargetChecker, QZCVTargetCheckDomain>().FromInstance(targetChecker);
    auto analytics = c.Instantiate<SendAnalyticsEventDomain>();
    analytics->SendDlVersion(application ? application->Version() : std::string("1.0.0"));
    analytics->SendLevelStart(1);
    // Bound after the two sends, so they precede any event that another service sends through this
    // contract.
    c.Bind<ISendAnalyticsEvent>().FromInstance(analytics);

    if (application) {
        // Truncated toward zero, as the player's screen API does.
        const int width = static_cast<int>(static_cast<float>(application->ScreenWidth()) * ResolutionScale);
        // Both sizes are read before SetResolution, so the new resolution cannot affect the second
        // reading; sharing one factor keeps the aspect ratio, apart from truncation.
        const int height = static_cast<int>(static_cast<float>(application->ScreenHeight()) * ResolutionScale);
        application->SetResolution(width, height, true);
    }

    // The conversion value counts the ad network's loads and displays for the whole run.
    auto conversion = c.Instantiate<QZ::Core::ConversionValue::QZCVController>();
    // Set before binding, so whoever resolves the controller finds its mediation already chosen.
    conversion->SetupMediation(QZ::Core::ConversionValue::kMediationType::MediationB);
    c.Bind<QZ::Core::ConversionValue::QZCVController>().FromInstance(conversion);
}

}  // namespace Core::Installer
