/*
 * Assembles the whole game in one constructor, opens its first scene and drives the frame loop.
 * The runtime owns the systems added to it, while Game owns the preferences, the presentation and
 * the services that the launcher and the game's containers share. Construction order matters
 * throughout, because later systems take references to earlier ones. A caller checks DataProblem
 * first, and then either calls RefuseToStart or calls Start followed by Run. Start opens a scene
 * or arranges for one to load, and Run steps the frames, writes the requested files, quits the
 * runtime and gives the exit code.
 */
#include "app/Game.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "engine/ads/AdNetwork.h"
#include "engine/analytics/Analytics.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/rx/Observable.h"
#include "engine/core/ApplicationInfo.h"
#include "engine/core/WallClock.h"
#include "engine/notifications/LocalNotificationCenter.h"
#include "engine/settings/AppSettings.h"
#include "progression/wardrobe/SkinHolder.h"
#include "contracts/services/HouseAdsPayload.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/DataAsset.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Template.h"
#include "engine/di/PlatformContainer.h"
#include "engine/haptic/HapticFeedbackPlugin.h"
#include "engine/haptic/VibrationPlugin.h"
#include "engine/localization/Localization.h"
#include "engine/network/Reachability.h"
#include "engine/remote/RemoteSettingsClient.h"
#include "engine/review/StoreReview.h"
#include "engine/tasks/Scheduler.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Presentation.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/FilePlayerPrefs.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRegistration.h"
#include "engine/video/VideoModule.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/LaunchLink.h"
#include "engine/platform/UrlOpener.h"
#include "engine/social/SocialSdk.h"
#include "frame/RegisterComponents.h"
#include "frame/launch/LaunchEnvironment.h"
#include "frame/launch/PrivacyTrackingConsent.h"
#include "frame/launch/RegisterLaunchComponents.h"
#include "frame/scene/GameSceneHolder.h"
#include "gameplay/RegisterComponents.h"
#include "progression/RegisterComponents.h"
#include "progression/challenge/ChallengeStageMenuDomain.h"
#include "services/RegisterComponents.h"

namespace App {

Game::Game(const CommandLine& options) : _options(options) {
    Engine::RuntimeOptions ro;
    ro.headless = options.headless;
    // Only a windowed run is given the steady clock; a headless one keeps whatever RuntimeOptions
    // has by default.
    if (!options.headless) ro.clock = std::make_unique<Engine::SteadyClock>();
    _runtime = std::make_unique<Engine::Runtime>(std::move(ro));
    Engine::Runtime& rt = *_runtime;

    _dataDir = options.dataDir ? std::filesystem::path(*options.dataDir) : Engine::DefaultDataDirectory();
    // A problem is only recorded here and construction carries on, because RefuseToStart needs the
    // log and the presentation to report it.
    _dataProblem = Engine::DataDirectoryProblem(_dataDir);
    _prefs = std::make_unique<Engine::FilePlayerPrefs>(_dataDir / Engine::PrefsFileName, rt.GetLog());
    rt.SetPlayerPrefs(_prefs.get());

    std::filesystem::path assets = options.assets ? std::filesystem::path(*options.assets) : Engine::Resources::DefaultAssetRoot();
    // Resources comes before the systems and loaders below, which are handed a reference to it.
    _resources = &rt.AddSystem(std::make_unique<Engine::Resources>(assets, rt.GetLog()));
    _registry = &rt.AddSystem(std::make_unique<Engine::ComponentRegistry>());
    auto& localization = rt.AddSystem(std::make_unique<Engine::Localization>(*_resources, rt.GetLog()));
    auto& application = rt.AddSystem(std::make_unique<Engine::Application>(std::string(Version)));
    auto& sceneLoader = rt.AddSystem(std::make_unique<Engine::SceneLoader>(rt));
    // Installers, loaders and component types are all registered in the constructor, before Start
    // can open a scene that refers to them.
    VCT::Domain::RegisterInstallers(sceneLoader.Installers());
    Engine::RegisterTemplateLoader(*_resources);
    Engine::RegisterRenderLoaders(*_resources);
    Engine::RegisterAudioLoaders(*_resources);
    Engine::RegisterAnimationLoaders(*_resources);
    Engine::RegisterVideoLoaders(*_resources);
    GSM::GameSceneHolder::RegisterLoader(*_resources);
    Frame::RegisterLaunchLoaders(*_resources);
    Core::Domain::SkinHolder::RegisterLoader(*_resources);
    Engine::RegisterDataAssetLoader<Service::HouseAdsPayload>(*_resources, "_appName");

    Engine::RegisterPhysicsComponents(*_registry);
    Engine::RegisterRenderComponents(*_registry);
    Engine::RegisterUiComponents(*_registry);
    Engine::RegisterAnimationComponents(*_registry);
    Engine::RegisterVideoComponents(*_registry);
    Engine::RegisterAudioComponents(*_registry);
    Frame::RegisterComponents(*_registry);
    Gameplay::RegisterComponents(*_registry);
    Progression::RegisterComponents(*_registry);
    Services::RegisterComponents(*_registry);

    Engine::PresentationOptions po;
    po.headless = options.headless;
    po.width = options.width;
    po.height = options.height;
    if (options.screenshot) po.screenshotPath = *options.screenshot;
    // This replaces the path set by --screenshot when both options are given.
    if (options.screenshots) po.screenshotPath = std::filesystem::path(options.screenshots->folder) / "stage.png";
    // Portrait, as designed: the window fits a laptop's screen, and a wider one shows only the play area.
    if (!options.sizeGiven) po.maxScreenHeightShare = 0.9f;
    // 540 / 960 is 0.5625, width over height.
    po.playAreaAspect = PlayAreaAspect;
    // The presentation has to exist before the input and event systems below, which register
    // themselves with its platform, and before the calls to HasWindow.
    _presentation = Engine::CreatePresentation(rt, po);
    auto& input = rt.AddSystem(std::make_unique<Engine::Input>(rt.GetTime()));
    _presentation->GetPlatform().SetPointerSink(&input);
    auto& events = rt.AddSystem(std::make_unique<Engine::EventSystem>(rt));
    _presentation->GetPlatform().SetTextInputSink(&events);
    // After the pointer (it takes the taps a full-screen ad covers) and before the game's systems.
    _appSettings = std::make_shared<Engine::AppSettings>(assets / Engine::AppSettings::ResourcePath, rt.GetLog());
    // Built from the settings just read, and told whether there is a window to show anything in.
    _adNetwork = &rt.AddSystem(std::make_unique<Engine::AdNetwork>(rt, Engine::AdNetworkOptions::FromSettings(*_appSettings),
                                                                   _presentation->HasWindow()));
    _wallClock = std::make_shared<Engine::SystemWallClock>();
    // Analytics, attribution and notifications are given the same wall clock and the same data
    // folder.
    _analytics = std::make_shared<Engine::AnalyticsService>(_dataDir, *_wallClock, rt.GetLog());
    _attribution = std::make_shared<Engine::AttributionSdk>(_dataDir, *_wallClock, rt.GetLog());
    _notifications = std::make_shared<Engine::LocalNotificationCenter>(_dataDir, *_wallClock, rt.GetLog(), options.fromNotification);
    // This has to run after the services above exist, since it copies their pointers, and before
    // BindPlatformServices, which binds the _urlOpener created in it. Swapped, the containers
    // would be given a null opener.
    BindLaunchEnvironment();
    rt.AddSystem(std::make_unique<Engine::Physics2D>(rt));
    rt.AddSystem(std::make_unique<Engine::Physics3D>(rt));
    Engine::AudioOptions ao;
    // A headless run does not use the sound device, but the audio system is still added, so code
    // that looks it up finds it.
    ao.useDevice = !options.headless;
    ao.openInBackground = true;  // the first frame does not wait for the sound device
    rt.AddSystem(std::make_unique<Engine::Audio>(rt.GetTime(), rt.GetLog(), ao));
    rt.AddSystem(std::make_unique<Engine::AnimationSystem>(rt.GetTime()));

    application.SetScreenSize(options.width, options.height);
    // Localization is passed along because Game keeps no member for it.
    BindPlatformServices(localization);
}

// Fills the container with ready-made instances under three kinds of ownership. What the runtime
// or Game owns outright is wrapped in NonOwning, so that releasing the binding does not delete it.
// Services kept as shared members are bound by their shared_ptr, and the rest are created here
// with no other owner in Game.
void Game::BindPlatformServices(Engine::Localization& localization) {
    Engine::Runtime& rt = *_runtime;
    auto& c = *rt.AddSystem(std::make_unique<Engine::PlatformContainer>()).Container();
    c.Bind<Engine::Runtime>().FromInstance(Engine::NonOwning(rt));
    c.Bind<Engine::Log>().FromInstance(Engine::NonOwning(rt.GetLog()));
    c.Bind<Engine::Tasks::Scheduler>().FromInstance(Engine::NonOwning(rt.Scheduler()));
    c.Bind<Engine::PlayerPrefs>().FromInstance(Engine::NonOwning(*_prefs));
    c.Bind<Engine::Resources>().FromInstance(Engine::NonOwning(*_resources));
    c.Bind<Engine::Localization>().FromInstance(Engine::NonOwning(localization));
    c.Bind<Engine::Reachability>().FromInstance(std::make_shared<Engine::Reachability>());
    // The remote settings are never fetched: every key keeps the local value the game asks with.
    c.Bind<Engine::RemoteSettingsClient>().FromInstance(
        std::make_shared<Engine::RemoteSettingsClient>(nlohmann::json::object(), rt.GetLog()));
    c.Bind<Engine::VibrationPlugin>().FromInstance(std::make_shared<Engine::VibrationPlugin>(rt.GetLog()));
    c.Bind<Engine::HapticFeedbackPlugin>().FromInstance(std::make_shared<Engine::HapticFeedbackPlugin>(rt.GetLog()));
    c.Bind<Engine::Random>().FromInstance(Engine::NonOwning(rt.GetRandom()));
    c.Bind<Engine::ApplicationInfo>().FromInstance(std::make_shared<Engine::ApplicationInfo>());
    // The locale is read once, here, and bound as an object of its own.
    c.Bind<Engine::SystemLocale>().FromInstance(std::make_shared<Engine::SystemLocale>(localization.GetSystemLocale()));

    // These are the same objects the launch environment received, so the launcher and the game
    // report to one analytics service and read one set of settings.
    c.Bind<Engine::WallClock>().FromInstance(_wallClock);
    c.Bind<Engine::AppSettings>().FromInstance(_appSettings);
    c.Bind<Engine::AnalyticsService>().FromInstance(_analytics);
    c.Bind<Engine::AttributionSdk>().FromInstance(_attribution);
    c.Bind<Engine::LocalNotificationCenter>().FromInstance(_notifications);
    c.Bind<Engine::AdNetwork>().FromInstance(Engine::NonOwning(*_adNetwork));
    // Null unless BindLaunchEnvironment has run.
    c.Bind<Engine::UrlOpener>().FromInstance(_urlOpener);
    c.Bind<Engine::StoreReview>().FromInstance(std::make_shared<Engine::StoreReview>(rt.Scheduler(), rt.GetLog()));
}

// Collects what the launcher scene needs into one system, which its components can look up on the
// runtime. Preferences and the ad network are passed as plain pointers and stay owned by Game and
// the runtime; the other services are shared.
void Game::BindLaunchEnvironment() {
    Engine::Runtime& rt = *_runtime;
    auto& env = rt.AddSystem(std::make_unique<Boot::LaunchEnvironment>());
    env.prefs = _prefs.get();
    env.launchLink = std::make_shared<Engine::LaunchLink>(_options.launchLink.value_or(""));
    Engine::Http::HttpOptions http;
    // The reply limit comes from the consent class itself, so the client and the code that reads
    // the reply agree on one number.
    http.maxReplyBytes = QZ::QZL::PrivacyTrackingConsent::MaxReplyBytes;
    env.http = std::make_shared<Engine::Http::HttpClient>(rt.GetLog(), http);
    // Headless there is no desktop to show a browser on: the request is only recorded.
    _urlOpener = std::make_shared<Engine::UrlOpener>(rt.GetLog(), _presentation->HasWindow());
    // The launcher and the game's containers share one opener, so its record holds the requests of
    // both.
    env.urlOpener = _urlOpener;
    env.locale = Engine::SystemLocaleFromEnvironment();
    env.settings = _appSettings;
    env.adNetwork = _adNetwork;
    env.analytics = _analytics;
    env.attribution = _attribution;
    env.social = std::make_shared<Engine::SocialSdk>(rt.GetLog());
    env.consentHost = _options.consentHost.value_or("");
}

Game::~Game() {
    // _prefs and _presentation are declared after _runtime and so are destroyed before it.
    // Quitting here lets the runtime shut down while both still exist. Run has already quit by the
    // time a normal game ends, so Quit has to bear a second call.
    if (_runtime) _runtime->Quit();
}

int Game::RefuseToStart() {
    const std::string text = "Your progress cannot be saved: " + _dataProblem +
                             ". Choose another folder with --data-dir, or fix this one, and start again.";
    // Logged as well as shown, since a headless run has no window for the message.
    _runtime->GetLog().Error(text);
    _presentation->ShowError(text);
    // Differs from the 1 that Run returns for a file it could not write, so a launcher can tell
    // the two apart.
    return 3;
}

bool Game::Start(const std::string& scene) {
    Engine::Runtime& rt = *_runtime;
    // Any other scene is loaded directly, without starting the ad SDK, and the result tells
    // whether that worked. For "Root" the function returns true as soon as the SDK has been asked
    // to start, before the scene is loaded.
    if (scene != "Root") return rt.Scenes().LoadScene(scene, Engine::LoadSceneMode::Single) != nullptr;
    // What the launch sequence does once consent is settled (it is not built yet): start the ad SDK and,
    // when it is ready, load "Root", whose composition root opens the first game scene.
    _adNetwork->OnSdkInitialized()
        .First()
        .Subscribe([&rt](Engine::Rx::Unit) { rt.Scenes().LoadScene("Root", Engine::LoadSceneMode::Single); })
        .AddTo(Engine::LifetimeToken{});
    // Called after the subscription above, so that a ready signal sent during this very call is
    // not missed. First() lets only one signal through, so "Root" is not loaded again by a later
    // one.
    _adNetwork->Initialize(_appSettings->String("AdsSdkKey"));
    return true;
}

int Game::Run() {
    Engine::Runtime& rt = *_runtime;
    std::ofstream stats;
    if (_options.frameStats) {
        stats.open(*_options.frameStats, std::ios::trunc);
        // An unwritable file ends the run before the first frame instead of after a long
        // measurement.
        if (!stats) {
            rt.GetLog().Error("Game: cannot write the frame times to '" + *_options.frameStats + "'");
            return 1;
        }
        stats << "frame,update_ms,physics_ms,render_ms,total_ms,scene_load\n";
    }
    // Numbers the rows of the times file. It is separate from the loop counters below, so the
    // extra steps made for a screenshot continue the same numbering.
    int frame = 0;
    bool firstFrameSeen = false, firstSceneSeen = false;
    // The launcher's splash is drawn while the SDKs start; the game's own first frame is the first
    // one a camera drew after the launcher scene went.
    std::uint64_t launcherFrames = 0;
    Engine::Renderer& renderer = _presentation->GetRenderer();
    // Headless, no one sees the frames between the start and the screenshot.
    if (!_presentation->HasWindow()) renderer.SetDrawOnlyWhenAsked(true);
    // Writes one log line for each of the two milestones; the flags in step keep it from
    // repeating.
    auto logShown = [&rt](const char* what) {
        // On the monotonic clock, so that a launcher can tell how long the start took.
        char line[112];
        std::snprintf(line, sizeof line, "Game: first %s shown at %.6f s (monotonic clock)", what,
                      std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
        rt.GetLog().Info(line);
    };
    // One frame together with its bookkeeping. Both loops below go through it, so the milestones
    // and the frame times also cover the frames spent waiting for a screenshot.
    auto step = [&] {
        // The step comes first: the checks and timings below describe the frame it has just made.
        rt.Step();
        if (!firstFrameSeen && renderer.HasDrawnScene()) {
            firstFrameSeen = true;
            logShown("frame");
        }
        if (!firstSceneSeen) {
            // While the launcher is loaded, its camera frames move the mark along. If it leaves at
            // 40, frames without a camera stay at 40, and the first count of 41 is the game's own
            // picture. When the launcher was never loaded the mark stays 0, so the first camera
            // frame counts.
            if (rt.Scenes().GetSceneByName(LauncherScene)) launcherFrames = renderer.CameraFrameCount();
            else if (renderer.CameraFrameCount() > launcherFrames) {
                firstSceneSeen = true;
                logShown("scene frame");
            }
        }
        if (!stats) return;
        const Engine::FrameTimings& t = rt.LastFrameTimings();
        char line[128];
        // The timings are in seconds and the columns in milliseconds: 0.0021 is written as 2.100.
        std::snprintf(line, sizeof line, "%d,%.3f,%.3f,%.3f,%.3f,%d\n", frame, t.update * 1e3, t.physics * 1e3,
                      t.render * 1e3, t.total * 1e3, t.sceneLoad ? 1 : 0);
        stats << line;
        ++frame;
    };
    // 0 means no limit. With no --frames, a headless run makes one frame and a window runs until a
    // quit is requested.
    const int frames = _options.frames.value_or(_options.headless ? 1 : 0);
    // A window paces the loop to the frame rate the game asks for (the software path has no vsync to
    // wait on, and running flat out only burns the CPU the frames share with everything else).
    const auto* application = rt.GetSystem<Engine::Application>();
    const bool paced = _presentation->HasWindow();
    auto nextFrame = std::chrono::steady_clock::now();
    for (int i = 0; (frames == 0 || i < frames) && !rt.QuitRequested(); ++i) {
        step();
        const int fps = application ? application->TargetFrameRate() : -1;
        // Headless runs, and games that ask for no particular rate, go on to the next frame
        // without sleeping.
        if (!paced || fps <= 0) continue;
        const auto now = std::chrono::steady_clock::now();
        // The deadline advances from the previous deadline and not from now, so a sleep that runs
        // slightly long does not add up over many frames. At 60 frames per second each step is
        // 16,666,666 ns.
        nextFrame += std::chrono::nanoseconds(1'000'000'000 / fps);
        if (nextFrame < now) nextFrame = now;  // late: start again from here rather than rush to catch up
        else std::this_thread::sleep_until(nextFrame);
    }
    // A scene takes a few frames to load: a screenshot waits for the game's first drawn frame rather
    // than save the splash (or the black screen before any camera).
    for (int i = 0; _options.screenshot && !firstSceneSeen && i < MaxFramesToFirstScene && !rt.QuitRequested(); ++i)
        step();
    int code = 0;
    // The wait above can end with no scene drawn, after MaxFramesToFirstScene steps or on a quit
    // request. The picture is saved all the same, and only a failed save changes the exit code.
    if (_options.screenshot && !_presentation->SaveScreenshot(*_options.screenshot)) code = 1;
    // Quitting comes after the save, which needs the last frame still in place.
    rt.Quit();
    return code;
}

}  // namespace App
