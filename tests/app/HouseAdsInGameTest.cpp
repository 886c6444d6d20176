// The house ads of the title in the running game: an ad shows only on a title the scene opened on,
// only once its clip is prepared, goes for good when play starts, never comes in a scene that starts
// in play or in a chosen stage, opens only https store pages, and covers nothing else of the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "contracts/Contracts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "engine/platform/Presentation.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "frame/state/GameSettings.h"
#include "services/houseads/HouseAdsPresenter.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"

namespace {

using Testing::GameHarness;
using VCT::Definition::VellumcrestGamePhase;

// A part of the panel of the scene on top; null when the panel is gone.
template <class T>
T* PanelPart(GameHarness& game, std::string_view path) {
    Engine::GameObject* panel = game.Find("HouseAds");
    Engine::Transform* part = panel ? panel->GetTransform().Find(path) : nullptr;
    return part ? part->GetGameObject().GetComponent<T>() : nullptr;
}

Engine::VideoPlayer* Player(GameHarness& game) { return PanelPart<Engine::VideoPlayer>(game, "Video"); }

std::string AppName(GameHarness& game) {
    auto* text = PanelPart<Engine::Text>(game, "AppName");
    return text ? text->GetText() : std::string();
}

// The three ads as the game ships them.
std::vector<Service::HouseAdsPayload> ShippedAds(GameHarness& game) {
    auto resources = game.RootContainer().Resolve<Engine::Resources>();
    std::vector<Service::HouseAdsPayload> ads;
    for (int n = 1; n <= 3; ++n)
        if (auto ad = resources->Load<Service::HouseAdsPayload>("HouseAds/houseAds" + std::to_string(n))) ads.push_back(*ad);
    return ads;
}

TEST(HouseAdsInGame, TheTitlePlaysAnAdOnceItsClipIsPreparedAndPlayEndsItForGood) {
    GameHarness game;
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
    ASSERT_NE(Player(game), nullptr);
    // Frame by frame: the name arrives with the pick, the panel only once the clip is ready.
    bool sawPreparing = false;
    for (int i = 0; i < 30 && !game.Shown("HouseAds"); ++i) {
        game.RunFrames(1);
        if (!AppName(game).empty() && !game.Shown("HouseAds")) {
            sawPreparing = true;
            EXPECT_FALSE(Player(game)->IsPlaying());
        }
    }
    EXPECT_TRUE(sawPreparing) << "the clip is prepared before the panel shows";
    ASSERT_TRUE(game.Shown("HouseAds"));
    EXPECT_TRUE(Player(game)->IsPrepared());
    EXPECT_TRUE(Player(game)->IsPlaying());
    game.Screenshot("houseads-title");

    const auto ads = ShippedAds(game);
    ASSERT_EQ(ads.size(), 3u);
    const auto shown = std::find_if(ads.begin(), ads.end(), [&](const auto& ad) { return ad.AppName() == AppName(game); });
    ASSERT_NE(shown, ads.end()) << AppName(game);
    EXPECT_EQ(Player(game)->Clip(), game.RootContainer().Resolve<Engine::Resources>()->Load<Engine::VideoClip>(shown->VideoClip()));

    // The store button opens the ad's page and leaves the title where it is.
    ASSERT_TRUE(game.TapWidget("StoreButton"));
    EXPECT_EQ(game.Game().UrlOpener()->Opened(), std::vector<std::string>{shown->StoreUrl()});
    EXPECT_EQ(game.Phase(), VellumcrestGamePhase::WaitStart);

    game.TapWorld({0, 1});
    ASSERT_EQ(game.Phase(), VellumcrestGamePhase::Playing);
    game.RunFrames(2);
    EXPECT_EQ(game.Find("HouseAds"), nullptr) << "play destroys the panel";

    // A retry starts the next scene straight in play: its panel is never shown.
    Engine::Scene* before = game.TopScene();
    game.RunSeconds(0.6);
    ASSERT_TRUE(game.TapWidget("RetryButton"));
    ASSERT_TRUE(game.RunUntilNewScene(before));
    game.RunSeconds(1.5);
    EXPECT_EQ(game.Phase(), VellumcrestGamePhase::Playing);
    ASSERT_NE(game.Find("HouseAds"), nullptr);
    EXPECT_FALSE(game.Shown("HouseAds"));
    EXPECT_TRUE(AppName(game).empty());
    EXPECT_FALSE(Player(game)->IsPreparing() || Player(game)->IsPrepared());
}

TEST(HouseAdsInGame, AChosenStageHasNoHouseAd) {
    struct StageIndexGuard {
        ~StageIndexGuard() { Core::GameSettings::StageIndex = 0; }
    } guard;
    Core::GameSettings::StageIndex = 2;
    GameHarness game;
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
    game.RunSeconds(1);
    EXPECT_EQ(game.Find("HouseAds"), nullptr) << "its object is deactivated";
    EXPECT_TRUE(game.Shown("TapToStart")) << "the title itself is there";
}

TEST(HouseAdsInGame, TheStoreButtonOpensOnlyHttpsPages) {
    GameHarness game;
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
    game.RunFrames(5);
    auto* presenter = game.Find("HouseAds")->GetComponent<InGame::Presenter::HouseAdsPresenter>();
    ASSERT_NE(presenter, nullptr);
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://store.example/app?id=com.vellumcrest.x", true},
        {"http://store.example/app", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://store.example/a b", false},
        {"", false},
    };
    const auto& opened = game.Game().UrlOpener()->Opened();
    for (const Case& c : cases) {
        const std::size_t before = opened.size();
        presenter->ShowHouseAds(Service::HouseAdsPayload("Test", c.url, "HouseAds/Clips/houseAdsClip1"));
        presenter->JumpToStore();
        EXPECT_EQ(opened.size(), before + (c.opened ? 1 : 0)) << c.url;
        if (c.opened) {
            EXPECT_EQ(opened.back(), c.url);
        }
    }
}

// Every widget drawn on the title other than the panel's own keeps clear of the panel's rectangle, on
// a phone, on the squattest screens the canvas matching gives (3:2-ish) and on a tall phone.
TEST(HouseAdsInGame, ThePanelCoversNothingElseOfTheTitle) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{540, 960}, Size{1080, 1680}, Size{1080, 2400}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Testing::GameHarnessOptions options;
        options.width = size.width;
        options.height = size.height;
        GameHarness game(options);
        ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
        game.RunSeconds(1);
        ASSERT_TRUE(game.Shown("HouseAds"));
        Engine::GameObject* panel = game.Find("HouseAds");
        const Engine::Rect ad = panel->GetComponent<Engine::RectTransform>()->WorldRect();
        // Still large enough to watch: a fifth of the screen's width at least.
        EXPECT_GE(ad.width, size.width * 0.2f);
        const auto visible = [](Engine::GameObject& o) {
            for (Engine::Transform* t = &o.GetTransform(); t; t = t->Parent())
                if (auto* group = t->GetGameObject().GetComponent<Engine::CanvasGroup>(); group && group->Alpha() <= 0.01f)
                    return false;
            auto* graphic = o.GetComponent<Engine::Graphic>();
            if (!graphic || graphic->GetColor().a <= 0.01f) return false;
            auto* text = o.GetComponent<Engine::Text>();
            return !text || !text->GetText().empty();
        };
        int checked = 0;
        std::vector<Engine::Transform*> open{panel->GetTransform().Parent()};
        while (!open.empty()) {
            Engine::Transform* t = open.back();
            open.pop_back();
            Engine::GameObject& o = t->GetGameObject();
            if (&o == panel || !o.ActiveInHierarchy()) continue;
            for (Engine::Transform* child : t->Children()) open.push_back(child);
            if (!visible(o)) continue;
            const Engine::Rect r = o.GetComponent<Engine::RectTransform>()->WorldRect();
            const float w = std::min(r.x + r.width, ad.x + ad.width) - std::max(r.x, ad.x);
            const float h = std::min(r.y + r.height, ad.y + ad.height) - std::max(r.y, ad.y);
            EXPECT_FALSE(w > 0 && h > 0) << o.Name() << " lies under the house ad";
            ++checked;
        }
        EXPECT_GE(checked, 5) << "the title's own widgets were looked at";
        game.Screenshot("houseads-title-" + std::to_string(size.width) + "x" + std::to_string(size.height));
    }
}

// The clips as a player sees them: drawn from the scene that shows all three, the first one's sky
// turning from blue to green over its first two seconds, nothing drawn outside the players.
TEST(HouseAdClips, AreDrawnIntoTheirPlayersAndMove) {
    TestSupport::TempDir data("vc-clips");
    App::CommandLine line;
    line.headless = true;
    line.dataDir = data.Path().string();
    line.screenshot = (data / "clips.png").string();  // draws every frame offscreen
    App::Game game(line);
    Engine::Runtime& rt = game.Runtime();
    rt.GetLog().SetCapture(true);
    rt.GetLog().SetEcho(false);
    ASSERT_NE(rt.Scenes().LoadScene("HouseAdClips"), nullptr);
    rt.RunFrames(4);
    const Engine::Renderer& renderer = game.Presentation().GetRenderer();
    // The first player is 300 x 300 pixels with its upper-left corner at (120, 930) from the bottom left.
    const Engine::Color early = renderer.ReadPixel(124, 926);
    EXPECT_NEAR(early.r, 0xbf / 255.0f, 0.02f);
    EXPECT_NEAR(early.b, 0xff / 255.0f, 0.02f);
    rt.RunFrames(117);  // two seconds in
    const Engine::Color later = renderer.ReadPixel(124, 926);
    EXPECT_NEAR(later.r, 0xd6 / 255.0f, 0.02f);
    EXPECT_NEAR(later.b, 0xd0 / 255.0f, 0.02f);
    const Engine::Color outside = renderer.ReadPixel(60, 780);
    EXPECT_NEAR(outside.r, 0x80 / 255.0f, 0.02f);
    for (const auto& l : rt.GetLog().Lines()) EXPECT_NE(l.level, Engine::LogLevel::Error) << l.text;
}

}  // namespace
