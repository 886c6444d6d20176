/*
 * Registers builders for two scenes and starts the first: "Root" gets a container with the
 * application-wide services, "GameScene" a child container, a camera and the stage's presenters.
 * StartPlayScenes loads "Root" at once or when the ad network reports itself up, and LoadRoot then
 * resolves the scene controller, which brings in the game scene. From there PlayScreen drives the
 * loop through the phase, the stage progress and the scene controller, while
 * CyclingStageIndexProvider turns the progress into a stage number. Some root bindings only borrow
 * objects from the Game, so the Game must outlive the containers.
 */
#include "app/PlayScenes.h"

#include <memory>
#include <string>

#include "app/Game.h"
#include "app/ServiceBindings.h"
#include "contracts/Contracts.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateRef.h"
#include "engine/ads/AdNetwork.h"
#include "engine/di/Container.h"
#include "engine/haptic/VibrationPlugin.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/rx/Disposable.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "frame/audio/AudioPlayer.h"
#include "frame/audio/SoundDomain.h"
#include "frame/haptic/HapticAndroid.h"
#include "frame/phase/GamePhaseDomain.h"
#include "frame/prefs/StageProgressDomain.h"
#include "frame/prefs/UniquePlayerPrefs.h"
#include "frame/scene/GameScenarioDomain.h"
#include "frame/scene/GameSceneHolder.h"
#include "frame/scene/SceneManageDomain.h"
#include "services/ads/AdsSettings.h"
#include "gameplay/drawline/DrawnLinePresenter.h"
#include "gameplay/input/VellumcrestInputDomain.h"
#include "gameplay/stage/SceneDisposer.h"
#include "gameplay/stage/StageDomainBindings.h"
#include "gameplay/stage/StagePresenter.h"

namespace App {

namespace {

using VCT::Definition::VellumcrestGamePhase;

// Wraps an object that someone else owns. Aliasing an empty shared_ptr gives a pointer without a
// control block, so dropping the last copy deletes nothing; a weak_ptr made from such a pointer
// can never be locked.
template <class T>
std::shared_ptr<T> NonOwning(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

// The stages that exist are played in order, round and round.
class CyclingStageIndexProvider final : public VCT::Domain::ILoadStageIndexProvider {
public:
    // Probes stage1, stage2 and so on once, at construction, and stops at the first missing number
    // or at 1000. With stage1, stage2 and stage4 present the count is 2 and stage4 is never
    // played.
    CyclingStageIndexProvider(std::shared_ptr<SDM::IObservableStageProgress> progress, Engine::Resources& resources)
        : _progress(std::move(progress)) {
        while (_count < 1000 && resources.Exists("Stages/stage" + std::to_string(_count + 1))) ++_count;
    }
    bool Completed() const override { return true; }
    // Maps a progress that counts from 1 onto 1.._count: with 5 stages, progress 5 gives (5 - 1) %
    // 5 + 1 = 5 and progress 6 gives 1. The answer 1 for no stages also keeps the modulo from
    // dividing by zero.
    int GetLoadStageIndex() override { return _count > 0 ? (_progress->GetProgress() - 1) % _count + 1 : 1; }
    void ResetRandomStageIndex() override {}

private:
    std::shared_ptr<SDM::IObservableStageProgress> _progress;
    int _count = 0;
};

class NoChallengeStage final : public VCT::Domain::IChallengeStage {
public:
    bool IsChallengeStage() const override { return false; }
    bool Playable() const override { return true; }
    void Retry() override {}
    void GiveUp() override {}
};

// A clear advances the progress and, two seconds later, asks for an interstitial whose end loads the
// next stage; a retry reloads this one.
class PlayScreen final : public VCT::Domain::IVellumcrestScreen {
public:
    using Deps = Engine::DI::Deps<GPM::IGamePhaseController, GPM::IGamePhasePresenter, GSM::ISceneController,
                                  SDM::IStageProgressController, Engine::Runtime, Core::Service::IAdsController>;
    // The parameters follow the order of the types in Deps; a change to one list needs the same
    // change in the other.
    PlayScreen(std::shared_ptr<GPM::IGamePhaseController> controller, std::shared_ptr<GPM::IGamePhasePresenter> presenter,
               std::shared_ptr<GSM::ISceneController> scenes, std::shared_ptr<SDM::IStageProgressController> progress,
               std::shared_ptr<Engine::Runtime> runtime, std::shared_ptr<Core::Service::IAdsController> ads)
        : _controller(std::move(controller)), _presenter(std::move(presenter)), _scenes(std::move(scenes)),
          _progress(std::move(progress)), _runtime(std::move(runtime)), _ads(std::move(ads)) {}

    // The phase is set before the reload so that a second call finds Retry and returns instead of
    // reloading twice. NextStage sets the same phase, so a retry is also refused while its ad is
    // up.
    void Retry() override {
        if (_presenter->Phase<VellumcrestGamePhase>() == VellumcrestGamePhase::Retry) return;
        _controller->SetPhase(VellumcrestGamePhase::Retry);
        _scenes->ReloadScene();
    }
    void NextStage() override {
        _controller->SetPhase(VellumcrestGamePhase::Retry);
        // The root's scene controller outlives this scene, which the ad's end replaces.
        _ads->ShowInterstitial([scenes = _scenes] { scenes->NextScene(); });
    }
    // Counts a clear once: only Playing gets past the check, and the phase has moved on to
    // GameClear before the timer is set.
    void GameClear() override {
        if (_presenter->Phase<VellumcrestGamePhase>() != VellumcrestGamePhase::Playing) return;
        // Raised before the next scene is asked for, so a stage index computed there follows from
        // the new value.
        _progress->IncrementStageProgress();
        _scenes->GameClear();
        _controller->SetPhase(VellumcrestGamePhase::GameClear);
        // If the screen is gone when the time is up, for instance after a retry, lock() gives null
        // and nothing is called. A strong capture would keep the old screen alive and move on from
        // the reloaded stage.
        _runtime->Scheduler().After(2.0, Engine::TimeKind::Scaled, [weak = _weakSelf] {
            if (auto self = weak.lock()) self->NextStage();
        });
    }
    // Neither registered scene is a title, so this moves on to the next stage, ad included.
    void GoToTitle() override { NextStage(); }
    void ShowCoinRewardAds() override {}
    void ShowSpecialCoinRewardAds() override {}
    void ShowGetRandomNormalSkinRewardAds() override {}
    void ShowSkinList() override {}
    // Has to follow construction, since a weak pointer needs a shared_ptr that already owns the
    // screen. Until it is set, GameClear's timer finds nothing to lock and the next stage is not
    // loaded.
    void SetSelf(std::weak_ptr<PlayScreen> self) { _weakSelf = std::move(self); }

private:
    std::shared_ptr<GPM::IGamePhaseController> _controller;
    std::shared_ptr<GPM::IGamePhasePresenter> _presenter;
    std::shared_ptr<GSM::ISceneController> _scenes;
    std::shared_ptr<SDM::IStageProgressController> _progress;
    std::shared_ptr<Engine::Runtime> _runtime;
    std::shared_ptr<Core::Service::IAdsController> _ads;
    std::weak_ptr<PlayScreen> _weakSelf;
};

struct RootServices {
    std::shared_ptr<Engine::DI::Container> container;
};

// The factory lambdas run later, on first use or at Start, and hold references to the game or its
// runtime, not copies.
void BindRoot(Game& game, Engine::DI::Container& c) {
    Engine::Runtime& rt = game.Runtime();
    c.Bind<Engine::Runtime>().FromInstance(NonOwning(rt));
    c.Bind<Engine::Log>().FromInstance(NonOwning(rt.GetLog()));
    c.Bind<Engine::Tasks::Scheduler>().FromInstance(NonOwning(rt.Scheduler()));
    c.Bind<Engine::PlayerPrefs>().FromInstance(NonOwning(*rt.GetPlayerPrefs()));
    c.Bind<Engine::Resources>().FromInstance(NonOwning(game.Resources()));
    c.Bind<SDM::IPlayerPrefs>().FromMethod([&rt](Engine::DI::Container&) {
        return std::make_shared<SDM::UniquePlayerPrefs>(NonOwning(*rt.GetPlayerPrefs()), "Vellumcrest");
    }).AsSingle();
    // Both interfaces are bound in one statement to a single object, so the progress PlayScreen
    // increments is the one CyclingStageIndexProvider reads.
    c.Bind<SDM::IObservableStageProgress, SDM::IStageProgressController>().To<SDM::StageProgressDomain>().AsSingle();
    c.Bind<Engine::VibrationPlugin>().FromMethod([&rt](Engine::DI::Container&) {
        return std::make_shared<Engine::VibrationPlugin>(rt.GetLog(), false);
    }).AsSingle();
    c.Bind<Service::IHaptic>().To<Core::HapticAndroid>().AsSingle();
    c.Bind<UniAudioPlayer::IAudioPlayer>().To<UniAudioPlayer::AudioPlayer>().AsSingle();
    c.Bind<Core::Service::ISound>().To<Core::Service::SoundDomain>().AsSingle().NonLazy();
    c.Bind<VCT::Domain::IChallengeStage>().FromInstance(std::make_shared<NoChallengeStage>());
    c.Bind<VCT::Domain::ILoadStageIndexProvider>().FromMethod([&game](Engine::DI::Container& self) {
        return std::make_shared<CyclingStageIndexProvider>(self.Resolve<SDM::IObservableStageProgress>(), game.Resources());
    }).AsSingle();
    // The name must match the one StartPlayScenes registers.
    c.Bind<GSM::GameSceneHolder>().FromInstance(std::make_shared<GSM::GameSceneHolder>(std::vector<std::string>{"GameScene"}));
    c.Bind<GSM::IGameScenario>().To<GSM::GameScenarioDomain>().AsSingle();
    // Must stay lazy: building the controller loads the first game scene, whose container takes
    // "Root" as its parent, so LoadRoot resolves it only after "Root" has loaded.
    c.Bind<GSM::ISceneController>().FromMethod([&rt](Engine::DI::Container& self) {
        return std::make_shared<GSM::SceneManageDomain>(self.Resolve<GSM::IGameScenario>(), rt);
    }).AsSingle();
    BindServices(game, c);
}

// These bindings go into a container made anew for each build of the scene, so the input and the
// screen start afresh with every stage, while the progress lives on in the root.
void BindGameScene(Game& game, Engine::DI::Container& c) {
    using namespace VCT::Domain;
    c.Bind<VellumcrestInputDomain>().FromMethod(&VellumcrestInputDomain::Create).AsCached().NonLazy();
    Gameplay::BindStageDomains(c);
    // The self pointer is set before anyone receives the screen, so GameClear can rely on it from
    // the first call.
    c.Bind<IVellumcrestScreen>().FromMethod([](Engine::DI::Container& self) {
        auto screen = self.Instantiate<PlayScreen>();
        screen->SetSelf(screen);
        return screen;
    }).AsCached();
    if (auto model = game.Resources().Load<Engine::Template>("CharacterSkins/MorvikChan_Default"))
        c.Bind<Engine::Template>().WithId("CharacterPrefab").FromInstance(model);
}

bool BuildGameScene(Game& game, Engine::Scene& scene) {
    Engine::Runtime& rt = game.Runtime();
    Engine::Scene* root = rt.Scenes().GetSceneByName("Root");
    // A type not bound in the scene is looked up in "Root". Without that scene the container has
    // no parent and can resolve only its own bindings.
    auto container = std::make_shared<Engine::DI::Container>(root ? root->Container() : nullptr);
    BindGameScene(game, *container);
    scene.SetContainer(container);
    container->Start();

    // Creation is deferred so that components can be added and set up before the object wakes;
    // Activate below ends that state.
    Engine::GameObject& cameraObject = rt.CreateGameObjectDeferred("Main Camera", &scene);
    cameraObject.SetTag(std::string(Engine::Camera::MainCameraTag));
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetBackgroundColor(Engine::Color{0.80f, 0.91f, 0.98f, 1});

    Engine::GameObject& lines = rt.CreateGameObjectDeferred("DrawnLines", &scene);
    auto& drawnLine = lines.AddComponent<VCT::Presenter::DrawnLinePresenter>();
    // If the template does not load, the presenter is left without a line base and the scene is
    // still built.
    if (auto stroke = game.Resources().Load<Engine::Template>("Prefabs/DrawnLine"))
        drawnLine.SetDrawnLineBase(Engine::TemplateRef("Prefabs/DrawnLine", stroke));

    Engine::GameObject& disposer = rt.CreateGameObjectDeferred("SceneDisposer", &scene);
    disposer.AddComponent<VCT::Presenter::SceneDisposer>();
    Engine::GameObject& stage = rt.CreateGameObjectDeferred("Stage", &scene);
    stage.AddComponent<VCT::Presenter::StagePresenter>();

    // Two passes, because activating one object may run code that relies on another: all four are
    // injected before the first wakes. The list's order is also the activation order, with the
    // stage last.
    for (Engine::GameObject* o : {&cameraObject, &lines, &disposer, &stage}) rt.InjectHierarchy(*o, *container);
    for (Engine::GameObject* o : {&cameraObject, &lines, &disposer, &stage}) rt.Activate(*o);
    return true;
}

}  // namespace

static void LoadRoot(Game& game) {
    Engine::Scene* root = game.Runtime().Scenes().LoadScene("Root", Engine::LoadSceneMode::Single);
    if (!root) return;
    // Building the scene controller loads the first game scene over "Root" and makes it active.
    root->Container()->Resolve<GSM::ISceneController>();
}

void StartPlayScenes(Game& game) {
    Engine::Runtime& rt = game.Runtime();
    // The builder runs when "Root" is loaded, not here. The service components come last in it
    // because they are injected from the container the scene holds.
    rt.Scenes().RegisterScene("Root", [&game](Engine::Scene& scene) {
        auto container = std::make_shared<Engine::DI::Container>();
        BindRoot(game, *container);
        scene.SetContainer(container);
        container->Start();
        PlaceServiceComponents(game, scene);
        return true;
    });
    rt.Scenes().RegisterScene("GameScene", [&game](Engine::Scene& scene) { return BuildGameScene(game, scene); });
    // As the launch sequence will: the ad network is up before "Root" is loaded (without an SDK key
    // it never is, and the game goes on without ads).
    const Core::Service::AdsSettings ads(*game.AppSettings());
    if (ads.SdkKey().empty()) {
        LoadRoot(game);
        return;
    }
    // Subscribing before Initialize means that even an initialisation that finishes inside that
    // call loads "Root". First() lets one event through, so a repeated one cannot load it again.
    game.AdNetwork().OnSdkInitialized().First().Subscribe([&game](Engine::Rx::Unit) { LoadRoot(game); }).AddTo(Engine::LifetimeToken{});
    game.AdNetwork().Initialize(ads.SdkKey());
}

}  // namespace App
