/*
 * Puts the services for ads, analytics, conversion values and notifications into the root
 * container and instantiates the notification presenter in the root scene. The analytics and
 * conversion objects are built and used on the spot, sharing the preferences, the attribution SDK
 * and the app settings; the ad and notification domains are only declared, and are built at Start
 * or when first needed. BindServices must therefore run before the container starts, and
 * PlaceServiceComponents needs a scene that already holds its container.
 */
#include "app/ServiceBindings.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "contracts/Contracts.h"
#include "engine/ads/AdNetwork.h"
#include "engine/analytics/Analytics.h"
#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/localization/SystemLanguage.h"
#include "engine/notifications/LocalNotificationCenter.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/remote/RemoteSettingsClient.h"
#include "engine/settings/AppSettings.h"
#include "frame/remote/RemoteConfigDomain.h"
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

namespace App {

namespace {
// The empty owner makes this a borrowed pointer: releasing it never deletes the object.
template <class T>
std::shared_ptr<T> NonOwning(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}
}  // namespace

void BindServices(Game& game, Engine::DI::Container& c) {
    using namespace Core::Service;
    using namespace Core::Domain;
    Engine::Runtime& rt = game.Runtime();
    auto prefs = NonOwning(*rt.GetPlayerPrefs());

    c.Bind<Engine::AppSettings>().FromInstance(game.AppSettings());
    c.Bind<Engine::AdNetwork>().FromInstance(NonOwning(game.AdNetwork()));
    c.Bind<Engine::WallClock>().FromInstance(game.WallClock());
    c.Bind<Engine::AnalyticsService>().FromInstance(game.Analytics());
    c.Bind<Engine::AttributionSdk>().FromInstance(game.Attribution());
    c.Bind<Engine::LocalNotificationCenter>().FromInstance(game.Notifications());
    c.Bind<Engine::SystemLocale>().FromInstance(std::make_shared<Engine::SystemLocale>(Engine::SystemLocaleFromEnvironment()));

    // Built by hand rather than by the container, because the first events go out during binding.
    // The checker comes first, as the event sender takes it.
    auto target = std::make_shared<QZCVTargetCheckDomain>(prefs);
    auto events = std::make_shared<SendAnalyticsEventDomain>(target, prefs, game.Analytics(), game.Attribution(), game.AppSettings());
    events->SendDlVersion(Version);
    events->SendLevelStart(1);
    // Bound under the interface and the concrete type, so both lookups reach the checker the event
    // sender already uses.
    c.Bind<IQZCVTargetChecker, QZCVTargetCheckDomain>().FromInstance(target);
    c.Bind<ISendAnalyticsEvent>().FromInstance(events);

    // The remote settings with their local values; no settings file is read yet.
    c.Bind<Engine::RemoteSettingsClient>().FromInstance(
        std::make_shared<Engine::RemoteSettingsClient>(nlohmann::json::object(), rt.GetLog()));
    c.Bind<IRemoteConfig>().To<RemoteConfigDomain>().AsSingle();

    // Counting from the network's own events, before the ad layer loads or shows anything.
    auto conversion = std::make_shared<QZ::Core::ConversionValue::QZCVController>(prefs, game.Attribution(), game.AppSettings(),
                                                                                  NonOwning(game.AdNetwork()));
    // The mediation is set while binding; the ad domains below are built no earlier than Start, so
    // they find it in place.
    conversion->SetupMediation(QZ::Core::ConversionValue::kMediationType::MediationB);
    c.Bind<QZ::Core::ConversionValue::QZCVController>().FromInstance(conversion);

    c.Bind<AdsSettings>().AsSingle();
    c.Bind<IBannerAds>().To<BannerAdsDomain>().AsSingle();
    c.Bind<IRectangleAds>().To<RectangleAdsDomain>().AsSingle();
    c.Bind<IInterstitialAds>().To<InterstitialAdsDomain>().AsSingle();
    c.Bind<IRewardedAds>().To<RewardedAdsDomain>().AsSingle();

    c.Bind<MobileLocalNotificationWrapper::ILocalNotification>().To<MobileLocalNotificationWrapper::LocalNotification>().AsSingle();
    c.Bind<INotification>().To<NotificationDomain>().AsSingle().NonLazy();
    // Nothing here resolves the ad controller, so without NonLazy it would not exist until its
    // first user, such as PlayScreen, asked for it.
    c.Bind<IAdsController>().To<AdsDomain>().AsSingle().NonLazy();
}

void PlaceServiceComponents(Game& game, Engine::Scene& root) {
    Engine::InstantiateOptions options;
    // A plain pointer borrowed from the scene, so SetContainer must have run before this call.
    options.container = root.Container().get();
    options.scene = &root;
    Engine::Instantiate(game.Runtime(), NotificationPresenterTemplate, options);
}

}  // namespace App
