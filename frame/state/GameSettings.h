#pragma once
// Process-wide run-time switches that carry decisions from the menus and the developer tools into
// the game scenes. Never persisted: every process starts with all of them 0 or false. Readers and
// writers use the fields directly, on the main thread.
#include <cstdint>

#include "contracts/gameplay/BackgroundKind.h"

namespace Core {

class GameSettings {
public:
    GameSettings() = delete;

    // The stage number to play instead of the one the progress gives; 0 means none.
    static inline std::int32_t StageIndex = 0;
    static inline bool LoadAdsStage = false;
    static inline bool LoadChallengeStage = false;
    static inline bool LoadVipStage = false;
    static inline bool ScreenShotMode = false;
    static inline bool HidePlayingUI = false;
    // Use BackgroundKind in place of the stage's own background.
    static inline bool OverwriteBackground = false;
    static inline VCT::Definition::BackgroundKind BackgroundKind = VCT::Definition::BackgroundKind::Meadow;
    static inline bool UseGreenBackBackground = false;
    static inline bool RemoteUndrawableAreas = false;

    // For tests only: the switches outlive a test within one process, so a test that sets them
    // puts them back with this. Restores the values every process starts with.
    static void ResetForTests();
};

}  // namespace Core
