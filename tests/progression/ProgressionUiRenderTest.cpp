// The progression widgets drawn as a game canvas holds them: the coin counter, the title's challenge
// button with its notice, the challenge alert and the spent-tries panel, built from their templates
// through a container and rendered offscreen.
#include <gtest/gtest.h>

#include <memory>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "contracts/frame/IRetryCounter.h"
#include "engine/core/GameObject.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/platform/Presentation.h"
#include "engine/prefs/MemoryPlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/phase/GamePhaseDomain.h"
#include "frame/state/GameSettings.h"
#include "frame/state/GlobalValueDomain.h"
#include "progression/challenge/ChallengeStageDataDomain.h"
#include "progression/challenge/ChallengeStageDomain.h"
#include "progression/wallet/WalletDomain.h"
#include "tests/progression/ProgressionTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

using ProgressionTesting::Borrow;

class SpentTries final : public Core::Domain::IRetryCounter {
public:
    int RetryCount() const override { return 3; }
    void ResetCount() override {}
    void Increment() override {}
};

class NoAds final : public Core::Service::IAdsController {
public:
    void ShowInterstitial(std::function<void()>) override {}
    void ShowRewardedAds(std::function<void()>, std::function<void()>) override {}
    bool IsRewardedAdsReady() const override { return false; }
    void ShowRectangle() override {}
    void HideRectangle() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowMediationDebugger() override {}
};

class NoScenes final : public GSM::ISceneController {
public:
    void ReloadScene() override {}
    void NextScene() override {}
    void GameClear() override {}
    void ChallengeStageMenu() override {}
    void VipStageMenu() override {}
};

TEST(ProgressionUiRender, TheWidgetsDrawWhereTheTemplatesPutThem) {
    TestSupport::TempDir data("vc-progression-ui");
    App::CommandLine cl;
    cl.headless = true;
    cl.dataDir = data.Path().string();
    cl.screenshot = (data / "ui.png").string();  // draws the frames offscreen
    App::Game game(cl);
    Engine::Runtime& rt = game.Runtime();
    rt.GetLog().SetCapture(true);
    Core::GameSettings::LoadChallengeStage = true;
    Core::GameSettings::StageIndex = 4;

    Engine::MemoryPlayerPrefs prefs;
    ProgressionTesting::RecordingAnalytics analytics;
    ProgressionTesting::FixedStageProgress progress{31};
    GPM::GamePhaseDomain phase;
    SpentTries tries;
    NoAds ads;
    NoScenes scenes;
    auto wallet = std::make_shared<Core::Domain::WalletDomain>(Borrow(prefs), Borrow(rt.GetLog()));
    wallet->AddCoin(1234);
    auto records = std::make_shared<VCT::Domain::ChallengeStageDataDomain>(Borrow(analytics), Borrow(prefs),
                                                                           Borrow(rt.GetLog()));
    Engine::DI::Container container;
    container.Bind<GPM::IGamePhasePresenter>().FromInstance(Borrow(phase));
    container.Bind<Core::Domain::IWallet>().FromInstance(wallet);
    container.Bind<VCT::Domain::ChallengeStageDataDomain>().FromInstance(records);
    container.Bind<SDM::IObservableStageProgress>().FromInstance(Borrow(progress));
    container.Bind<GSM::ISceneController>().FromInstance(Borrow(scenes));
    container.Bind<Core::Service::IAdsController>().FromInstance(Borrow(ads));
    container.Bind<VCT::Domain::IChallengeStage>().FromInstance(std::make_shared<VCT::Domain::ChallengeStageDomain>(
        Borrow(tries), Borrow(scenes), Borrow(ads), std::make_shared<Core::Domain::GlobalValueDomain>(), records,
        Borrow(analytics)));

    Engine::GameObject& camera = rt.CreateGameObject("Main Camera");
    camera.SetTag(std::string(Engine::Camera::MainCameraTag));
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.AddComponent<Engine::Camera>().SetBackgroundColor(Engine::Color{0.8f, 0.9f, 1.0f, 1});
    Engine::GameObject& canvas = rt.CreateGameObject("Canvas");
    Engine::EnsureRectTransform(canvas);
    canvas.AddComponent<Engine::Canvas>();
    auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
    scaler.SetUiScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});

    Engine::InstantiateOptions options;
    options.container = &container;
    options.parent = &canvas.GetTransform();
    // The challenge button hides itself inside a challenge stage, so it is built before the switch.
    Core::GameSettings::LoadChallengeStage = false;
    ASSERT_NE(Engine::Instantiate(rt, "Prefabs/UI/ChallengeStageButton", options), nullptr);
    Core::GameSettings::LoadChallengeStage = true;
    for (const char* path : {"Prefabs/UI/CoinCounter", "Prefabs/UI/ChallengeStageAlert"})
        ASSERT_NE(Engine::Instantiate(rt, path, options), nullptr) << path;
    rt.RunFrames(40);  // the challenge button fades in with the title over 0.5 s
    EXPECT_EQ(rt.Find("Amount")->GetComponent<Engine::Text>()->GetText(), "1234");
    Engine::Renderer& renderer = game.Presentation().GetRenderer();
    // Screen pixels are half the reference units. The coin icon: 60 units into the counter's box of
    // 340 x 110, itself 40 units from the top right corner.
    const Engine::Color coin = renderer.ReadPixel(540 - (40 + 340 - 60) / 2, 960 - (40 + 55) / 2);
    EXPECT_NEAR(coin.r, 0xf5 / 255.0f, 0.05f);
    EXPECT_NEAR(coin.b, 0x42 / 255.0f, 0.05f);
    // The notice mark of the title's challenge button (progress 31): red, at the top right corner of
    // the button centred 190 units above the bottom, 320 x 120.
    const Engine::Color notice = renderer.ReadPixel((540 + 160 - 10) / 2, (190 + 120 - 10) / 2);
    EXPECT_GT(notice.r, 0.9f);
    EXPECT_LT(notice.g, 0.3f);

    // The tries are spent: the panel fades in over everything, its window white in the middle.
    ASSERT_NE(Engine::Instantiate(rt, "Prefabs/UI/ChallengeStageRetryPanel", options), nullptr);
    rt.RunFrames(40);
    const Engine::Color window = renderer.ReadPixel(270, 480 + 145);  // from the bottom, above the retry button
    EXPECT_GT(window.r, 0.95f);
    EXPECT_GT(window.b, 0.95f);
    ASSERT_TRUE(game.Presentation().SaveScreenshot(data / "ui.png"));
    if (const char* keep = std::getenv("VC_KEEP_SCREENSHOT"))
        std::filesystem::copy_file(data / "ui.png", keep, std::filesystem::copy_options::overwrite_existing);
    for (const auto& line : rt.GetLog().Lines()) EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
    Core::GameSettings::ResetForTests();
}

}  // namespace
