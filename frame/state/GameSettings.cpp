/*
 * Puts each process-wide switch back to the value its declaration gives, so a switch added there
 * needs a line here too.
 */
#include "frame/state/GameSettings.h"

namespace Core {

void GameSettings::ResetForTests() {
    StageIndex = 0;
    LoadAdsStage = false;
    LoadChallengeStage = false;
    LoadVipStage = false;
    ScreenShotMode = false;
    HidePlayingUI = false;
    OverwriteBackground = false;
    BackgroundKind = VCT::Definition::BackgroundKind::Meadow;
    UseGreenBackBackground = false;
    RemoteUndrawableAreas = false;
}

}  // namespace Core
