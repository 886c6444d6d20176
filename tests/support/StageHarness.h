#pragma once
// A headless game scene for stage tests: the real input, drawing, stage, judge and retry code over the
// real physics world, with recording doubles for the services around a stage.
//
//   Testing::StageHarness h(Testing::WithGameplayTestAssets());  // runtime, systems, registries, doubles
//   h.LoadStage("Stages/stage9001");               // builds the game scene; the stage presenter loads it
//   h.Tap({0, 0});                                 // leaves the title: phase Playing
//   h.DrawStroke({{-1, 2}, {0, 2}, {1, 2}});        // press, drag, release through the scripted pointer
//   h.RunSeconds(3.5);
//   EXPECT_EQ(h.Screen().GameClearCalls(), 1);
//
// What it builds:
// - an Engine::Runtime (manual clock, 1/60 s frames) with Resources, ComponentRegistry (every engine,
//   frame and gameplay component), Input (driven by a ScriptedPointer), Physics2D, Physics3D,
//   AnimationSystem, a silent Audio, the UI's EventSystem and a Renderer;
// - a root container with the runtime (bound non-owning as Engine::Runtime: the game's domains reach
//   the frame loop through it), the sound, vibration, stage-order and challenge doubles, and a UI hit
//   test that sees the real canvases plus the rectangles a test adds;
// - at LoadStage, a game scene "Game" with its own container (a child of the root one) binding the
//   scene's disposable, the phase machine, the input switch (built at start), DrawLineDomain,
//   StageDomain, PlayerDomain, ClearJudgeDomain, SceneAutoLoadDomain (built at start),
//   HoldRigidbodyDomain and the screen-flow double; then the scene's objects: "Main Camera"
//   (orthographic size 5 at z = -10), "DrawnLines" (DrawnLinePresenter with Prefabs/DrawnLine),
//   "SceneDisposer" and "Stage" (StagePresenter, which loads and freezes the stage).
//
// Test stages: put them in a folder laid over assets/ (StageHarnessOptions::extraAssetRoots), named
// like the game's ("Stages/stage9001"). Numbers 9000-9099 are taken by the stroke, stage and judge tests.
//
// The run-time switches (Core::GameSettings) are reset when the harness is made and when it ends:
// set the ones a test needs after making it.
//
// Frames: when the environment variable VC_STAGE_FRAMES names a folder, the renderer draws into an
// offscreen surface and DrawStroke writes "<test>_stroke<n>_before.png" and "..._after.png" there.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/frame/IGamePhaseController.h"
#include "contracts/frame/IGamePhasePresenter.h"
#include "contracts/frame/IHaptic.h"
#include "contracts/frame/ISound.h"
#include "contracts/frame/VellumcrestGamePhase.h"
#include "contracts/gameplay/ILoadStageIndexProvider.h"
#include "contracts/gameplay/IVellumcrestScreen.h"
#include "contracts/progression/IChallengeStage.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "gameplay/input/IUiHitTest.h"

namespace Engine {
class Camera;
class ComponentRegistry;
class Input;
class Physics2D;
class Renderer;
class Rigidbody2D;
class Resources;
}  // namespace Engine

namespace VCT::Domain {
class ClearJudgeDomain;
class DrawLineDomain;
class StageDomain;
}  // namespace VCT::Domain

namespace VCT::Presenter {
class DrawnLinePresenter;
class StagePresenter;
}  // namespace VCT::Presenter

namespace Testing {

// The game-scene flow as far as a stage needs it: GameClear sets the phase GameClear, Retry sets Retry
// and is ignored while the phase already is Retry; everything else is only counted.
class RecordingScreen final : public VCT::Domain::IVellumcrestScreen {
public:
    using Deps = Engine::DI::Deps<GPM::IGamePhaseController, GPM::IGamePhasePresenter, Engine::Runtime>;
    RecordingScreen(std::shared_ptr<GPM::IGamePhaseController> controller,
                    std::shared_ptr<GPM::IGamePhasePresenter> presenter, std::shared_ptr<Engine::Runtime> runtime)
        : _controller(std::move(controller)), _presenter(std::move(presenter)), _runtime(std::move(runtime)) {}

    void Retry() override;
    void NextStage() override { ++_nextStage; }
    void GameClear() override;
    void GoToTitle() override { ++_other; }
    void ShowCoinRewardAds() override { ++_other; }
    void ShowSpecialCoinRewardAds() override { ++_other; }
    void ShowGetRandomNormalSkinRewardAds() override { ++_other; }
    void ShowSkinList() override { ++_other; }

    int GameClearCalls() const { return _gameClear; }
    // Retries that took effect (the phase was not Retry yet).
    int RetryCalls() const { return _retry; }
    // Every Retry call, ignored ones included.
    int RetryRequests() const { return _retryRequests; }
    int NextStageCalls() const { return _nextStage; }
    // Scaled time of the last effective call; negative before any.
    double LastGameClearTime() const { return _gameClearTime; }
    double LastRetryTime() const { return _retryTime; }

private:
    double Now() const { return _runtime->GetTime().TimeSeconds(); }
    std::shared_ptr<GPM::IGamePhaseController> _controller;
    std::shared_ptr<GPM::IGamePhasePresenter> _presenter;
    std::shared_ptr<Engine::Runtime> _runtime;
    int _gameClear = 0, _retry = 0, _retryRequests = 0, _nextStage = 0, _other = 0;
    double _gameClearTime = -1, _retryTime = -1;
};

class RecordingHaptic final : public Service::IHaptic {
public:
    void Selection() override { ++selection; }
    void Error() override { ++error; }
    void Success() override { ++success; }
    void Warning() override { ++warning; }
    void ImpactLight() override { ++impactLight; }
    void ImpactMedium() override { ++impactMedium; }
    void ImpactHeavy() override { ++impactHeavy; }
    void SetHapticActive(bool isActive) override { active = isActive; }
    bool IsActive() const override { return active; }
    int Total() const { return selection + error + success + warning + impactLight + impactMedium + impactHeavy; }

    int selection = 0, error = 0, success = 0, warning = 0, impactLight = 0, impactMedium = 0, impactHeavy = 0;
    bool active = true;
};

class RecordingSound final : public Core::Service::ISound {
public:
    bool IsActive() const override { return active; }
    void PlayerClearSound() override { ++clearSounds; }
    void PlayMissSound() override { ++missSounds; }
    void SetSoundActive(bool isActive) override { active = isActive; }
    void PauseBGM() override { ++pauses; }
    void ResumeBGM() override { ++resumes; }

    int clearSounds = 0, missSounds = 0, pauses = 0, resumes = 0;
    bool active = true;
};

class FakeChallengeStage final : public VCT::Domain::IChallengeStage {
public:
    bool IsChallengeStage() const override { return isChallengeStage; }
    bool Playable() const override { return playable; }
    void Retry() override { ++retries; }
    void GiveUp() override { ++giveUps; }

    bool isChallengeStage = false;
    bool playable = true;
    int retries = 0, giveUps = 0;
};

class FixedStageIndexProvider final : public VCT::Domain::ILoadStageIndexProvider {
public:
    bool Completed() const override { return true; }
    int GetLoadStageIndex() override { return index; }
    void ResetRandomStageIndex() override { ++resets; }

    int index = 1;
    int resets = 0;
};

// Widgets as screen rectangles (pixels, origin bottom-left), besides the real canvases' widgets that
// the engine's event system finds.
class FakeUiHitTest final : public Common::IUiHitTest {
public:
    explicit FakeUiHitTest(Engine::Runtime* runtime = nullptr) : _runtime(runtime) {}
    void AddWidget(Engine::Vector2 min, Engine::Vector2 max) { _widgets.push_back({min, max}); }
    void Clear() { _widgets.clear(); }
    bool UiExistsAt(Engine::Vector2 p) const override;

private:
    struct Widget {
        Engine::Vector2 min, max;
    };
    Engine::Runtime* _runtime;
    std::vector<Widget> _widgets;
};

struct StageHarnessOptions {
    // Folders laid over the repo's assets/ (later ones win where paths collide), for test stages.
    std::vector<std::filesystem::path> extraAssetRoots;
    // Extra bindings, run before the harness's own: a type bound here is not bound again, so a test
    // can replace a double (say, the screen flow) with a real class.
    std::function<void(Engine::DI::Container&)> installRoot;
    std::function<void(Engine::DI::Container&)> installScene;
    // Print log lines as they are written (they are always captured: Log().Lines()).
    bool echoLog = false;
};

// Options with tests/gameplay/assets laid over assets/ (the gameplay tests' stages and parts).
StageHarnessOptions WithGameplayTestAssets();

class StageHarness {
public:
    explicit StageHarness(StageHarnessOptions options = {});
    ~StageHarness();
    StageHarness(const StageHarness&) = delete;
    StageHarness& operator=(const StageHarness&) = delete;

    // Builds the game scene and lets the stage presenter load the stage at `resourcePath`, which must
    // be "<folder>stage<n>" for one of the four stage folders; the folder sets the stage-kind switches
    // (reset when the harness ends). Answers the stage's root object, null when the template is
    // missing (the scene is built all the same). Once per harness.
    Engine::GameObject* LoadStage(std::string_view resourcePath);

    // --- driving the scene ---------------------------------------------------------------------
    // A press, and a release on the next frame, at a world point; runs until the release has been read.
    void Tap(Engine::Vector2 worldPoint);
    // Press at the first point, one frame per further point (a straight drag between them when
    // `secondsPerPoint` is longer), a frame's rest on the last, release. Runs until the release has
    // been read. Answers the stroke object made by this press, or null when none started.
    Engine::GameObject* DrawStroke(const std::vector<Engine::Vector2>& worldPoints, double secondsPerPoint = 1.0 / 60.0);
    // Press and release read in the same frame.
    void QuickTap(Engine::Vector2 worldPoint);
    void RunSeconds(double seconds);
    void RunFrames(int frames);
    bool RunUntil(const std::function<bool()>& predicate, double maxSeconds);

    VCT::Definition::VellumcrestGamePhase Phase() const;
    void SetPhase(VCT::Definition::VellumcrestGamePhase phase);

    Engine::Vector2 WorldToScreen(Engine::Vector2 world) const;
    // Scaled game time.
    double Now() const;

    // Writes the current frame as "<VC_STAGE_FRAMES>/<test>_<label>.png"; empty when frames are off.
    std::filesystem::path SaveFrame(std::string_view label);

    // --- what is inside ------------------------------------------------------------------------
    Engine::Runtime& Runtime() { return *_runtime; }
    Engine::Log& Log() { return _runtime->GetLog(); }
    Engine::Physics2D& Physics();
    Engine::Input& Input();
    Engine::Resources& Resources();
    Engine::ComponentRegistry& Registry();
    Engine::Camera* Camera() const;
    Engine::DI::Container& RootContainer() { return *_root; }
    // Valid after LoadStage.
    Engine::DI::Container& SceneContainer() { return *_scene; }
    Engine::Scene* GameScene() const { return _gameScene; }

    RecordingScreen& Screen();
    RecordingHaptic& Haptic() { return *_haptic; }
    RecordingSound& Sound() { return *_sound; }
    FakeChallengeStage& Challenge() { return *_challenge; }
    FixedStageIndexProvider& StageIndex() { return *_stageIndex; }
    FakeUiHitTest& Ui() { return *_ui; }

    VCT::Domain::DrawLineDomain& DrawLine();
    VCT::Domain::StageDomain& Stage();
    VCT::Presenter::StagePresenter* StagePresenter() const;
    VCT::Presenter::DrawnLinePresenter* DrawnLinePresenter() const;
    Engine::GameObject* StageRoot() const;
    // An object of the stage by its path below the stage's root ("Props/Block"); null when absent.
    Engine::GameObject* FindInStage(std::string_view path) const;
    Engine::Rigidbody2D* StageBody(std::string_view path) const;
    // Live stroke objects (tag "Line").
    std::vector<Engine::GameObject*> Strokes() const;

    // The source tree's folder at a relative path (tests/gameplay/assets, ...).
    static std::filesystem::path SourcePath(std::string_view relative);

private:
    void BindScene(Engine::DI::Container& c);
    void RunScript(int maxFrames);
    std::filesystem::path FramePath(std::string_view label) const;

    StageHarnessOptions _options;
    std::filesystem::path _overlayRoot;  // removed at the end; empty when assets/ is used as it is
    std::unique_ptr<Engine::Runtime> _runtime;
    Engine::Renderer* _renderer = nullptr;
    std::filesystem::path _framesFolder;
    int _strokeCount = 0;

    std::shared_ptr<RecordingHaptic> _haptic = std::make_shared<RecordingHaptic>();
    std::shared_ptr<RecordingSound> _sound = std::make_shared<RecordingSound>();
    std::shared_ptr<FakeChallengeStage> _challenge = std::make_shared<FakeChallengeStage>();
    std::shared_ptr<FixedStageIndexProvider> _stageIndex = std::make_shared<FixedStageIndexProvider>();
    std::shared_ptr<FakeUiHitTest> _ui;

    std::shared_ptr<Engine::DI::Container> _root;
    std::shared_ptr<Engine::DI::Container> _scene;
    Engine::Scene* _gameScene = nullptr;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<VCT::Presenter::StagePresenter> _stagePresenter;
    Engine::Ref<VCT::Presenter::DrawnLinePresenter> _drawnLinePresenter;
};

}  // namespace Testing
