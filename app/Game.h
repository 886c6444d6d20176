#pragma once
// Builds a runtime with every engine system the game uses, in the order the frame loop needs them:
// window events before the pointer, the pointer before the UI's hit tests.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/CommandLine.h"
#include "engine/core/Runtime.h"

namespace Engine {
class AdNetwork;
class AnalyticsService;
class AppSettings;
class AttributionSdk;
class LocalNotificationCenter;
class UrlOpener;
class WallClock;
class Presentation;
class FilePlayerPrefs;
class Resources;
class ComponentRegistry;
class Localization;
}  // namespace Engine

namespace App {

class Game {
public:
    static constexpr std::string_view Version = "1.0.0";

    explicit Game(const CommandLine& options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Engine::Runtime& Runtime() { return *_runtime; }
    Engine::Presentation& Presentation() { return *_presentation; }
    Engine::Resources& Resources() { return *_resources; }
    Engine::ComponentRegistry& Registry() { return *_registry; }
    const std::filesystem::path& DataDirectory() const { return _dataDir; }
    const CommandLine& Options() const { return _options; }

    // The SDK stand-ins and the account settings, for the composition root to bind.
    const std::shared_ptr<Engine::AppSettings>& AppSettings() const { return _appSettings; }
    Engine::AdNetwork& AdNetwork() { return *_adNetwork; }
    const std::shared_ptr<Engine::WallClock>& WallClock() const { return _wallClock; }
    const std::shared_ptr<Engine::AnalyticsService>& Analytics() const { return _analytics; }
    const std::shared_ptr<Engine::AttributionSdk>& Attribution() const { return _attribution; }
    const std::shared_ptr<Engine::LocalNotificationCenter>& Notifications() const { return _notifications; }
    // Every web page the game asked the system to open (headless: only recorded).
    const std::shared_ptr<Engine::UrlOpener>& UrlOpener() const { return _urlOpener; }
    // Why the player's progress could not be kept, or empty. The game must not start then: it
    // would play on progress that exists only in memory.
    const std::string& DataProblem() const { return _dataProblem; }
    // Says so on screen and in the log; answers the exit code.
    int RefuseToStart();

    // Opens the game at "Root" (or another scene file by name): the ad SDK is started first and "Root"
    // loads when it is ready. False when a named scene cannot be loaded.
    bool Start(const std::string& scene = "Root");

    // Runs frames until the window closes or the frame budget (0 = none) is spent; writes the
    // screenshot when one was asked for, and each frame's times with --frame-stats. Answers the
    // process exit code.
    int Run();

    // The game is laid out for a 540 x 960 portrait screen.
    static constexpr float PlayAreaAspect = 540.0f / 960.0f;
    // How long a screenshot waits for the first scene to draw.
    static constexpr int MaxFramesToFirstScene = 600;
    // The first scene: it draws a splash while it settles the consent and starts the SDKs.
    static constexpr const char* LauncherScene = "Launcher";

private:
    // What the launcher scene takes from the platform: the launch link, HTTP, the browser, the SDKs.
    void BindLaunchEnvironment();
    // The engine's services as the game's containers see them (the parent of the root container).
    void BindPlatformServices(Engine::Localization& localization);

    CommandLine _options;
    std::filesystem::path _dataDir;
    // Before the runtime, so that they outlive the services of its scenes that hold them.
    std::shared_ptr<Engine::AppSettings> _appSettings;
    std::shared_ptr<Engine::WallClock> _wallClock;
    std::shared_ptr<Engine::AnalyticsService> _analytics;
    std::shared_ptr<Engine::AttributionSdk> _attribution;
    std::shared_ptr<Engine::LocalNotificationCenter> _notifications;
    std::shared_ptr<Engine::UrlOpener> _urlOpener;
    std::string _dataProblem;
    std::unique_ptr<Engine::Runtime> _runtime;
    std::unique_ptr<Engine::FilePlayerPrefs> _prefs;
    std::unique_ptr<Engine::Presentation> _presentation;
    Engine::Resources* _resources = nullptr;
    Engine::ComponentRegistry* _registry = nullptr;
    Engine::AdNetwork* _adNetwork = nullptr;
};

}  // namespace App
