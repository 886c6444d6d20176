// The cross-scene state starts every process the same way: no forced stage, no special stage kind,
// no developer switch; the first scene opens at the title and shows the title image.
#include "frame/state/GameSettings.h"
#include "frame/state/GlobalValueDomain.h"

#include <gtest/gtest.h>

namespace {

using Core::GameSettings;

void ExpectProcessStartValues() {
    EXPECT_EQ(GameSettings::StageIndex, 0);
    EXPECT_FALSE(GameSettings::LoadAdsStage);
    EXPECT_FALSE(GameSettings::LoadChallengeStage);
    EXPECT_FALSE(GameSettings::LoadVipStage);
    EXPECT_FALSE(GameSettings::ScreenShotMode);
    EXPECT_FALSE(GameSettings::HidePlayingUI);
    EXPECT_FALSE(GameSettings::OverwriteBackground);
    EXPECT_EQ(GameSettings::BackgroundKind, VCT::Definition::BackgroundKind::Meadow);
    EXPECT_FALSE(GameSettings::UseGreenBackBackground);
    EXPECT_FALSE(GameSettings::RemoteUndrawableAreas);
}

// Runs first in a fresh process (ctest runs each test in its own), so this is the state a restart
// gives, whatever the previous run was playing.
TEST(GameSettings, AllSwitchesAreOffWhenTheProcessStarts) { ExpectProcessStartValues(); }

TEST(GameSettings, ResetForTestsRestoresTheProcessStartValues) {
    GameSettings::StageIndex = 17;
    GameSettings::LoadAdsStage = true;
    GameSettings::LoadChallengeStage = true;
    GameSettings::LoadVipStage = true;
    GameSettings::ScreenShotMode = true;
    GameSettings::HidePlayingUI = true;
    GameSettings::OverwriteBackground = true;
    GameSettings::BackgroundKind = VCT::Definition::BackgroundKind::Tavela_A;
    GameSettings::UseGreenBackBackground = true;
    GameSettings::RemoteUndrawableAreas = true;
    GameSettings::ResetForTests();
    ExpectProcessStartValues();
}

TEST(GlobalValueDomain, ANewRunOpensAtTheTitleAndShowsTheTitleImage) {
    const Core::Domain::GlobalValueDomain values;
    EXPECT_FALSE(values.AutoLoad);
    EXPECT_TRUE(values.DisplayTitle);
}

}  // namespace
