#pragma once
// Maps the player's progress to the stage content to load: a built-in order for the first 300
// positions, the stage of the same number up to 610, then a random stage kept until the next
// normal clear. A per-version offset, decided once on the first launch of each app version, moves
// the playing position back when a version changed the order's length.
//
// Stored, unprefixed: the offset under "vT1BCWzMG40a51cq" (integer, 0 when absent) and, for every
// version that has decided it, "decidedPlayStageIndexDelta" + version = 1.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contracts/frame/IObservableStageProgress.h"
#include "contracts/frame/IRemoteConfig.h"
#include "contracts/gameplay/ILoadStageIndexProvider.h"
#include "engine/core/ApplicationInfo.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"

namespace VCT::Domain {

class LoadStageIndexProvideDomain final : public ILoadStageIndexProvider {
public:
    static constexpr std::string_view PlayStageIndexDeltaKey = "vT1BCWzMG40a51cq";
    static constexpr std::string_view DecidedPlayStageIndexDeltaKey = "decidedPlayStageIndexDelta";
    static constexpr int MaxStageCount = 610;
    // The order's length the player is assumed to have played under when no listed version ran.
    static constexpr int FirstOrderLength = 10;

    using Deps = Engine::DI::Deps<SDM::IObservableStageProgress, Core::Domain::IRemoteConfig, Engine::PlayerPrefs,
                                  Engine::Tasks::Scheduler, Engine::Random, Engine::Log, Engine::ApplicationInfo>;
    // Decides the offset for this version (once) and starts waiting for the remote settings.
    LoadStageIndexProvideDomain(std::shared_ptr<SDM::IObservableStageProgress> stageProgress,
                                std::shared_ptr<Core::Domain::IRemoteConfig> remoteConfig,
                                std::shared_ptr<Engine::PlayerPrefs> prefs,
                                std::shared_ptr<Engine::Tasks::Scheduler> scheduler,
                                std::shared_ptr<Engine::Random> random, std::shared_ptr<Engine::Log> log,
                                std::shared_ptr<Engine::ApplicationInfo> application);
    LoadStageIndexProvideDomain(const LoadStageIndexProvideDomain&) = delete;
    LoadStageIndexProvideDomain& operator=(const LoadStageIndexProvideDomain&) = delete;

    bool Completed() const override { return _completed; }
    // A position below 1 (an offset larger than a reset progress) is read as 1.
    int GetLoadStageIndex() override;
    void ResetRandomStageIndex() override { _randomStageIndex = -1; }

    int PlayStageIndexDelta() const { return _playStageIndexDelta; }
    static const std::array<int, 300>& StageList();
    static std::string DecidedKey(std::string_view version);

private:
    void DecidePlayStageIndexDelta(const std::string& version);
    Engine::Tasks::Task<> WaitForRemoteConfig();

    std::vector<std::pair<std::string, int>> _maxStageCountDict{{"1.0.0", 300}};
    std::shared_ptr<SDM::IObservableStageProgress> _stageProgress;
    std::shared_ptr<Core::Domain::IRemoteConfig> _remoteConfig;
    std::shared_ptr<Engine::PlayerPrefs> _prefs;
    std::shared_ptr<Engine::Random> _random;
    std::shared_ptr<Engine::Log> _log;
    int _playStageIndexDelta = 0;
    const std::array<int, 300>* _orderArray = nullptr;
    bool _completed = false;
    // One for the whole process: kept across scene loads and new providers, never stored.
    static inline int _randomStageIndex = -1;
    Engine::Lifetime _lifetime;
};

}  // namespace VCT::Domain
