/*
 * Assembles a headless runtime with the engine systems a stage needs, then builds one game scene
 * by hand around a stage chosen by its resource path. The constructor sets up systems and the root
 * container; LoadStage adds the scene container, camera, line presenter and stage, so phase,
 * screen and drawing calls need LoadStage first. Test bindings are installed ahead of the
 * defaults, which fill in what is still unbound. Pointer calls convert world points through the
 * scene's camera and run frames until the script is done. Some settings are process-wide statics,
 * so they are reset at both ends of a harness's life.
 */
#include "tests/support/StageHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <stdexcept>
#include <system_error>

#include "contracts/gameplay/IClearJudge.h"
#include "contracts/gameplay/IDrawLine.h"
#include "contracts/gameplay/IPlayer.h"
#include "contracts/gameplay/IRigidbodyHolder.h"
#include "contracts/gameplay/IStage.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioModule.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateRef.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/physics/Physics2D.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/Renderer.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRegistration.h"
#if __has_include("frame/RegisterComponents.h")
#include "frame/RegisterComponents.h"
// Lets the harness build without the frame library's component registration; the constructor tests
// this macro before calling it.
#define VC_HARNESS_FRAME_COMPONENTS 1
#endif
#include "frame/phase/GamePhaseDomain.h"
#include "frame/state/GameSettings.h"
#include "gameplay/RegisterComponents.h"
#include "gameplay/drawline/DrawLineDomain.h"
#include "gameplay/drawline/DrawnLinePresenter.h"
#include "gameplay/input/VellumcrestInputDomain.h"
#include "gameplay/judge/ClearJudgeDomain.h"
#include "gameplay/judge/PlayerDomain.h"
#include "gameplay/judge/SceneAutoLoadDomain.h"
#include "gameplay/stage/HoldRigidbodyDomain.h"
#include "gameplay/stage/LoadStagePrefabService.h"
#include "gameplay/stage/SceneDisposer.h"
#include "gameplay/stage/StageDomainBindings.h"
#include "gameplay/stage/StageDomain.h"
#include "gameplay/stage/StagePresenter.h"

namespace Testing {

namespace fs = std::filesystem;
using VCT::Definition::VellumcrestGamePhase;
using namespace VCT::Domain;

namespace {

constexpr double FrameSeconds = 1.0 / 60.0;
constexpr std::string_view DrawnLineTemplate = "Prefabs/DrawnLine";

// Symbolic links to every entry of the sources; folders present in several sources become real
// folders linking the union of their entries. Later sources win for files.
void LinkTree(const fs::path& destination, const std::vector<fs::path>& sources) {
    // Grouped by file name, each list in source order, so paths.back() is the entry of the last
    // source that has the name.
    std::map<std::string, std::vector<fs::path>> entries;
    for (const fs::path& source : sources)
        for (const auto& entry : fs::directory_iterator(source)) entries[entry.path().filename().string()].push_back(entry.path());
    for (const auto& [name, paths] : entries) {
        const bool allFolders = std::all_of(paths.begin(), paths.end(), [](const fs::path& p) { return fs::is_directory(p); });
        const fs::path target = destination / name;
        // With "Stages" in two sources, a real folder is made and the two are merged inside it. A
        // link to either one would hide the other's files.
        if (allFolders && paths.size() > 1) {
            fs::create_directory(target);
            LinkTree(target, paths);
        } else if (allFolders) {
            // A folder found in a single source is linked whole. The target is made absolute
            // because a relative link would be resolved from the overlay folder, not from the
            // working directory.
            fs::create_directory_symlink(fs::absolute(paths.back()), target);
        } else {
            fs::create_symlink(fs::absolute(paths.back()), target);
        }
    }
}

fs::path MakeOverlay(const std::vector<fs::path>& roots) {
    std::random_device random;
    // Two random numbers in the name keep test processes that run side by side out of each other's
    // overlay. The caller owns the folder and must remove it.
    const fs::path dir = fs::temp_directory_path() / ("vc-stage-harness-" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(dir);
    LinkTree(dir, roots);
    return dir;
}

template <class I, class C>
void BindInstanceUnlessBound(Engine::DI::Container& c, std::shared_ptr<C> instance) {
    if (!c.HasBinding<I>()) c.Bind<I>().FromInstance(std::move(instance));
}

// The result goes into a file name, so the slashes of a parameterised test are replaced:
// "All/Play.Runs/3" becomes "All_Play.Runs_3". Outside a running test the name is "stage". The
// cast matters because isalnum is undefined for negative char values.
std::string CurrentTestName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "stage";
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '.' && ch != '-') ch = '_';
    return name;
}

// The folder is taken from the service's path constants, not cut out of the parsed path, so
// LoadStage can compare it with those same constants.
struct StagePathParts {
    std::string_view folder;
    int index = 0;
};

// "<folder>stage<n>" for one of the four stage folders.
StagePathParts ParseStagePath(std::string_view path) {
    using Service = VCT::Service::LoadStagePrefabService;
    for (std::string_view folder : {Service::ResourcesDirectoryPath, Service::AdsStageResourcesDirectoryPath,
                                    Service::ChallengeStageResourcesDirectoryPath,
                                    Service::SpecialStageResourcesDirectoryPath}) {
        const std::string prefix = std::string(folder) + "stage";
        if (path.substr(0, prefix.size()) != prefix) continue;
        const std::string_view digits = path.substr(prefix.size());
        int index = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // The number must fill the rest of the path: "stage12" gives 12, while "stage12b" and a
        // bare "stage" are refused. A path that fits none of the folders ends in the exception
        // below.
        if (error == std::errc() && end == digits.data() + digits.size()) return {folder, index};
    }
    throw std::invalid_argument("StageHarness: not a stage path: " + std::string(path));
}

}  // namespace

// --- doubles ----------------------------------------------------------------------------------------

void RecordingScreen::Retry() {
    // Requests are counted before the phase check and retries after it. Two calls of which the
    // second already finds the phase at Retry leave 2 requests and 1 retry, with the time of the
    // first.
    ++_retryRequests;
    if (_presenter->Phase<VellumcrestGamePhase>() == VellumcrestGamePhase::Retry) return;
    ++_retry;
    _retryTime = Now();
    _controller->SetPhase(VellumcrestGamePhase::Retry);
}

void RecordingScreen::GameClear() {
    // Unlike Retry, there is no phase check here, so a repeated call raises the count and moves
    // the recorded time.
    ++_gameClear;
    _gameClearTime = Now();
    _controller->SetPhase(VellumcrestGamePhase::GameClear);
}

// The runtime's real widgets are asked first, then the rectangles the test listed. Edges count as
// inside: a widget from (0, 0) to (10, 10) contains the point (10, 10).
bool FakeUiHitTest::UiExistsAt(Engine::Vector2 p) const {
    if (_runtime && Engine::IsPointerOverUi(*_runtime, p)) return true;
    return std::any_of(_widgets.begin(), _widgets.end(),
                       [&](const Widget& w) { return p.x >= w.min.x && p.x <= w.max.x && p.y >= w.min.y && p.y <= w.max.y; });
}

// --- harness ----------------------------------------------------------------------------------------

fs::path StageHarness::SourcePath(std::string_view relative) { return fs::path(VC_SOURCE_DIR) / relative; }

// Extra roots are layered over the game's assets, so a test file with the same relative path
// replaces the game's own.
StageHarnessOptions WithGameplayTestAssets() {
    StageHarnessOptions options;
    options.extraAssetRoots = {StageHarness::SourcePath("tests/gameplay/assets")};
    return options;
}

StageHarness::StageHarness(StageHarnessOptions options) : _options(std::move(options)) {
    // These are statics that an earlier test in the same process may have changed, so they are
    // cleared before any system or installer can read them.
    Core::GameSettings::ResetForTests();

    fs::path assetRoot = Engine::Resources::DefaultAssetRoot();
    if (!_options.extraAssetRoots.empty()) {
        // The default root goes first because later roots win in the overlay. Without extra roots
        // no overlay is made and _overlayRoot stays empty, which tells the destructor that there
        // is nothing to delete.
        std::vector<fs::path> roots{assetRoot};
        roots.insert(roots.end(), _options.extraAssetRoots.begin(), _options.extraAssetRoots.end());
        _overlayRoot = MakeOverlay(roots);
        assetRoot = _overlayRoot;
    }

    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.headless = true;
    runtimeOptions.echoLog = _options.echoLog;
    _runtime = std::make_unique<Engine::Runtime>(std::move(runtimeOptions));
    Engine::Runtime& rt = *_runtime;
    rt.GetLog().SetCapture(true);
    rt.GetLog().SetEcho(_options.echoLog);

    // Loaders and component types are all registered in the constructor, ahead of the first
    // template that LoadStage asks for. A new kind of asset or component used by a stage has to be
    // registered in this part too.
    auto& resources = rt.AddSystem(std::make_unique<Engine::Resources>(assetRoot, rt.GetLog()));
    Engine::RegisterTemplateLoader(resources);
    Engine::RegisterRenderLoaders(resources);
    Engine::RegisterAnimationLoaders(resources);
    Engine::RegisterAudioLoaders(resources);

    auto& registry = rt.AddSystem(std::make_unique<Engine::ComponentRegistry>());
    Engine::RegisterPhysicsComponents(registry);
    Engine::RegisterRenderComponents(registry);
    Engine::RegisterAnimationComponents(registry);
    Engine::RegisterAudioComponents(registry);
    Engine::RegisterUiComponents(registry);
#ifdef VC_HARNESS_FRAME_COMPONENTS
    Frame::RegisterComponents(registry);  // the phase triggers
#endif
    Gameplay::RegisterComponents(registry);

    rt.AddSystem(std::make_unique<Engine::Input>(rt.GetTime()));
    rt.AddSystem(std::make_unique<Engine::EventSystem>(rt));  // after Input: it reads this frame's pointer
    rt.AddSystem(std::make_unique<Engine::Physics2D>(rt));
    rt.AddSystem(std::make_unique<Engine::Physics3D>(rt));
    rt.AddSystem(std::make_unique<Engine::AnimationSystem>(rt.GetTime()));
    rt.AddSystem(std::make_unique<Engine::Audio>(rt.GetTime(), rt.GetLog()));
    // English whatever the machine's locale, so that the stages' hint pictures are the same everywhere.
    Engine::LocalizationOptions locale;
    locale.startupLocale = "en";
    rt.AddSystem(std::make_unique<Engine::Localization>(resources, rt.GetLog(), std::move(locale)));
    // The runtime owns the renderer; this pointer is borrowed and ends with the runtime.
    _renderer = &rt.AddSystem(std::make_unique<Engine::Renderer>(rt));
    if (const char* frames = std::getenv("VC_STAGE_FRAMES"); frames && *frames) {
        std::error_code ignored;
        fs::create_directories(frames, ignored);
        if (auto backend = Engine::RenderBackend::CreateOffscreen(Engine::Camera::DefaultScreenWidth,
                                                                   Engine::Camera::DefaultScreenHeight, rt.GetLog())) {
            _renderer->AttachBackend(std::move(backend));
            // Set after a backend has been attached, so a non-empty folder tells SaveFrame that
            // there is something to render with. If no offscreen backend can be created, the
            // harness carries on without pictures.
            _framesFolder = frames;
        }
    }

    _ui = std::make_shared<FakeUiHitTest>(&rt);
    _root = std::make_shared<Engine::DI::Container>();
    // The test's installer runs before the defaults below, each of which steps back when its
    // interface is already bound.
    if (_options.installRoot) _options.installRoot(*_root);
    // Non-owning: the runtime outlives every container of the harness.
    BindInstanceUnlessBound<Engine::Runtime>(*_root, std::shared_ptr<Engine::Runtime>(std::shared_ptr<void>(), &rt));
    BindInstanceUnlessBound<Core::Service::ISound>(*_root, _sound);
    BindInstanceUnlessBound<Service::IHaptic>(*_root, _haptic);
    BindInstanceUnlessBound<ILoadStageIndexProvider>(*_root, _stageIndex);
    BindInstanceUnlessBound<IChallengeStage>(*_root, _challenge);
    BindInstanceUnlessBound<Common::IUiHitTest>(*_root, _ui);
    // Started last, when the test's bindings and the defaults are all in place.
    _root->Start();
}

StageHarness::~StageHarness() {
    // The scene's objects go first (the scene disposer ends the domains' subscriptions), then the
    // containers, then the rest of the runtime.
    _runtime.reset();
    _scene.reset();
    _root.reset();
    // Comes after the runtime and containers are gone, so nothing they write while shutting down
    // outlasts the reset.
    Core::GameSettings::ResetForTests();
    if (!_overlayRoot.empty()) {
        std::error_code ignored;
        fs::remove_all(_overlayRoot, ignored);  // removes the links, not what they point at
    }
}

// Runs after the test's scene installer. The recording screen goes in last, and just when
// IVellumcrestScreen is still unbound; Screen() relies on it being that type.
void StageHarness::BindScene(Engine::DI::Container& c) {
    if (!c.HasBinding<VellumcrestInputDomain>())
        c.Bind<VellumcrestInputDomain>().FromMethod(&VellumcrestInputDomain::Create).AsCached().NonLazy();
    Gameplay::BindStageDomains(c);
    if (!c.HasBinding<IVellumcrestScreen>()) c.Bind<IVellumcrestScreen>().To<RecordingScreen>().AsCached();
}

Engine::GameObject* StageHarness::LoadStage(std::string_view resourcePath) {
    // _scene doubles as the loaded flag and is not cleared before the destructor, so testing a
    // second stage takes a second harness.
    if (_scene) throw std::logic_error("StageHarness::LoadStage: one stage per harness");
    const StagePathParts parts = ParseStagePath(resourcePath);
    using Service = VCT::Service::LoadStagePrefabService;
    // At most one of the three flags ends up true; a path in the ordinary stage folder clears them
    // all. They and the index are set before the scene exists, so whatever is created below
    // already sees the right stage.
    Core::GameSettings::LoadAdsStage = parts.folder == Service::AdsStageResourcesDirectoryPath;
    Core::GameSettings::LoadChallengeStage = parts.folder == Service::ChallengeStageResourcesDirectoryPath;
    Core::GameSettings::LoadVipStage = parts.folder == Service::SpecialStageResourcesDirectoryPath;
    _stageIndex->index = parts.index;

    Engine::Runtime& rt = *_runtime;
    Engine::Scene& scene = rt.Scenes().CreateScene("Game");
    rt.Scenes().SetActiveScene(&scene);
    _gameScene = &scene;

    // The scene container is a child of the root one. The test's installer goes first again, and
    // the container is attached to the scene before it is started.
    _scene = std::make_shared<Engine::DI::Container>(_root);
    if (_options.installScene) _options.installScene(*_scene);
    BindScene(*_scene);
    scene.SetContainer(_scene);
    _scene->Start();

    // The four objects are created deferred, which leaves them inactive until the loops at the
    // end. This gives time to add components and set fields such as the drawn line template before
    // anything runs.
    Engine::GameObject& cameraObject = rt.CreateGameObjectDeferred("Main Camera", &scene);
    cameraObject.SetTag(std::string(Engine::Camera::MainCameraTag));
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    _camera = &cameraObject.AddComponent<Engine::Camera>();

    Engine::GameObject& lines = rt.CreateGameObjectDeferred("DrawnLines", &scene);
    auto& drawnLine = lines.AddComponent<VCT::Presenter::DrawnLinePresenter>();
    // If the template does not load, the presenter is left without a base line and the stage is
    // still built.
    if (auto stroke = Resources().Load<Engine::Template>(DrawnLineTemplate))
        drawnLine.SetDrawnLineBase(Engine::TemplateRef(std::string(DrawnLineTemplate), stroke));
    _drawnLinePresenter = &drawnLine;

    Engine::GameObject& disposer = rt.CreateGameObjectDeferred("SceneDisposer", &scene);
    disposer.AddComponent<VCT::Presenter::SceneDisposer>();

    Engine::GameObject& stage = rt.CreateGameObjectDeferred("Stage", &scene);
    _stagePresenter = &stage.AddComponent<VCT::Presenter::StagePresenter>();

    // Two separate loops: every object has its dependencies before the first one is activated, so
    // a component that wakes early cannot meet a neighbour that is not yet injected. Activation
    // follows the listed order, with the camera first and the stage last.
    for (Engine::GameObject* root : {&cameraObject, &lines, &disposer, &stage}) rt.InjectHierarchy(*root, *_scene);
    for (Engine::GameObject* root : {&cameraObject, &lines, &disposer, &stage}) rt.Activate(*root);
    return StageRoot();
}

// --- driving ----------------------------------------------------------------------------------------

void StageHarness::RunScript(int maxFrames) {
    Engine::ScriptedPointer* script = Input().Script();
    // The script belongs to the input system, so the predicate must not install another one while
    // this runs. A timeout is recorded as a non-fatal failure.
    if (!_runtime->RunUntil([&] { return script->Done(); }, maxFrames))
        ADD_FAILURE() << "StageHarness: the pointer script did not finish in " << maxFrames << " frames";
}

void StageHarness::Tap(Engine::Vector2 worldPoint) {
    auto script = std::make_unique<Engine::ScriptedPointer>();
    script->Tap(WorldToScreen(worldPoint));
    Input().UseScript(std::move(script));
    RunScript(10);
}

void StageHarness::QuickTap(Engine::Vector2 worldPoint) {
    auto script = std::make_unique<Engine::ScriptedPointer>();
    // Press and release are queued back to back with no wait between them, for testing the
    // shortest possible touch.
    script->Press(WorldToScreen(worldPoint)).Release();
    Input().UseScript(std::move(script));
    RunScript(10);
}

// Returns the line object this stroke produced, or null when none appeared, for example because
// drawing was not allowed.
Engine::GameObject* StageHarness::DrawStroke(const std::vector<Engine::Vector2>& worldPoints, double secondsPerPoint) {
    if (worldPoints.empty()) return nullptr;
    // Counted before anything is drawn, so the first stroke's pictures are stroke1_before and
    // stroke1_after. An empty stroke has returned by now and uses up no number.
    const int n = ++_strokeCount;
    SaveFrame("stroke" + std::to_string(n) + "_before");
    std::vector<Engine::Vector2> screen;
    screen.reserve(worldPoints.size());
    for (Engine::Vector2 p : worldPoints) screen.push_back(WorldToScreen(p));
    // Remembered just to be compared by address afterwards: a line left from an earlier stroke
    // must not be reported as the result of this one.
    Engine::GameObject* before = DrawnLinePresenter() ? DrawnLinePresenter()->DrawingLine() : nullptr;

    auto script = std::make_unique<Engine::ScriptedPointer>();
    script->Stroke(screen, secondsPerPoint);
    Input().UseScript(std::move(script));
    // The drawing time in frames plus 30 spare ones: 4 points at 0.1 seconds give about 24 + 30 =
    // 54.
    RunScript(static_cast<int>(static_cast<double>(worldPoints.size()) * secondsPerPoint / FrameSeconds) + 30);

    SaveFrame("stroke" + std::to_string(n) + "_after");
    Engine::GameObject* after = DrawnLinePresenter() ? DrawnLinePresenter()->DrawingLine() : nullptr;
    return after != before ? after : nullptr;
}

void StageHarness::RunFrames(int frames) { _runtime->RunFrames(frames); }

void StageHarness::RunSeconds(double seconds) {
    const Engine::Time& time = _runtime->GetTime();
    // Measured on the unscaled clock, so a changed time scale does not alter the wait. The tiny
    // allowance absorbs rounding: 60 steps of 1/60 may add up to slightly less than 1, and without
    // it one more frame would run. Zero seconds runs no frame.
    const double target = time.UnscaledTimeSeconds() + seconds - 1e-9;
    while (time.UnscaledTimeSeconds() < target) _runtime->Step();
}

bool StageHarness::RunUntil(const std::function<bool()>& predicate, double maxSeconds) {
    // Rounded up so that the limit is not cut short: 0.02 seconds is 1.2 frames and allows 2.
    return _runtime->RunUntil(predicate, static_cast<int>(std::ceil(maxSeconds / FrameSeconds)));
}

VellumcrestGamePhase StageHarness::Phase() const {
    // Resolved from the scene container, so calling this or SetPhase before LoadStage dereferences
    // null.
    return _scene->Resolve<GPM::IGamePhasePresenter>()->Phase<VellumcrestGamePhase>();
}

void StageHarness::SetPhase(VellumcrestGamePhase phase) { _scene->Resolve<GPM::IGamePhaseController>()->SetPhase(phase); }

Engine::Vector2 StageHarness::WorldToScreen(Engine::Vector2 world) const {
    const Engine::Camera* camera = Camera();
    if (!camera) throw std::logic_error("StageHarness: no camera before LoadStage");
    // World points are taken on the plane z = 0, which the camera LoadStage places at z = -10
    // looks at.
    return camera->WorldToScreenPoint(Engine::Vector3(world, 0)).XY();
}

// This is the scaled game clock, unlike the one RunSeconds counts on, so the two drift apart when
// the time scale is not 1.
double StageHarness::Now() const { return _runtime->GetTime().TimeSeconds(); }

fs::path StageHarness::FramePath(std::string_view label) const {
    // The test's name comes first so that tests sharing one folder do not overwrite each other's
    // pictures.
    return _framesFolder / (CurrentTestName() + "_" + std::string(label) + ".png");
}

// An empty path means that no picture was written, either because saving is off or because the
// renderer failed.
fs::path StageHarness::SaveFrame(std::string_view label) {
    if (_framesFolder.empty() || !_renderer) return {};
    const fs::path path = FramePath(label);
    return _renderer->SaveScreenshot(path) ? path : fs::path();
}

// --- accessors --------------------------------------------------------------------------------------

Engine::Physics2D& StageHarness::Physics() { return *_runtime->GetSystem<Engine::Physics2D>(); }
// These systems are added in the constructor, so the accessors work before LoadStage too.
Engine::Input& StageHarness::Input() { return *_runtime->GetSystem<Engine::Input>(); }
Engine::Resources& StageHarness::Resources() { return *_runtime->GetSystem<Engine::Resources>(); }
Engine::ComponentRegistry& StageHarness::Registry() { return *_runtime->GetSystem<Engine::ComponentRegistry>(); }
Engine::Camera* StageHarness::Camera() const { return _camera.Get(); }

RecordingScreen& StageHarness::Screen() {
    // The cast gives null when the test bound a screen of its own; that is reported as an error,
    // since there are no recorded calls to read.
    auto screen = std::dynamic_pointer_cast<RecordingScreen>(_scene->Resolve<IVellumcrestScreen>());
    if (!screen) throw std::logic_error("StageHarness::Screen: the screen flow was replaced by the test");
    return *screen;
}

DrawLineDomain& StageHarness::DrawLine() { return *_scene->Resolve<DrawLineDomain>(); }
StageDomain& StageHarness::Stage() { return *_scene->Resolve<StageDomain>(); }
VCT::Presenter::StagePresenter* StageHarness::StagePresenter() const { return _stagePresenter.Get(); }
VCT::Presenter::DrawnLinePresenter* StageHarness::DrawnLinePresenter() const { return _drawnLinePresenter.Get(); }

Engine::GameObject* StageHarness::StageRoot() const {
    const auto* presenter = StagePresenter();
    return presenter ? presenter->StageRoot() : nullptr;
}

Engine::GameObject* StageHarness::FindInStage(std::string_view path) const {
    Engine::GameObject* root = StageRoot();
    Engine::Transform* found = root ? root->GetTransform().Find(path) : nullptr;
    // An object queued for destruction can still be found in the hierarchy, so it is filtered out
    // and reported as missing.
    return found && !found->GetGameObject().IsDestroyQueued() ? &found->GetGameObject() : nullptr;
}

Engine::Rigidbody2D* StageHarness::StageBody(std::string_view path) const {
    Engine::GameObject* object = FindInStage(path);
    return object ? object->GetComponent<Engine::Rigidbody2D>() : nullptr;
}

std::vector<Engine::GameObject*> StageHarness::Strokes() const {
    std::vector<Engine::GameObject*> out;
    // Looks through the objects of the whole runtime and goes by tag, so lines are found wherever
    // they are parented. Those already queued for destruction are left out.
    for (Engine::GameObject* o : _runtime->AllObjects())
        if (o->CompareTag("Line") && !o->IsDestroyQueued()) out.push_back(o);
    return out;
}

}  // namespace Testing
