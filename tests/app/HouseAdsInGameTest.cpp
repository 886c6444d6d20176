// The house ads of the title in the running game: an ad shows only on a title the scene opened on,
// only once its clip is prepared, goes for good when play starts, never comes in a scene that starts
// in play or in a chosen stage, opens only https store pages, and covers nothing else of the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "contracts/Contracts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "frame/state/GameSettings.h"
#include "services/houseads/HouseAdsPresenter.h"
#include "tests/support/GameHarness.h"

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

// Every widget drawn on the title other than the panel's own, with the panel's rectangle kept clear.
TEST(HouseAdsInGame, ThePanelCoversNothingElseOfTheTitle) {
    GameHarness game;
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
    game.RunSeconds(1);
    ASSERT_TRUE(game.Shown("HouseAds"));
    Engine::GameObject* panel = game.Find("HouseAds");
    const Engine::Rect ad = panel->GetComponent<Engine::RectTransform>()->WorldRect();
    const auto visible = [](Engine::GameObject& o) {
        for (Engine::Transform* t = &o.GetTransform(); t; t = t->Parent())
            if (auto* group = t->GetGameObject().GetComponent<Engine::CanvasGroup>(); group && group->Alpha() <= 0.01f) return false;
        auto* graphic = o.GetComponent<Engine::Graphic>();
        if (!graphic || graphic->GetColor().a <= 0.01f) return false;
        auto* text = o.GetComponent<Engine::Text>();
        return !text || !text->GetText().empty();
    };
    int checked = 0;
    std::vector<Engine::Transform*> open{&panel->GetTransform().Parent()->GetGameObject().GetTransform()};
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
}

}  // namespace
