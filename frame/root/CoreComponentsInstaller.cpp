#include "frame/root/CoreComponentsInstaller.h"

#include "contracts/Contracts.h"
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
#include "frame/root/PendingServices.h"
#include "frame/root/RetryCountDomain.h"
#include "frame/scene/GameScenarioDomain.h"
#include "frame/state/GlobalValueDomain.h"
#include "progression/vip/VipStageClearedStageRepository.h"

namespace Core::Installer {

void CoreComponentsInstaller::InstallBindings(Engine::DI::Container& c) {
    Engine::Runtime& rt = GetRuntime();
    Engine::Application* application = rt.GetSystem<Engine::Application>();
    if (application) application->SetTargetFrameRate(TargetFrameRate);

    if (!_gameSceneHolder) {
        rt.GetLog().Error("CoreComponentsInstaller: _gameSceneHolder is not set; no game scene will load");
        _gameSceneHolder = std::make_shared<GSM::GameSceneHolder>();
    }
    c.Bind<GSM::GameSceneHolder>().FromInstance(_gameSceneHolder);
    c.Bind<GSM::IGameScenario>().To<GSM::GameScenarioDomain>().AsSingle();
    c.Bind<GSM::ISceneController>().FromMethod(&Pending::MakeWaitingSceneController).AsSingle().NonLazy();
    c.Bind<Domain::ISceneFade, Domain::SceneFadeDomain>().To<Domain::SceneFadeDomain>().AsSingle();
    c.Bind<SDM::IPlayerPrefs>()
        .FromMethod([](Engine::DI::Container& self) {
            return std::make_shared<SDM::UniquePlayerPrefs>(self.Resolve<Engine::PlayerPrefs>(),
                                                            std::string(PlayerPrefsUniqueKey));
        })
        .AsSingle();
    c.Bind<SDM::IObservableStageProgress, SDM::IStageProgressController>().To<SDM::StageProgressDomain>().AsSingle();
    c.Bind<Domain::IRemoteConfig>().To<Presenter::RemoteConfigDomain>().AsSingle();
    c.Bind<Domain::GlobalValueDomain>().AsSingle();
    c.Bind<Domain::IRetryCounter>().To<Domain::RetryCountDomain>().AsSingle();
    c.Bind<UniAudioPlayer::IAudioPlayer>().To<UniAudioPlayer::AudioPlayer>().AsSingle();
    c.Bind<Service::ISound>().To<Service::SoundDomain>().AsSingle().NonLazy();
    c.Bind<Domain::ILocalization>().To<Domain::LocalizationDomain>().AsSingle();
    c.Bind<Domain::INetworkConnectionChecker, Domain::CheckNetworkConnectionDomain>()
        .To<Domain::CheckNetworkConnectionDomain>()
        .AsSingle();
    c.Bind<Vip::Repository::IVipStageClearedRepository>().To<Vip::Repository::VipStageClearedStageRepository>().AsSingle();
    c.Bind<Domain::ILaunchCounter>().To<Domain::LaunchCounter>().AsSingle().NonLazy();
    c.Bind<::Service::IHaptic>().To<HapticAndroid>().AsSingle();

    // The first analytics events go out while the root installs, before any eager service is built.
    auto analytics = std::make_shared<Pending::RecordingAnalytics>(c.Resolve<Engine::Log>());
    analytics->SendDlVersion(application ? application->Version() : std::string("1.0.0"));
    analytics->SendLevelStart(1);
    c.Bind<Domain::ISendAnalyticsEvent>().FromInstance(analytics);

    Pending::BindPendingRootServices(c);

    if (application) {
        // Truncated toward zero, as the player's screen API does.
        const int width = static_cast<int>(static_cast<float>(application->ScreenWidth()) * ResolutionScale);
        const int height = static_cast<int>(static_cast<float>(application->ScreenHeight()) * ResolutionScale);
        application->SetResolution(width, height, true);
    }
}

}  // namespace Core::Installer
