// The skin list as the game scene holds it (Prefabs/UI/SkinListCanvas and the preview rig), over the
// real wardrobe, skin holders, icons and models.
// Budgets: opening the list (the phase becomes SkinList and the frame that builds its 62 buttons and
// spawns the preview model) at most 16 ms; a frame of dragging the normal list at most 4 ms.
// The "Drawn" variants also draw the frame with the software renderer; on a phone the GPU draws.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "contracts/frame/IGamePhasePresenter.h"
#include "contracts/frame/ISound.h"
#include "contracts/frame/VellumcrestGamePhase.h"
#include "contracts/gameplay/IVellumcrestScreen.h"
#include "contracts/progression/IBuyCharacter.h"
#include "contracts/progression/IRewardAdsSkin.h"
#include "contracts/services/IAdsController.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/prefs/MemoryPlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/Renderer.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistration.h"
#include "frame/RegisterComponents.h"
#include "gameplay/RegisterComponents.h"
#include "progression/RegisterComponents.h"
#include "progression/wardrobe/SkinHolder.h"
#include "progression/wardrobe/WardrobeDomain.h"

namespace {

using Core::Domain::SkinKind;
using VCT::Definition::VellumcrestGamePhase;

template <class T>
std::shared_ptr<T> Borrow(T& object) {
    return std::shared_ptr<T>(&object, [](T*) {});
}

class Phase final : public GPM::IGamePhasePresenter {
public:
    Engine::Rx::ReactiveProperty<int> phase{0};
    Engine::Rx::Observable<int> ObservablePhase() const override { return phase.AsObservable(); }
    int PhaseValue() const override { return phase.Value(); }
};

class Sound final : public Core::Service::ISound {
public:
    bool IsActive() const override { return false; }
    void PlayerClearSound() override {}
    void PlayMissSound() override {}
    void SetSoundActive(bool) override {}
    void PauseBGM() override {}
    void ResumeBGM() override {}
};

class Buy final : public Core::Domain::IBuyCharacter {
public:
    SkinKind TargetSkinKind() const override { return SkinKind::Angel; }
    bool CanPurchaseSpecialSkin() const override { return false; }
    void OpenConfirmWindow(SkinKind) override {}
    void BackToSkinList() override {}
    void GetBonusGift() override {}
    bool BuySkin() override { return false; }
};

class Offer final : public VCT::Presenter::IRewardAdsSkin {
public:
    bool ShouldShowRewardAdsSkinOffer() const override { return false; }
    void LotterySkin() override {}
    void SetSkinPresented(SkinKind) override {}
    SkinKind RewardSkin() const override { return SkinKind::Witch; }
    bool IsSpecialSkin() const override { return true; }
    void GoToResult() override {}
    void WatchReward(std::function<void()> onFinish) override { onFinish(); }
};

class Screen final : public VCT::Domain::IVellumcrestScreen {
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

class Ads final : public Core::Service::IAdsController {
public:
    void ShowInterstitial(std::function<void()>) override {}
    void ShowRewardedAds(std::function<void()>, std::function<void()>) override {}
    bool IsRewardedAdsReady() const override { return true; }
    void ShowRectangle() override {}
    void HideRectangle() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowMediationDebugger() override {}
};

Engine::RuntimeOptions Quiet() {
    Engine::RuntimeOptions options;
    options.echoLog = false;
    return options;
}

struct SkinListWorld {
    explicit SkinListWorld(bool drawn) {
        resources = &rt.AddSystem(std::make_unique<Engine::Resources>(Engine::Resources::DefaultAssetRoot(), rt.GetLog()));
        Engine::RegisterTemplateLoader(*resources);
        Engine::RegisterRenderLoaders(*resources);
        Engine::RegisterAnimationLoaders(*resources);
        Core::Domain::SkinHolder::RegisterLoader(*resources);
        auto& registry = rt.AddSystem(std::make_unique<Engine::ComponentRegistry>());
        Engine::RegisterPhysicsComponents(registry);
        Engine::RegisterRenderComponents(registry);
        Engine::RegisterAnimationComponents(registry);
        Engine::RegisterUiComponents(registry);
        Frame::RegisterComponents(registry);
        Gameplay::RegisterComponents(registry);
        Progression::RegisterComponents(registry);
        Engine::LocalizationOptions locale;
        locale.systemLocale = Engine::ParseSystemLocale("en_US");
        rt.AddSystem(std::make_unique<Engine::Localization>(*resources, rt.GetLog(), locale));
        input = &rt.AddSystem(std::make_unique<Engine::Input>(rt.GetTime()));
        rt.AddSystem(std::make_unique<Engine::EventSystem>(rt)).SetScreenSize({540, 960});
        rt.AddSystem(std::make_unique<Engine::Physics2D>(rt));
        rt.AddSystem(std::make_unique<Engine::Physics3D>(rt));
        rt.AddSystem(std::make_unique<Engine::AnimationSystem>(rt.GetTime()));
        auto& renderer = rt.AddSystem(std::make_unique<Engine::Renderer>(rt));
        if (drawn)
            renderer.AttachBackend(Engine::RenderBackend::CreateOffscreen(Engine::Camera::DefaultScreenWidth,
                                                                          Engine::Camera::DefaultScreenHeight, rt.GetLog()));
        Engine::GameObject& camera = rt.CreateGameObject("Main Camera");
        camera.SetTag(std::string(Engine::Camera::MainCameraTag));
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.AddComponent<Engine::Camera>();

        wardrobe = std::make_shared<Core::Domain::WardrobeDomain>(
            resources->Load<Core::Domain::SkinHolder>("SkinHolders/Normal"),
            resources->Load<Core::Domain::SkinHolder>("SkinHolders/Special"), Borrow(prefs), Borrow(random),
            Borrow(rt.GetLog()));
        // Half the normal skins owned: icons and silhouettes both.
        for (std::size_t i = 0; i < wardrobe->NormalSkins().size(); i += 2) wardrobe->GetSkin(wardrobe->NormalSkins()[i]);
        container.Bind<Core::Domain::IWardrobe>().FromInstance(wardrobe);
        container.Bind<Core::Domain::IBuyCharacter>().FromInstance(Borrow(buy));
        container.Bind<VCT::Presenter::IRewardAdsSkin>().FromInstance(Borrow(offer));
        container.Bind<GPM::IGamePhasePresenter>().FromInstance(Borrow(phase));
        container.Bind<Core::Service::ISound>().FromInstance(Borrow(sound));
        container.Bind<VCT::Domain::IVellumcrestScreen>().FromInstance(Borrow(screen));
        container.Bind<Core::Service::IAdsController>().FromInstance(Borrow(ads));
    }

    // What a game scene holds: the window under its canvas and the preview rig, at the title.
    void Build() {
        Engine::InstantiateOptions options;
        options.container = &container;
        canvas = Engine::Instantiate(rt, "Prefabs/UI/SkinListCanvas", options);
        rig = Engine::Instantiate(rt, "Prefabs/Preview/CharacterPreviewRig", options);
        rt.Step();
    }
    void TearDown() {
        phase.phase.SetValue(static_cast<int>(VellumcrestGamePhase::WaitStart));
        if (canvas) rt.Destroy(*canvas);
        if (rig) rt.Destroy(*rig);
        canvas = rig = nullptr;
        rt.Step();
    }
    void Open() {
        phase.phase.SetValue(static_cast<int>(VellumcrestGamePhase::SkinList));
        rt.Step();
    }

    Engine::Runtime rt{Quiet()};
    Engine::Resources* resources = nullptr;
    Engine::Input* input = nullptr;
    Engine::MemoryPlayerPrefs prefs;
    Engine::Random random{3};
    std::shared_ptr<Core::Domain::WardrobeDomain> wardrobe;
    Buy buy;
    Offer offer;
    Phase phase;
    Sound sound;
    Screen screen;
    Ads ads;
    Engine::DI::Container container;
    Engine::GameObject* canvas = nullptr;
    Engine::GameObject* rig = nullptr;
};

void OpenSkinList(benchmark::State& state, bool drawn) {
    SkinListWorld world(drawn);
    world.Build();  // the first build reads the icons and models; later scenes find them loaded
    world.Open();
    world.TearDown();
    int buttons = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.Build();
        state.ResumeTiming();
        world.Open();
        state.PauseTiming();
        buttons = 0;
        for (const char* page : {"SkinList/Window/Pages/NormalPage/Content", "SkinList/Window/Pages/SpecialPage/Content"})
            if (Engine::Transform* content = world.canvas->GetTransform().Find(page))
                for (int b = 0; b < content->ChildCount(); ++b) buttons += content->GetChild(b)->ChildCount();
        world.TearDown();
        state.ResumeTiming();
    }
    state.counters["buttons"] = buttons;  // 62: the list was built
}

void BM_OpenSkinList(benchmark::State& state) { OpenSkinList(state, false); }
void BM_OpenSkinListDrawn(benchmark::State& state) { OpenSkinList(state, true); }
BENCHMARK(BM_OpenSkinList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSkinListDrawn)->Unit(benchmark::kMillisecond);

// One frame of a finger dragging the normal list sideways, back and forth across its pages.
void ScrollFrame(benchmark::State& state, bool drawn) {
    SkinListWorld world(drawn);
    world.Build();
    world.Open();
    world.rt.RunFrames(40);  // the fade-in is over
    Engine::GameObject* page = world.canvas->GetTransform().Find("SkinList/Window/Pages/NormalPage") ?
        &world.canvas->GetTransform().Find("SkinList/Window/Pages/NormalPage")->GetGameObject() : nullptr;
    if (!page) {
        state.SkipWithError("no normal page");
        return;
    }
    const Engine::Rect r = page->GetComponent<Engine::RectTransform>()->WorldRect();
    Engine::Vector2 at{r.x + r.width * 0.8f, r.y + r.height * 0.5f};
    world.input->PointerDown(at);
    world.rt.Step();
    auto* content = world.canvas->GetTransform().Find("SkinList/Window/Pages/NormalPage/Content")->GetGameObject().GetComponent<Engine::RectTransform>();
    float step = -6, lowest = 0, highest = 0;
    int frames = 0;
    for (auto _ : state) {
        if (++frames % 60 == 0) step = -step;  // a second one way, a second back
        at.x += step;
        world.input->PointerMove(at);
        world.rt.Step();
        lowest = std::min(lowest, content->AnchoredPosition().x);
        highest = std::max(highest, content->AnchoredPosition().x);
    }
    world.input->PointerUp(at);
    state.counters["scrolled"] = highest - lowest;  // UI units the content travelled: the drag scrolls
}

void BM_SkinListScrollFrame(benchmark::State& state) { ScrollFrame(state, false); }
void BM_SkinListScrollFrameDrawn(benchmark::State& state) { ScrollFrame(state, true); }
BENCHMARK(BM_SkinListScrollFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkinListScrollFrameDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
