// The ad layer in the running game: the banner from the start, and after every third clear an
// interstitial over the play, whose end loads the next stage; the analytics lines of the run.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/PlayScenes.h"
#include "contracts/frame/IGamePhasePresenter.h"
#include "contracts/frame/IObservableStageProgress.h"
#include "contracts/frame/VellumcrestGamePhase.h"
#include "engine/ads/AdNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/platform/Presentation.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "tests/support/TempDir.h"

namespace {

using VCT::Definition::VellumcrestGamePhase;

struct Play {
    explicit Play(const TestSupport::TempDir& data) : game([&] {
        App::CommandLine cl;
        cl.headless = true;
        cl.dataDir = data.Path().string();
        cl.screenshot = (data / "frame.png").string();  // frames are drawn offscreen
        return cl;
    }()) {
        game.Runtime().GetLog().SetCapture(true);
        game.Runtime().GetLog().SetEcho(false);
        Engine::AdNetworkOptions fast;
        fast.initializeSeconds = 0.2;
        fast.loadLatencySeconds = 0.2;
        fast.interstitialSeconds = 3;
        game.AdNetwork().SetOptions(fast);
        App::StartPlayScenes(game);
    }

    Engine::Runtime& Rt() { return game.Runtime(); }
    std::shared_ptr<GPM::IGamePhasePresenter> Phase() {
        Engine::Scene* scene = Rt().Scenes().GetSceneByName("GameScene");
        return scene && scene->Container() ? scene->Container()->TryResolve<GPM::IGamePhasePresenter>() : nullptr;
    }
    bool InPhase(VellumcrestGamePhase phase) {
        auto p = Phase();
        return p && p->Phase<VellumcrestGamePhase>() == phase && Rt().Find("Main Camera");
    }
    Engine::Vector2 Screen(Engine::Vector2 world) {
        auto* camera = Rt().Find("Main Camera")->GetComponent<Engine::Camera>();
        return camera->WorldToScreenPoint(Engine::Vector3(world, 0)).XY();
    }
    void Script(std::unique_ptr<Engine::ScriptedPointer> script) {
        auto* s = script.get();
        Rt().GetSystem<Engine::Input>()->UseScript(std::move(script));
        Rt().RunUntil([&] { return s->Done(); }, 600);
    }
    // Leaves the title and draws the stage's answer.
    void Clear(const std::vector<Engine::Vector2>& stroke) {
        ASSERT_TRUE(Rt().RunUntil([&] { return InPhase(VellumcrestGamePhase::WaitStart); }, 600));
        Rt().RunFrames(30);
        auto tap = std::make_unique<Engine::ScriptedPointer>();
        tap->Tap(Screen({0, 3.5f}));
        Script(std::move(tap));
        ASSERT_TRUE(InPhase(VellumcrestGamePhase::Playing));
        std::vector<Engine::Vector2> points;
        for (auto p : stroke) points.push_back(Screen(p));
        auto draw = std::make_unique<Engine::ScriptedPointer>();
        draw->Stroke(points, 0.1);
        Script(std::move(draw));
        ASSERT_TRUE(Rt().RunUntil([&] { return InPhase(VellumcrestGamePhase::GameClear); }, 60 * 20));
    }

    App::Game game;
};

TEST(AdsInGame, EveryThirdClearShowsAnInterstitialWhoseEndLoadsTheNextStage) {
    TestSupport::TempDir data("vc-ads-game");
    Play play(data);
    Engine::AdNetwork& ads = play.game.AdNetwork();
    Engine::Renderer& renderer = play.game.Presentation().GetRenderer();

    play.Clear({{-0.75f, -2.45f}, {-0.75f, -1.2f}, {0.75f, -1.2f}, {0.75f, -2.45f}});
    EXPECT_TRUE(ads.BannerVisible());
    play.Clear({{-0.9f, -0.98f}, {0.9f, -0.98f}});
    play.Clear({{0.9f, -2.45f}, {0.9f, -1.2f}, {1.95f, -1.2f}, {1.95f, -2.45f}});
    EXPECT_FALSE(ads.FullScreenAdShowing());
    // Two seconds after the third clear the next-stage request finds an ad.
    ASSERT_TRUE(play.Rt().RunUntil([&] { return ads.FullScreenAdShowing(); }, 60 * 3));
    EXPECT_EQ(ads.FullScreenAdFormat(), Engine::AdFormat::Interstitial);
    play.Rt().RunFrames(30);
    ASSERT_TRUE(play.game.Presentation().SaveScreenshot(data / "interstitial.png"));
    const Engine::Color middle = renderer.ReadPixel(20, 480);
    EXPECT_LT(middle.r + middle.g + middle.b, 0.5f) << "the ad covers the stage";
    EXPECT_EQ(play.Rt().Scenes().GetSceneByName("GameScene") != nullptr, true);

    // The ad ends by itself headless; then the fourth stage opens at its title.
    ASSERT_TRUE(play.Rt().RunUntil([&] { return !ads.FullScreenAdShowing(); }, 60 * 4));
    ASSERT_TRUE(play.Rt().RunUntil([&] { return play.InPhase(VellumcrestGamePhase::WaitStart); }, 600));
    Engine::Scene* root = play.Rt().Scenes().GetSceneByName("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Container()->Resolve<SDM::IObservableStageProgress>()->GetProgress(), 4);

    std::ifstream in(data / "analytics.jsonl");
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) names.push_back(line.substr(0, line.find(",\"time\"")));
    EXPECT_EQ(names, (std::vector<std::string>{
                         R"({"name":"dl_version","parameters":{"dl_version":"1.0.0"})",
                         R"({"name":"level_start","parameters":{"stage_no":1})",
                         R"({"name":"remote_setting","parameters":{"GameOrder":"","InterstitialInterval":0,"TestName":"","IsReview":false,"AndroidCpeStageNumbers":""})",
                         R"({"name":"watch_interstitial","parameters":{"stage_no":3})",
                     }));
}

}  // namespace
