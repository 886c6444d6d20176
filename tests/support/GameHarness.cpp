/*
 * Builds a headless game in a data folder, starts the requested scene and lets a test drive it
 * frame by frame. Taps and strokes become a scripted pointer handed to the input system, and
 * RunScript then runs frames until that script is done, so input calls return after the gesture
 * has been played. Scene and phase queries go through the runtime's active scene, which counts as
 * a game scene when it is not "Root". Settings shared by the whole process are put back once the
 * game is gone.
 */
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "contracts/PhaseConversions.h"
#include "contracts/frame/IGamePhasePresenter.h"
#include "engine/ads/AdNetwork.h"
#include "engine/analytics/Analytics.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/platform/Presentation.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "frame/state/GameSettings.h"

namespace Testing {

using VCT::Definition::VellumcrestGamePhase;

namespace {
constexpr double FrameSeconds = 1.0 / 60.0;
// Truncates and adds one, so a wait covers at least the time asked for: 0.02 seconds is 1.2 frames
// and gives 2, and 0 seconds still gives 1.
int Frames(double seconds) { return static_cast<int>(seconds / FrameSeconds) + 1; }
}  // namespace

// _data is declared ahead of _dataPath in the class, so it is constructed before its path is read
// here. Keep that order in the header.
GameHarness::GameHarness(GameHarnessOptions options)
    : _dataPath(options.dataDirectory.empty() ? _data.Path() : options.dataDirectory) {
    // The override spans the construction of App::Game and is removed right after it, so it does
    // not reach a later game in the same process. An empty option sets nothing here.
    if (options.online) ::setenv("VC_FORCE_OFFLINE", *options.online ? "0" : "1", 1);
    App::CommandLine line;
    line.headless = true;
    line.dataDir = _dataPath.string();
    if (!options.consentHost.empty()) line.consentHost = options.consentHost;
    line.width = options.width;
    line.height = options.height;
    line.sizeGiven = true;
    if (const char* frames = std::getenv("VC_E2E_FRAMES")) line.screenshot = (std::filesystem::path(frames) / "last.png").string();
    _game = std::make_unique<App::Game>(line);
    ::unsetenv("VC_FORCE_OFFLINE");
    // The ad settings go in between construction and Start, so the first scene already runs with
    // them. A game without an ad system skips this.
    if (auto* ads = Runtime().GetSystem<Engine::AdNetwork>()) {
        Engine::AdNetworkOptions fast;
        fast.initializeSeconds = 0.1;
        fast.loadLatencySeconds = 0.1;
        fast.fillRate = 1;
        fast.displayFailureRate = 0;
        fast.interstitialSeconds = 1;
        fast.rewardedSeconds = 1;
        ads->SetOptions(fast);
        ads->SetRecording(true);
    }
    Runtime().GetLog().SetEcho(false);
    Runtime().GetLog().SetCapture(true);
    _game->Start(options.scene);
}

// The switches a game set must not carry over into the next test's game (tests set them before
// they build one, so they are put back at the end, not at the start).
GameHarness::~GameHarness() {
    // The game is torn down before the settings are reset, so nothing it writes on its way out can
    // survive into the next test.
    _game.reset();
    Core::GameSettings::ResetForTests();
}

Engine::Runtime& GameHarness::Runtime() { return _game->Runtime(); }

Engine::Scene* GameHarness::TopScene() {
    Engine::Scene* active = Runtime().Scenes().GetActiveScene();
    // "Root" being active means that no game or menu scene is on top yet.
    if (!active || active->Name() == "Root") return nullptr;
    return active;
}

Engine::DI::Container* GameHarness::SceneContainer() {
    Engine::Scene* scene = TopScene();
    return scene ? scene->Container().get() : nullptr;
}

// Requires "Root" to be loaded with a container; neither pointer is checked.
Engine::DI::Container& GameHarness::RootContainer() {
    return *Runtime().Scenes().GetSceneByName("Root")->Container();
}

// WaitStart also stands for a missing scene, container or presenter, so a caller that must tell
// these apart checks TopScene() as well.
VellumcrestGamePhase GameHarness::Phase() {
    auto* c = SceneContainer();
    auto presenter = c ? c->TryResolve<GPM::IGamePhasePresenter>() : nullptr;
    return presenter ? presenter->Phase<VellumcrestGamePhase>() : VellumcrestGamePhase::WaitStart;
}

void GameHarness::RunFrames(int frames) { Runtime().RunFrames(frames); }
void GameHarness::RunSeconds(double seconds) { Runtime().RunFrames(Frames(seconds)); }

bool GameHarness::RunUntilPhase(VellumcrestGamePhase phase, double maxSeconds) {
    // Without the TopScene() test, waiting for WaitStart would succeed at once while no scene is
    // loaded.
    return Runtime().RunUntil([&] { return TopScene() && Phase() == phase; }, Frames(maxSeconds));
}

// The old scene is compared by address and not dereferenced, so it may already be unloaded. With
// null, any loaded game scene ends the wait.
bool GameHarness::RunUntilNewScene(const Engine::Scene* before, double maxSeconds) {
    const bool changed = Runtime().RunUntil(
        [&] { return TopScene() && TopScene() != before && TopScene()->IsLoaded(); }, Frames(maxSeconds));
    RunFrames(2);  // the new scene's first frames: creation hooks and the first layout
    return changed;
}

Engine::GameObject* GameHarness::Find(std::string_view name) { return Runtime().Find(name); }

bool GameHarness::Shown(std::string_view name) {
    Engine::GameObject* object = Find(name);
    if (!object) return false;
    // The walk starts at the object itself and the first group found decides; groups further up
    // are not consulted. Alpha 0.9995 counts as shown, 0.99 does not, and an object with no group
    // at all counts as shown.
    for (Engine::Transform* t = &object->GetTransform(); t; t = t->Parent())
        if (auto* group = t->GetGameObject().GetComponent<Engine::CanvasGroup>())
            return group->Alpha() >= 0.999f && group->Interactable();
    return true;
}

bool GameHarness::TapWidget(std::string_view name) {
    Engine::GameObject* object = Find(name);
    auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
    if (!rect) return false;
    const Engine::Rect r = rect->WorldRect();
    // The tap goes to a screen position, not to the widget: at x 100 and width 40 it lands at x
    // 120. True therefore means that the tap was played, not that the widget reacted.
    TapScreen({r.x + r.width / 2, r.y + r.height / 2});
    return true;
}

void GameHarness::TapScreen(Engine::Vector2 screen) {
    auto script = std::make_unique<Engine::ScriptedPointer>();
    script->Tap(screen);
    Runtime().GetSystem<Engine::Input>()->UseScript(std::move(script));
    RunScript(10);
}

void GameHarness::TapWorld(Engine::Vector2 world) {
    Engine::Camera* camera = Engine::Camera::Main(Runtime());
    // A failed ASSERT leaves this function but not the test that called it.
    ASSERT_NE(camera, nullptr);
    const Engine::Vector3 s = camera->WorldToScreenPoint(Engine::Vector3(world, 0));
    TapScreen({s.x, s.y});
}

void GameHarness::DrawStroke(const std::vector<Engine::Vector2>& worldPoints, double secondsPerPoint) {
    Engine::Camera* camera = Engine::Camera::Main(Runtime());
    ASSERT_NE(camera, nullptr);
    std::vector<Engine::Vector2> screen;
    for (Engine::Vector2 p : worldPoints) {
        const Engine::Vector3 s = camera->WorldToScreenPoint(Engine::Vector3(p, 0));
        screen.push_back({s.x, s.y});
    }
    auto script = std::make_unique<Engine::ScriptedPointer>();
    script->Stroke(screen, secondsPerPoint);
    Runtime().GetSystem<Engine::Input>()->UseScript(std::move(script));
    // The budget is the stroke's own time plus 30 spare frames: 4 points at 0.1 seconds take about
    // 25 frames, so the limit is about 55.
    RunScript(Frames(static_cast<double>(worldPoints.size()) * secondsPerPoint) + 30);
}

void GameHarness::DragScreen(const std::vector<Engine::Vector2>& screenPoints, double secondsPerPoint) {
    auto script = std::make_unique<Engine::ScriptedPointer>();
    script->Stroke(screenPoints, secondsPerPoint);
    Runtime().GetSystem<Engine::Input>()->UseScript(std::move(script));
    RunScript(Frames(static_cast<double>(screenPoints.size()) * secondsPerPoint) + 30);
}

// Needs a script installed in the input system beforehand. Running out of frames records a
// non-fatal failure, so the test goes on.
void GameHarness::RunScript(int maxFrames) {
    Engine::ScriptedPointer* script = Runtime().GetSystem<Engine::Input>()->Script();
    if (!Runtime().RunUntil([&] { return script->Done(); }, maxFrames))
        ADD_FAILURE() << "GameHarness: the pointer script did not finish in " << maxFrames << " frames";
}

std::vector<std::string> GameHarness::AnalyticsEventNames() const {
    std::vector<std::string> names;
    std::ifstream in(_dataPath / std::string(Engine::AnalyticsService::FileName));
    for (std::string line; std::getline(in, line);) {
        // Parsing without exceptions turns a broken or half-written line into a discarded value,
        // which is no object and is skipped. A missing file gives an empty list.
        auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_object() && json.contains("name")) names.push_back(json["name"].get<std::string>());
    }
    return names;
}

void GameHarness::Screenshot(std::string_view name) {
    const char* folder = std::getenv("VC_E2E_FRAMES");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    _game->Presentation().SaveScreenshot(std::filesystem::path(folder) / (std::string(name) + ".png"));
}

}  // namespace Testing
