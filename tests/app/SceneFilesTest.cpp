// The real scene files, loaded by the real composition root: their parts are live. A clear plays the
// success clip, a stroke vibrates for each point it takes, a retry goes through the fade overlay, and
// "Root" created offline shows the offline dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contracts/Contracts.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/support/GameHarness.h"

namespace {

using Testing::GameHarness;
using VCT::Definition::VellumcrestGamePhase;

// Four corners drawn in this order: up 1.25 at x -0.75, across 1.5 at y -1.2, and down again at x
// 0.75.
const std::vector<Engine::Vector2> Stage1Arch = {{-0.75f, -2.45f}, {-0.75f, -1.2f}, {0.75f, -1.2f}, {0.75f, -2.45f}};

// Counts lines, not occurrences: a line that holds the text twice adds one. The log also holds
// what was written before the step under test, so a caller compares a count from before with one
// from after.
int LinesContaining(Engine::Runtime& rt, std::string_view text) {
    const auto& lines = rt.GetLog().Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const Engine::LogLine& l) { return l.text.find(text) != std::string::npos; }));
}

TEST(SceneFiles, AClearPlaysTheSuccessClipAndAStrokeVibrates) {
    GameHarness game;
    auto* audio = game.Runtime().GetSystem<Engine::Audio>();
    ASSERT_NE(audio, nullptr);
    audio->SetRecording(true);
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
    game.TapWorld({0, 1});
    // Taken after the tap that starts play, so that a vibration from the tap is not credited to
    // the stroke.
    const int before = LinesContaining(game.Runtime(), "vibrate ");
    game.DrawStroke(Stage1Arch);
    EXPECT_GT(LinesContaining(game.Runtime(), "vibrate "), before) << "each point of the stroke ticks";
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::GameClear, 15));
    // Gives whatever reacts to the phase change two frames to start its clip before the list is
    // read.
    game.RunFrames(2);
    const auto& played = audio->PlayedClips();
    EXPECT_NE(std::find(played.begin(), played.end(), "success"), played.end());
}

TEST(SceneFiles, ARetryCoversTheScreenWithTheFadeOverlayThenReloads) {
    GameHarness game;
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
    game.TapWorld({0, 1});
    game.RunSeconds(0.6);
    // The same pointer is read again after the reload, so the test relies on the overlay outliving
    // the scene that is left.
    auto* overlay = game.Find("Overlay")->GetComponent<Engine::Image>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_LT(overlay->GetColor().a, 0.01f);
    Engine::Scene* first = game.TopScene();
    ASSERT_TRUE(game.TapWidget("RetryButton"));
    EXPECT_EQ(game.Phase(), VellumcrestGamePhase::Retry);
    EXPECT_TRUE(overlay->RaycastTarget()) << "taps land on the overlay while it covers the screen";
    // The overlay darkens and clears again, so one reading could miss the peak. The predicate
    // below therefore samples the alpha each time it is asked and keeps the largest value. Its own
    // result is not tested: the wait for the new scene further down fails if no scene change
    // comes.
    float darkest = 0;
    game.Runtime().RunUntil([&] {
        darkest = std::max(darkest, overlay->GetColor().a);
        return game.TopScene() != first;
    }, 60);
    EXPECT_GT(darkest, 0.9f);
    ASSERT_TRUE(game.RunUntilNewScene(first));
    EXPECT_EQ(game.Phase(), VellumcrestGamePhase::Playing);
    game.RunSeconds(0.6);
    EXPECT_LT(overlay->GetColor().a, 0.01f) << "the new scene clears the overlay";
    EXPECT_FALSE(overlay->RaycastTarget());
}

TEST(SceneFiles, RootCreatedOfflineShowsTheOfflineDialog) {
    Testing::GameHarnessOptions options;
    options.online = false;
    GameHarness game(options);
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
    game.RunFrames(2);
    Engine::GameObject* dialog = game.Find("OfflineDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(game.Shown("Window")) << "the dialog's window is up";
    game.Screenshot("08_offline");
}

TEST(SceneFiles, OnlineTheOfflineDialogStaysHidden) {
    GameHarness game;
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
    game.RunFrames(2);
    // Has weight only beside the offline case, which proves that this name does report as shown
    // when the dialog is up.
    EXPECT_FALSE(game.Shown("Window"));
}

}  // namespace
