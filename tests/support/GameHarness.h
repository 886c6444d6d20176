#pragma once
// The real game, headless, for end-to-end tests: App::Game with a fresh data folder, "Root" loaded
// from its scene file, and a scripted pointer that taps widgets by name and draws strokes in world
// units.
//
//   Testing::GameHarness game;               // starts at "Root"; the first game scene follows
//   game.RunUntilPhase(VellumcrestGamePhase::WaitStart);
//   game.TapWorld({2.5f, 3.5f});             // a tap that lands on no widget leaves the title
//   game.TapWidget("NextButton");            // a button found by its object's name
//
// The simulated ad network fills every request at once and plays every ad for one second.
//
// With VC_E2E_FRAMES naming a folder, Screenshot(name) writes "<name>.png" there (and does nothing
// otherwise).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/frame/VellumcrestGamePhase.h"
#include "engine/core/Math.h"
#include "tests/support/TempDir.h"

namespace App { class Game; }
namespace Engine {
class GameObject;
class Runtime;
class Scene;
namespace DI { class Container; }
}  // namespace Engine

namespace Testing {

struct GameHarnessOptions {
    // Forces the reachability answer (online, offline); empty: online.
    std::optional<bool> online = true;
    std::string scene = "Root";
    // The screen in pixels (headless).
    int width = 540, height = 960;
    // Another run's data folder, to start again from what it left; empty: a fresh folder of its own.
    std::filesystem::path dataDirectory;
    // The consent server (host[:port]) the launcher asks, for a run that starts at "Launcher".
    std::string consentHost;
};

class GameHarness {
public:
    explicit GameHarness(GameHarnessOptions options = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    App::Game& Game() { return *_game; }
    Engine::Runtime& Runtime();
    const std::filesystem::path& DataDirectory() const { return _dataPath; }

    // The game or menu scene on top of "Root" (null while none is loaded) and its container.
    Engine::Scene* TopScene();
    Engine::DI::Container* SceneContainer();
    Engine::DI::Container& RootContainer();
    // The phase of the game scene on top; WaitStart when there is none.
    VCT::Definition::VellumcrestGamePhase Phase();

    void RunFrames(int frames);
    void RunSeconds(double seconds);
    bool RunUntilPhase(VCT::Definition::VellumcrestGamePhase phase, double maxSeconds = 10);
    // Runs until a game scene other than `before` is on top and has started (phase delivered).
    bool RunUntilNewScene(const Engine::Scene* before, double maxSeconds = 10);

    // The first active object of that name (any loaded scene), or null.
    Engine::GameObject* Find(std::string_view name);
    // Whether the widget group on that object (or its nearest parent group) is fully shown and takes input.
    bool Shown(std::string_view name);
    // Taps the middle of the named widget; false when there is no such active widget.
    bool TapWidget(std::string_view name);
    void TapScreen(Engine::Vector2 screen);
    void TapWorld(Engine::Vector2 world);
    void DrawStroke(const std::vector<Engine::Vector2>& worldPoints, double secondsPerPoint = 0.1);
    // A finger pressed at the first point, dragged through the others and lifted (screen pixels).
    void DragScreen(const std::vector<Engine::Vector2>& screenPoints, double secondsPerPoint = 0.05);

    void Screenshot(std::string_view name);
    // The analytics events written so far, by name, in order.
    std::vector<std::string> AnalyticsEventNames() const;

private:
    void RunScript(int maxFrames);
    TestSupport::TempDir _data{"vc-game"};
    std::filesystem::path _dataPath;
    std::unique_ptr<App::Game> _game;
};

}  // namespace Testing
