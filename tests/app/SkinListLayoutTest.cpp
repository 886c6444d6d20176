// The skin list's way out must stay on screen and clear of the banner at the sizes a phone or a desktop
// window gives: a Close button under the banner leaves the player with no visible way back to the title.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "contracts/Contracts.h"
#include "engine/ads/AdNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameHarness.h"

namespace {

using Testing::GameHarness;
using VCT::Definition::VellumcrestGamePhase;

struct ScreenSize {
    int width, height;
};

class SkinListLayout : public ::testing::TestWithParam<ScreenSize> {};

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

TEST_P(SkinListLayout, CloseIsClearOfTheBannerAndLeadsBackToTheTitle) {
    const ScreenSize size = GetParam();
    Testing::GameHarnessOptions options;
    options.width = size.width;
    options.height = size.height;
    GameHarness game(options);
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
    game.RunSeconds(1);
    ASSERT_TRUE(game.TapWidget("SkinButton"));
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::SkinList));
    game.RunSeconds(2);  // the Close button fades in after the list

    Engine::GameObject* list = game.Find("SkinList");
    ASSERT_NE(list, nullptr);
    Engine::Transform* found = list->GetTransform().Find("CloseButton");
    Engine::GameObject* close = found ? &found->GetGameObject() : nullptr;
    ASSERT_NE(close, nullptr);
    const Engine::Rect button = close->GetComponent<Engine::RectTransform>()->WorldRect();
    const Engine::Vector2 screen{static_cast<float>(size.width), static_cast<float>(size.height)};
    Engine::AdNetwork& ads = game.Game().AdNetwork();
    ASSERT_TRUE(ads.BannerVisible());
    EXPECT_FALSE(Overlap(button, ads.BannerRect(screen)))
        << "Close at y " << button.y << ".." << button.YMax() << " under the banner at " << ads.BannerRect(screen).YMax();
    EXPECT_GE(button.y, 0.0f);
    EXPECT_LE(button.YMax(), screen.y);

    game.TapScreen(button.Center());
    game.RunSeconds(2);
    EXPECT_NE(game.Phase(), VellumcrestGamePhase::SkinList) << static_cast<int>(game.Phase());
}

INSTANTIATE_TEST_SUITE_P(Screens, SkinListLayout,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}, ScreenSize{1080, 2400},
                                           ScreenSize{800, 1200}));

}  // namespace
