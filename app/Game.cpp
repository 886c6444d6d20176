#include "app/Game.h"

#include <chrono>
#include <cstdio>
#include <fstream>

#include "engine/ads/AdNetwork.h"
#include "engine/analytics/Analytics.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioModule.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Template.h"
#include "engine/input/Input.h"
#include "engine/notifications/LocalNotificationCenter.h"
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
#include "engine/settings/AppSettings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRegistration.h"
#include "frame/RegisterComponents.h"
#include "frame/scene/GameSceneHolder.h"
#include "gameplay/RegisterComponents.h"
#include "progression/RegisterComponents.h"
#include "services/RegisterComponents.h"

namespace App {

Game::Game(const CommandLine& options) : _options(options) {
    Engine::RuntimeOptions ro;
    ro.headless = options.headless;
    if (!options.headless) ro.clock = std::make_unique<Engine::SteadyClock>();
    _runtime = std::make_unique<Engine::Runtime>(std::move(ro));
    Engine::Runtime& rt = *_runtime;

    _dataDir = options.dataDir ? std::filesystem::path(*options.dataDir) : Engine::DefaultDataDirectory();
    _dataProblem = Engine::DataDirectoryProblem(_dataDir);
    _prefs = std::make_unique<Engine::FilePlayerPrefs>(_dataDir / Engine::PrefsFileName, rt.GetLog());
    rt.SetPlayerPrefs(_prefs.get());

    std::filesystem::path assets = options.assets ? std::filesystem::path(*options.assets) : Engine::Resources::DefaultAssetRoot();
    _resources = &rt.AddSystem(std::make_unique<Engine::Resources>(assets, rt.GetLog()));
    _registry = &rt.AddSystem(std::make_unique<Engine::ComponentRegistry>());
    rt.AddSystem(std::make_unique<Engine::SceneLoader>(rt));
    Engine::RegisterTemplateLoader(*_resources);
    Engine::RegisterRenderLoaders(*_resources);
    Engine::RegisterAudioLoaders(*_resources);
    Engine::RegisterAnimationLoaders(*_resources);
    GSM::GameSceneHolder::RegisterLoader(*_resources);

    Engine::RegisterPhysicsComponents(*_registry);
    Engine::RegisterRenderComponents(*_registry);
    Engine::RegisterUiComponents(*_registry);
    Engine::RegisterAnimationComponents(*_registry);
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
    // Portrait, as designed: the window fits a laptop's screen, and a wider one shows only the play area.
    if (!options.sizeGiven) po.maxScreenHeightShare = 0.9f;
    po.playAreaAspect = PlayAreaAspect;
    _presentation = Engine::CreatePresentation(rt, po);
    auto& input = rt.AddSystem(std::make_unique<Engine::Input>(rt.GetTime()));
    _presentation->GetPlatform().SetPointerSink(&input);
    auto& events = rt.AddSystem(std::make_unique<Engine::EventSystem>(rt));
    _presentation->GetPlatform().SetTextInputSink(&events);
    // After the pointer (it takes the taps a full-screen ad covers) and before the game's systems.
    _appSettings = std::make_shared<Engine::AppSettings>(assets / Engine::AppSettings::ResourcePath, rt.GetLog());
    _adNetwork = &rt.AddSystem(std::make_unique<Engine::AdNetwork>(rt, Engine::AdNetworkOptions::FromSettings(*_appSettings),
                                                                   _presentation->HasWindow()));
    _wallClock = std::make_shared<Engine::SystemWallClock>();
    _analytics = std::make_shared<Engine::AnalyticsService>(_dataDir, *_wallClock, rt.GetLog());
    _attribution = std::make_shared<Engine::AttributionSdk>(_dataDir, *_wallClock, rt.GetLog());
    _notifications = std::make_shared<Engine::LocalNotificationCenter>(_dataDir, *_wallClock, rt.GetLog(), options.fromNotification);
    rt.AddSystem(std::make_unique<Engine::Physics2D>(rt));
    rt.AddSystem(std::make_unique<Engine::Physics3D>(rt));
    Engine::AudioOptions ao;
    ao.useDevice = !options.headless;
    ao.openInBackground = true;  // the first frame does not wait for the sound device
    rt.AddSystem(std::make_unique<Engine::Audio>(rt.GetTime(), rt.GetLog(), ao));
    rt.AddSystem(std::make_unique<Engine::AnimationSystem>(rt.GetTime()));
    // The localised texts and pictures (stage hints); the package makes its own start-up choice.
    if (!rt.GetSystem<Engine::Localization>()) rt.AddSystem(std::make_unique<Engine::Localization>(*_resources, rt.GetLog()));
}

Game::~Game() {
    if (_runtime) _runtime->Quit();
}

int Game::RefuseToStart() {
    const std::string text = "Your progress cannot be saved: " + _dataProblem +
                             ". Choose another folder with --data-dir, or fix this one, and start again.";
    _runtime->GetLog().Error(text);
    _presentation->ShowError(text);
    return 3;
}

int Game::Run() {
    Engine::Runtime& rt = *_runtime;
    std::ofstream stats;
    if (_options.frameStats) {
        stats.open(*_options.frameStats, std::ios::trunc);
        if (!stats) {
            rt.GetLog().Error("Game: cannot write the frame times to '" + *_options.frameStats + "'");
            return 1;
        }
        stats << "frame,update_ms,physics_ms,render_ms,total_ms\n";
    }
    int frame = 0;
    bool firstSceneSeen = false;
    Engine::Renderer& renderer = _presentation->GetRenderer();
    auto step = [&] {
        rt.Step();
        if (!firstSceneSeen && renderer.HasDrawnScene()) {
            // On the monotonic clock, so that a launcher can tell how long the start took.
            firstSceneSeen = true;
            char line[96];
            std::snprintf(line, sizeof line, "Game: first scene frame shown at %.6f s (monotonic clock)",
                          std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
            rt.GetLog().Info(line);
        }
        if (!stats) return;
        const Engine::FrameTimings& t = rt.LastFrameTimings();
        char line[128];
        std::snprintf(line, sizeof line, "%d,%.3f,%.3f,%.3f,%.3f\n", frame, t.update * 1e3, t.physics * 1e3,
                      t.render * 1e3, t.total * 1e3);
        stats << line;
        ++frame;
    };
    const int frames = _options.frames.value_or(_options.headless ? 1 : 0);
    for (int i = 0; (frames == 0 || i < frames) && !rt.QuitRequested(); ++i) step();
    // A scene takes a few frames to load: a screenshot waits for the first frame a camera drew
    // rather than save the black screen before it.
    for (int i = 0; _options.screenshot && !renderer.HasDrawnScene() && i < MaxFramesToFirstScene && !rt.QuitRequested(); ++i)
        step();
    int code = 0;
    if (_options.screenshot && !_presentation->SaveScreenshot(*_options.screenshot)) code = 1;
    rt.Quit();
    return code;
}

}  // namespace App
