// A stage in play, headless and without rendering, in a game scene put together as the game's
// installer does it (the real stage, drawing, judge and retry domains; a silent screen flow).
//
//   BM_BusyStageFrame: one frame of the busiest stage (bench/assets/Stages/stage9900: a fountain
//     spraying, a popcorn machine popping, a rain cloud, a walking enemy, crates, the character and
//     three strokes), measured in the second after the first stroke, while all of it moves; and the
//     busiest enemy stage (stage 19: a thug, a miner and a mole, animated and walking into the two
//     stakes). Budget: 1 ms.
//     Also the busiest mechanism stage (stage31: the fountain, a portal, an open box), same budget.
//   BM_StageLoadToFirstFrame: a stage template read from its file (nothing cached), instantiated
//     through the scene's container with its character, frozen, and its first frame run. Budget: 5 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "contracts/frame/IGamePhaseController.h"
#include "contracts/frame/IGamePhasePresenter.h"
#include "contracts/frame/VellumcrestGamePhase.h"
#include "contracts/gameplay/IClearJudge.h"
#include "contracts/gameplay/ILoadStageIndexProvider.h"
#include "contracts/gameplay/IPlayer.h"
#include "contracts/gameplay/IRigidbodyHolder.h"
#include "contracts/gameplay/IStage.h"
#include "contracts/gameplay/IVellumcrestScreen.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Runtime.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateRef.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/RenderRegistration.h"
#include "engine/rx/Disposable.h"
#include "frame/phase/GamePhaseDomain.h"
#include "gameplay/RegisterComponents.h"
#include "gameplay/drawline/DrawLineDomain.h"
#include "gameplay/drawline/DrawnLinePresenter.h"
#include "gameplay/judge/ClearJudgeDomain.h"
#include "gameplay/judge/PlayerDomain.h"
#include "gameplay/judge/SceneAutoLoadDomain.h"
#include "gameplay/stage/HoldRigidbodyDomain.h"
#include "gameplay/stage/SceneDisposer.h"
#include "gameplay/stage/StageDomainBindings.h"
#include "gameplay/stage/StageDomain.h"
#include "gameplay/stage/StagePresenter.h"

namespace {

namespace fs = std::filesystem;
using VCT::Definition::VellumcrestGamePhase;

constexpr int BusyStage = 9900;
constexpr int BusiestBuiltInStage = 6;  // the fountain
constexpr int BusiestEnemyStage = 19;  // three animated enemies
constexpr int BusiestMechanismStage = 31;  // the fountain, with a ball through a portal into an open box

// The screen flow without screens: the judge's and the retry's calls land here.
class SilentScreen final : public VCT::Domain::IVellumcrestScreen {
public:
    void Retry() override {}
    void NextStage() override {}
    void GameClear() override {}
    void GoToTitle() override {}
    void ShowCoinRewardAds() override {}
    void ShowSpecialCoinRewardAds() override {}
    void ShowGetRandomNormalSkinRewardAds() override {}
    void ShowSkinList() override {}
};

class FixedStage final : public VCT::Domain::ILoadStageIndexProvider {
public:
    explicit FixedStage(int index) : _index(index) {}
    bool Completed() const override { return true; }
    int GetLoadStageIndex() override { return _index; }
    void ResetRandomStageIndex() override {}

private:
    int _index;
};

// The game's assets with the bench's stages laid over them: links in a temporary folder.
class AssetOverlay {
public:
    AssetOverlay() {
        std::random_device random;
        _root = fs::temp_directory_path() / ("vc-bench-stage-" + std::to_string(random()));
        const fs::path assets = Engine::Resources::DefaultAssetRoot();
        const fs::path benchStages = fs::path(VC_SOURCE_DIR) / "bench/assets/Stages";
        fs::create_directories(_root / "Stages");
        for (const auto& entry : fs::directory_iterator(assets))
            if (entry.path().filename() != "Stages") fs::create_symlink(fs::absolute(entry.path()), _root / entry.path().filename());
        for (const fs::path& folder : {assets / "Stages", benchStages})
            for (const auto& entry : fs::directory_iterator(folder))
                fs::create_symlink(fs::absolute(entry.path()), _root / "Stages" / entry.path().filename());
    }
    ~AssetOverlay() {
        std::error_code ignored;
        fs::remove_all(_root, ignored);
    }
    AssetOverlay(const AssetOverlay&) = delete;
    AssetOverlay& operator=(const AssetOverlay&) = delete;
    const fs::path& Root() const { return _root; }

private:
    fs::path _root;
};

// A runtime with the systems a stage uses (no renderer, no input: strokes go to the drawing domain
// directly) and a game scene's container; the stage itself comes with LoadStage.
class GameScene {
public:
    GameScene(const fs::path& assetRoot, int stageIndex) {
        Engine::RuntimeOptions options;
        options.echoLog = false;
        _runtime = std::make_unique<Engine::Runtime>(std::move(options));
        Engine::Runtime& rt = *_runtime;
        auto& resources = rt.AddSystem(std::make_unique<Engine::Resources>(assetRoot, rt.GetLog()));
        Engine::RegisterTemplateLoader(resources);
        Engine::RegisterRenderLoaders(resources);
        Engine::RegisterAnimationLoaders(resources);
        auto& registry = rt.AddSystem(std::make_unique<Engine::ComponentRegistry>());
        Engine::RegisterPhysicsComponents(registry);
        Engine::RegisterRenderComponents(registry);
        Engine::RegisterAnimationComponents(registry);
        Gameplay::RegisterComponents(registry);
        rt.AddSystem(std::make_unique<Engine::Physics2D>(rt));
        rt.AddSystem(std::make_unique<Engine::Physics3D>(rt));
        rt.AddSystem(std::make_unique<Engine::AnimationSystem>(rt.GetTime()));

        using namespace VCT::Domain;
        _container = std::make_shared<Engine::DI::Container>();
        auto& c = *_container;
        c.Bind<Engine::Runtime>().FromInstance(std::shared_ptr<Engine::Runtime>(std::shared_ptr<void>(), &rt));
        c.Bind<ILoadStageIndexProvider>().FromInstance(std::make_shared<FixedStage>(stageIndex));
        c.Bind<IVellumcrestScreen>().FromInstance(std::make_shared<SilentScreen>());
        c.Bind<Engine::Template>().WithId("CharacterPrefab").FromInstance(
            resources.Load<Engine::Template>("CharacterSkins/MorvikChan_Default"));
        Gameplay::BindStageDomains(c);

        _scene = &rt.Scenes().CreateScene("Game");
        rt.Scenes().SetActiveScene(_scene);
        _scene->SetContainer(_container);
        c.Start();

        Engine::GameObject& lines = rt.CreateGameObjectDeferred("DrawnLines", _scene);
        auto& drawnLine = lines.AddComponent<VCT::Presenter::DrawnLinePresenter>();
        drawnLine.SetDrawnLineBase(Engine::TemplateRef("Prefabs/DrawnLine", resources.Load<Engine::Template>("Prefabs/DrawnLine")));
        Engine::GameObject& disposer = rt.CreateGameObjectDeferred("SceneDisposer", _scene);
        disposer.AddComponent<VCT::Presenter::SceneDisposer>();
        for (Engine::GameObject* root : {&lines, &disposer}) {
            rt.InjectHierarchy(*root, c);
            rt.Activate(*root);
        }
    }
    ~GameScene() {
        _runtime.reset();  // the scene's objects before the container they were injected from
        _container.reset();
    }
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // The stage presenter loads, instantiates and freezes the stage when it is activated.
    Engine::GameObject* LoadStage() {
        Engine::GameObject& stage = _runtime->CreateGameObjectDeferred("Stage", _scene);
        auto& presenter = stage.AddComponent<VCT::Presenter::StagePresenter>();
        _runtime->InjectHierarchy(stage, *_container);
        _runtime->Activate(stage);
        return presenter.StageRoot();
    }

    void Play() { _container->Resolve<GPM::IGamePhaseController>()->SetPhase(VellumcrestGamePhase::Playing); }

    // A stroke as a finger draws it: one point per frame along the given corners, 0.05 apart.
    void DrawStroke(const std::vector<Engine::Vector2>& corners) {
        auto drawLine = _container->Resolve<VCT::Domain::DrawLineDomain>();
        drawLine->StartDrawing(Engine::Vector3(corners.front(), 0));
        for (std::size_t i = 1; i < corners.size(); ++i) {
            const Engine::Vector2 from = corners[i - 1], to = corners[i];
            const int steps = std::max(1, static_cast<int>(Engine::Vector2::Distance(from, to) / 0.05f));
            for (int k = 1; k <= steps; ++k) {
                _runtime->Step();
                drawLine->Drawing(Engine::Vector3(Engine::Vector2::Lerp(from, to, static_cast<float>(k) / static_cast<float>(steps)), 0));
            }
        }
        drawLine->FinishDrawing();
    }

    Engine::Runtime& Runtime() { return *_runtime; }
    bool SimulationStarted() { return _container->Resolve<VCT::Domain::IStage>()->SimulationStarted(); }

private:
    std::unique_ptr<Engine::Runtime> _runtime;
    std::shared_ptr<Engine::DI::Container> _container;
    Engine::Scene* _scene = nullptr;
};

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

struct PlayedStage {
    int stage;
    std::vector<std::vector<Engine::Vector2>> strokes;
};

const PlayedStage& Played(int stage) {
    static const std::vector<PlayedStage> stages = {
        {BusyStage, {{{-0.9f, 1.2f}, {0.4f, 1.2f}}, {{-2.2f, 2.2f}, {-1.2f, 1.6f}}, {{0.9f, -1.6f}, {1.2f, -1.0f}, {1.5f, -1.6f}}}},
        // The fountain stage with its answer, as in its play test.
        {BusiestBuiltInStage, {{{0.35f, -2.45f}, {0.35f, -1.15f}, {1.45f, -1.15f}, {1.45f, -2.45f}}}},
        // Its two stakes, as in its play test.
        {BusiestEnemyStage, {{{-0.9f, -4.35f}, {-0.9f, -1.2f}}, {{0.9f, -4.35f}, {0.9f, -1.2f}}}},
        // It grew from the fountain stage and keeps its answer.
        {BusiestMechanismStage, {{{0.35f, -2.45f}, {0.35f, -1.15f}, {1.45f, -1.15f}, {1.45f, -2.45f}}}},
    };
    for (const PlayedStage& p : stages)
        if (p.stage == stage) return p;
    return stages.front();
}

// The frames between 0.4 s and 1.4 s after the last stroke: the fountain sprays (its 100 drops go
// out over 1.6 s), corns pop, the walker walks.
void BM_BusyStageFrame(benchmark::State& state) {
    AssetOverlay assets;
    const PlayedStage& played = Played(static_cast<int>(state.range(0)));
    constexpr int FirstFrame = 24, LastFrame = 84;
    std::unique_ptr<GameScene> scene;
    int frame = LastFrame;
    std::size_t objects = 0;
    for (auto _ : state) {
        if (frame == LastFrame) {
            scene.reset();
            scene = std::make_unique<GameScene>(assets.Root(), played.stage);
            if (!scene->LoadStage()) {
                state.SkipWithError("the stage did not load");
                break;
            }
            scene->Runtime().Step();
            scene->Play();
            for (const auto& stroke : played.strokes) scene->DrawStroke(stroke);
            if (!scene->SimulationStarted()) {
                state.SkipWithError("the strokes did not start the simulation");
                break;
            }
            for (frame = 0; frame < FirstFrame; ++frame) scene->Runtime().Step();
        }
        const auto start = std::chrono::steady_clock::now();
        scene->Runtime().Step();
        state.SetIterationTime(Seconds(start));
        ++frame;
        objects = scene->Runtime().AllObjects().size();
    }
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_BusyStageFrame)->Arg(BusyStage)->Arg(BusiestBuiltInStage)->Arg(BusiestEnemyStage)->Arg(BusiestMechanismStage)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_StageLoadToFirstFrame(benchmark::State& state) {
    AssetOverlay assets;
    const int stage = static_cast<int>(state.range(0));
    for (auto _ : state) {
        GameScene scene(assets.Root(), stage);  // fresh resources: the stage is read from its file
        const auto start = std::chrono::steady_clock::now();
        Engine::GameObject* root = scene.LoadStage();
        scene.Runtime().Step();
        state.SetIterationTime(Seconds(start));
        if (!root) {
            state.SkipWithError("the stage did not load");
            break;
        }
    }
}
BENCHMARK(BM_StageLoadToFirstFrame)->Arg(BusyStage)->Arg(BusiestBuiltInStage)->Arg(BusiestEnemyStage)->Arg(BusiestMechanismStage)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
