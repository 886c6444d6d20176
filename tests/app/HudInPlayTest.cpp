// What the HUD says while a stage is up, as a player meets it: one message at a time (the title's
// "Tap to start", the stage's own hint, the general hint of play), labels that stay readable on any
// backdrop, the stage's bottom clear of the banner, and the way home from a VIP stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/Game.h"
#include "contracts/Contracts.h"
#include "engine/ads/AdNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rx/Observable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/state/GameSettings.h"
#include "tests/support/GameHarness.h"

namespace {

using Core::GameSettings;
using Testing::GameHarness;
using VCT::Definition::VellumcrestGamePhase;

// The general hint counts as said while its group is not fully faded out.
bool PlayHintShowing(GameHarness& game) {
    Engine::GameObject* hint = game.Find("PlayHint");
    if (!hint) return false;
    auto* group = hint->GetComponent<Engine::CanvasGroup>();
    return !group || group->Alpha() > 0;
}

bool StageHintShowing(GameHarness& game) { return game.Find("HelpText") != nullptr; }

void OpenVipStage(int stage) {
    GameSettings::LoadVipStage = true;
    GameSettings::StageIndex = stage;
}

// From the title into play with the tap that leaves it (it draws nothing).
void TapIntoPlay(GameHarness& game) {
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
    game.RunSeconds(0.6);
    game.TapWorld({0, 1});
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::Playing, 2));
    game.RunSeconds(0.6);
}

// The HUD's labels are a text on a plate: the text is the plate's child.
Engine::Text* LabelOn(GameHarness& game, Engine::GameObject& plate) {
    for (auto* t : game.Runtime().FindObjectsOfType<Engine::Text>())
        if (t->GetGameObject().GetTransform().Parent() == &plate.GetTransform()) return t;
    return nullptr;
}

class HudInPlay : public ::testing::Test {
protected:
    void TearDown() override { GameSettings::ResetForTests(); }
};

TEST_F(HudInPlay, TheTitleOfATutorialStageSaysTapToStartAndPlayLeavesTheStageHintAlone) {
    GameHarness game;  // a fresh install opens on the first tutorial stage, which has a hint of its own
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
    game.RunSeconds(1);
    EXPECT_TRUE(game.Shown("TapToStart"));
    EXPECT_FALSE(PlayHintShowing(game)) << "the title says one thing: tap to start";

    game.TapWorld({0, 1});
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::Playing, 2));
    game.RunSeconds(1);
    EXPECT_FALSE(game.Shown("TapToStart"));
    game.Screenshot("hud-tutorial-play");
    EXPECT_TRUE(StageHintShowing(game));
    EXPECT_FALSE(PlayHintShowing(game)) << "the stage's own hint already says where to draw";
}

TEST_F(HudInPlay, OnAStageWithoutAHintOfItsOwnTheHintOfPlayComesWithPlayAndGoesWithTheFirstStroke) {
    OpenVipStage(1);
    GameHarness game;
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
    game.RunSeconds(1);
    ASSERT_FALSE(StageHintShowing(game));
    EXPECT_FALSE(PlayHintShowing(game)) << "not on the title";

    game.TapWorld({0, 1});
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::Playing, 2));
    game.RunSeconds(0.6);
    game.Screenshot("hud-hint-of-play");
    EXPECT_TRUE(PlayHintShowing(game));

    game.DrawStroke({{-2.4f, 4.0f}, {-2.0f, 4.0f}});
    game.RunSeconds(0.5);
    EXPECT_FALSE(PlayHintShowing(game));
}

// The stage ends as the clear judge ends it, by the phase; the hint must not stay under the band
// of Game Over or under the clear.
class HintAtTheEnd : public HudInPlay, public ::testing::WithParamInterface<VellumcrestGamePhase> {};

TEST_P(HintAtTheEnd, GoesWhenTheStageEnds) {
    OpenVipStage(1);
    GameHarness game;
    ASSERT_NO_FATAL_FAILURE(TapIntoPlay(game));
    ASSERT_TRUE(PlayHintShowing(game));

    game.SceneContainer()->Resolve<GPM::IGamePhaseController>()->SetPhase(GetParam());
    game.RunFrames(3);
    if (GetParam() == VellumcrestGamePhase::GameOver) {
        game.RunSeconds(0.8);  // the band of Game Over fades in
        game.Screenshot("hud-game-over");
    }
    EXPECT_FALSE(PlayHintShowing(game));
}

INSTANTIATE_TEST_SUITE_P(Ends, HintAtTheEnd,
                         ::testing::Values(VellumcrestGamePhase::GameOver, VellumcrestGamePhase::GameClear),
                         [](const auto& info) {
                             return info.param == VellumcrestGamePhase::GameOver ? std::string("GameOver")
                                                                                 : std::string("GameClear");
                         });

// WCAG's relative luminance and contrast ratio.
double Luminance(Engine::Color c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
double Contrast(Engine::Color a, Engine::Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
Engine::Color Over(Engine::Color top, Engine::Color under) {
    return {top.r * top.a + under.r * (1 - top.a), top.g * top.a + under.g * (1 - top.a),
            top.b * top.a + under.b * (1 - top.a), 1};
}

// The labels stand on plates of their own: over the darkest night and the brightest sky the text
// keeps a contrast of 4.5:1 against what is behind it.
struct LabelCase {
    const char* label;
    bool challenge;
};

class ReadableLabel : public HudInPlay, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(ReadableLabel, OverAnyBackdrop) {
    const LabelCase c = GetParam();
    if (c.challenge) {
        GameSettings::LoadChallengeStage = true;
        GameSettings::StageIndex = 5;
    } else {
        OpenVipStage(1);
    }
    GameHarness game;
    ASSERT_NO_FATAL_FAILURE(TapIntoPlay(game));
    game.Screenshot(std::string("hud-label-") + c.label);
    Engine::GameObject* object = game.Find(c.label);
    ASSERT_NE(object, nullptr);
    auto* plate = object->GetComponent<Engine::Image>();
    ASSERT_NE(plate, nullptr);
    Engine::Text* text = LabelOn(game, *object);
    ASSERT_NE(text, nullptr);
    for (Engine::Color backdrop : {Engine::Color::Black(), Engine::Color::White()})
        EXPECT_GE(Contrast(text->GetColor(), Over(plate->GetColor(), backdrop)), 4.5)
            << "over " << (backdrop == Engine::Color::Black() ? "black" : "white");
}

INSTANTIATE_TEST_SUITE_P(Labels, ReadableLabel,
                         ::testing::Values(LabelCase{"StageIndex", false}, LabelCase{"PlayHint", false},
                                           LabelCase{"ChallengeStageAlert", true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(HudInPlay, AVipStageShowsThePlayersNormalStageNumberAndHomeGoesBackToTheVipMenu) {
    OpenVipStage(5);
    GameHarness game;
    ASSERT_NO_FATAL_FAILURE(TapIntoPlay(game));
    Engine::GameObject* number = game.Find("StageIndex");
    ASSERT_NE(number, nullptr);
    Engine::Text* text = LabelOn(game, *number);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "Stage 1") << "the normal progress of a fresh install, not the VIP stage's 5";

    ASSERT_TRUE(game.Shown("HomeButton"));
    ASSERT_TRUE(game.TapWidget("HomeButton"));
    EXPECT_TRUE(game.Runtime().RunUntil([&] { return game.TopScene() && game.TopScene()->Name() == "VipStageMenu"; }, 10))
        << "home from a VIP stage is the VIP menu, at once";
}

struct Screen {
    int width, height;
};

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

// The screen box of a stage's hint picture, turned as the stage turns it.
Engine::Rect HintOnScreen(GameHarness& game, Engine::GameObject& hint) {
    auto* renderer = hint.GetComponentInChildren<Engine::SpriteRenderer>();
    if (!renderer || !renderer->GetSprite()) return {};
    const Engine::Transform& t = renderer->GetTransform();
    const Engine::Rect pixels = renderer->GetSprite()->GetRect();
    const float ppu = renderer->GetSprite()->PixelsPerUnit();
    const float w = pixels.width / ppu * std::abs(t.LossyScale().x), h = pixels.height / ppu * std::abs(t.LossyScale().y);
    const float turn = t.EulerAngles().z * std::numbers::pi_v<float> / 180;
    const float bw = w * std::abs(std::cos(turn)) + h * std::abs(std::sin(turn));
    const float bh = w * std::abs(std::sin(turn)) + h * std::abs(std::cos(turn));
    const Engine::Camera* camera = Engine::Camera::Main(game.Runtime());
    const Engine::Vector3 c = t.Position();
    const Engine::Vector3 lo = camera->WorldToScreenPoint({c.x - bw / 2, c.y - bh / 2, 0});
    const Engine::Vector3 hi = camera->WorldToScreenPoint({c.x + bw / 2, c.y + bh / 2, 0});
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

struct HintCase {
    int stage;
    Screen screen;
};

class StageHintClearOfTheHud : public HudInPlay, public ::testing::WithParamInterface<HintCase> {};

// The stages that teach put their hint up in the sky; the HUD's buttons and the stage number stand
// over the top of the screen in play and must not cover it.
TEST_P(StageHintClearOfTheHud, InPlay) {
    const HintCase c = GetParam();
    GameSettings::StageIndex = c.stage;
    Testing::GameHarnessOptions options;
    options.width = c.screen.width;
    options.height = c.screen.height;
    GameHarness game(options);
    ASSERT_NO_FATAL_FAILURE(TapIntoPlay(game));
    Engine::GameObject* hint = game.Find("HelpText");
    ASSERT_NE(hint, nullptr);
    const Engine::Rect picture = HintOnScreen(game, *hint);
    ASSERT_GT(picture.width, 0) << "the hint's picture has loaded";
    for (const char* widget : {"HomeButton", "RetryButton", "StageIndex"}) {
        Engine::GameObject* object = game.Find(widget);
        ASSERT_NE(object, nullptr) << widget;
        const Engine::Rect r = object->GetComponent<Engine::RectTransform>()->WorldRect();
        EXPECT_FALSE(Overlap(picture, r)) << widget << " at y " << r.y << ".." << r.YMax() << " over the hint at "
                                          << picture.y << ".." << picture.YMax();
    }
}

std::vector<HintCase> TeachingStages() {
    std::vector<HintCase> cases;
    for (int stage = 601; stage <= 607; ++stage)
        for (Screen screen : {Screen{540, 960}, Screen{1080, 2400}}) cases.push_back({stage, screen});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Stages, StageHintClearOfTheHud, ::testing::ValuesIn(TeachingStages()), [](const auto& info) {
    return std::to_string(info.param.stage) + "_" + std::to_string(info.param.screen.width) + "x" +
           std::to_string(info.param.screen.height);
});

class StageAboveTheBanner : public HudInPlay, public ::testing::WithParamInterface<Screen> {};

// VIP stage 101 has a slot either side of the character, each 0.2 wide with its floor at y = -4.4;
// a stake is drawn from the floor up.
TEST_P(StageAboveTheBanner, AStrokeBegunOnASlotsFloorIsDrawn) {
    const Screen screen = GetParam();
    OpenVipStage(101);
    Testing::GameHarnessOptions options;
    options.width = screen.width;
    options.height = screen.height;
    GameHarness game(options);
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
    game.RunSeconds(0.6);

    Engine::Camera* camera = Engine::Camera::Main(game.Runtime());
    ASSERT_NE(camera, nullptr);
    const Engine::Vector2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const float bannerTop = game.Game().AdNetwork().BannerRect(size).YMax();
    EXPECT_GE(camera->WorldToScreenPoint({0, -5, 0}).y, bannerTop - 0.5f) << "the stage's bottom is above the banner";
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 5, 0}).y, size.y, 0.5f) << "and its top at the screen's top";

    game.TapWorld({0, 1});
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::Playing, 2));
    game.RunSeconds(0.3);
    int strokes = 0;
    auto drawLine = game.SceneContainer()->Resolve<VCT::Domain::IDrawLine>();
    auto counting = drawLine->ObservableStartDrawing().Subscribe([&](const auto&) { ++strokes; });
    game.DrawStroke({{-0.784f, -4.3f}, {-0.784f, -3.6f}, {-0.784f, -2.9f}, {-0.784f, -2.2f}});
    counting.Dispose();
    game.RunSeconds(0.5);
    game.Screenshot("hud-slot-stake-" + std::to_string(screen.width) + "x" + std::to_string(screen.height));
    EXPECT_EQ(strokes, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, StageAboveTheBanner,
                         ::testing::Values(Screen{540, 960}, Screen{1080, 2400}, Screen{800, 1200}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
