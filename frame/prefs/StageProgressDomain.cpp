/*
 * Reads and writes the stage number through the preference store and holds no copy of it, so a
 * change made through the store is seen by the next call.
 */
#include "frame/prefs/StageProgressDomain.h"

#include <limits>
#include <string>
#include <utility>

namespace SDM {

StageProgressDomain::StageProgressDomain(std::shared_ptr<IPlayerPrefs> playerPrefs, std::shared_ptr<Engine::Log> log)
    : _playerPrefs(std::move(playerPrefs)), _log(std::move(log)) {}

int StageProgressDomain::GetProgress() const { return _playerPrefs->GetInt(StageProgressSaveDataKey, 1); }

void StageProgressDomain::IncrementStageProgress() {
    const int progress = GetProgress();
    // Nobody clears two billion stages; stopping at the top keeps the number valid all the same.
    const int next = progress == std::numeric_limits<int>::max() ? progress : progress + 1;
    _playerPrefs->SetInt(StageProgressSaveDataKey, next);
    _playerPrefs->Save();
}

// Removing the key is enough to reset: GetProgress then falls back to its default of 1.
void StageProgressDomain::ResetStageProgress() { _playerPrefs->DeleteKey(StageProgressSaveDataKey); }

void StageProgressDomain::OverwriteStageProgressForDebug(int stageProgress) {
    // For example, 0 and -5 are both stored as 1, while 1 itself passes unchanged.
    if (stageProgress < 1) {
        _log->Warning("Stage progress " + std::to_string(stageProgress) + " is below 1; storing 1 instead");
        stageProgress = 1;
    }
    _playerPrefs->SetInt(StageProgressSaveDataKey, stageProgress);
    _playerPrefs->Save();
}

}  // namespace SDM
