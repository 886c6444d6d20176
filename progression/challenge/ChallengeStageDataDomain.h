#pragma once
// Which of the 20 challenge stages were played and cleared, in the order first recorded, each once:
// unprefixed strings "PlayedStageIndicesPrefsKey" and "ClearedStageIndices" holding the numbers
// joined by "," ("3,1,7"); absent or empty means none. Saved at every change, so a clear survives
// the app being killed right after it.
//
// A stored list with anything else in it keeps its valid numbers (1 to 20, each once, in order) and
// says so in one log line; the next change writes it clean.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/services/ISendAnalyticsEvent.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/prefs/PlayerPrefs.h"

namespace VCT::Domain {

class ChallengeStageDataDomain {
public:
    static constexpr int MaxStageCount = 20;
    static constexpr std::string_view ClearedStageIndicesPrefsKey = "ClearedStageIndices";
    static constexpr std::string_view PlayedStageIndicesPrefsKey = "PlayedStageIndicesPrefsKey";

    using Deps = Engine::DI::Deps<Core::Domain::ISendAnalyticsEvent, Engine::PlayerPrefs, Engine::Log>;
    ChallengeStageDataDomain(std::shared_ptr<Core::Domain::ISendAnalyticsEvent> sendAnalyticsEvent,
                             std::shared_ptr<Engine::PlayerPrefs> prefs, std::shared_ptr<Engine::Log> log);

    bool IsCleared(int stageIndex) const;
    bool IsPlayed(int stageIndex) const;
    int ClearedStageCount() const { return static_cast<int>(_clearedStageIndices.size()); }
    bool IsAllStageCleared() const { return ClearedStageCount() == MaxStageCount; }
    // The menu calls it at every start of a stage: the first time it sends the level start and
    // records the stage; every time it marks the start as a fresh one (TakeFreshStart).
    void MarkPlayed(int stageIndex);
    void MarkCleared(int stageIndex);

    // True once after the menu started this stage: the game scene that plays it starts its tries
    // afresh rather than counting the fails of whatever was played before.
    bool TakeFreshStart(int stageIndex);

    const std::vector<int>& ClearedStageIndices() const { return _clearedStageIndices; }
    const std::vector<int>& PlayedStageIndices() const { return _playedStageIndices; }

    // "3,1,7" and back; the parse keeps only numbers 1 to 20, each once, and tells whether it
    // dropped anything.
    static std::string Format(const std::vector<int>& stages);
    static std::vector<int> Parse(std::string_view text, bool& clean);

private:
    static bool InRange(int stageIndex) { return stageIndex >= 1 && stageIndex <= MaxStageCount; }
    std::vector<int> Load(std::string_view key) const;
    bool Record(std::vector<int>& list, std::string_view key, int stageIndex, std::string_view operation);

    std::shared_ptr<Core::Domain::ISendAnalyticsEvent> _sendAnalyticsEvent;
    std::shared_ptr<Engine::PlayerPrefs> _prefs;
    std::shared_ptr<Engine::Log> _log;
    std::vector<int> _clearedStageIndices;
    std::vector<int> _playedStageIndices;
    int _freshStartStageIndex = 0;
};

}  // namespace VCT::Domain
