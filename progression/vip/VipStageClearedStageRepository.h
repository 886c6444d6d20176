#pragma once
// The VIP stages played and cleared, each kept as a comma-separated list of stage numbers in the order
// first recorded. A stored list is only ever written here; a token that is not a number is skipped.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/progression/IVipStageClearedRepository.h"
#include "contracts/services/ISendAnalyticsEvent.h"
#include "engine/di/Container.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Vip::Repository {

class VipStageClearedStageRepository final : public IVipStageClearedRepository {
public:
    static constexpr std::string_view ClearedStageIndicesPrefsKey = "VipStageClearedStageIndices";
    static constexpr std::string_view PlayedStageIndicesPrefsKey = "VipStagePlayedStageIndices;";

    using Deps = Engine::DI::Deps<Core::Domain::ISendAnalyticsEvent, Engine::PlayerPrefs>;
    VipStageClearedStageRepository(std::shared_ptr<Core::Domain::ISendAnalyticsEvent> analyticsEvent,
                                   std::shared_ptr<Engine::PlayerPrefs> prefs);

    bool IsCleared(int stageIndex) const override;
    void MarkCleared(int stageIndex) override;
    bool IsPlayed(int stageIndex) const override;
    void MarkPlayed(int stageIndex) override;

    static std::vector<int> ParseList(std::string_view text);
    static std::string FormatList(const std::vector<int>& list);

private:
    std::shared_ptr<Core::Domain::ISendAnalyticsEvent> _analyticsEvent;
    std::shared_ptr<Engine::PlayerPrefs> _prefs;
    std::vector<int> _clearedStageIndices;
    std::vector<int> _playedStageIndices;
};

}  // namespace Vip::Repository
