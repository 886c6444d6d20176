#pragma once
// The player's current normal stage number (1-based, 1 when never stored), kept in the prefixed
// store under one key and read afresh on every call.
#include <memory>
#include <string_view>

#include "contracts/frame/IObservableStageProgress.h"
#include "contracts/frame/IPlayerPrefs.h"
#include "contracts/frame/IStageProgressController.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace SDM {

class StageProgressDomain final : public IObservableStageProgress, public IStageProgressController {
public:
    static constexpr std::string_view StageProgressSaveDataKey = "VYGzKj9ra9U8QM65";

    using Deps = Engine::DI::Deps<IPlayerPrefs, Engine::Log>;
    // The log hears of refused debug overwrites.
    StageProgressDomain(std::shared_ptr<IPlayerPrefs> playerPrefs, std::shared_ptr<Engine::Log> log);

    int GetProgress() const override;
    // Saves at once: a clear must survive the app being killed right after it.
    void IncrementStageProgress() override;
    void ResetStageProgress() override;
    // Every reader relies on a number of at least 1, so anything lower is stored as 1.
    void OverwriteStageProgressForDebug(int stageProgress) override;

private:
    std::shared_ptr<IPlayerPrefs> _playerPrefs;
    std::shared_ptr<Engine::Log> _log;
};

}  // namespace SDM
