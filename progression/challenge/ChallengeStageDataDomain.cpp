/*
 * Keeps two lists of challenge stage numbers, played and cleared, in memory and in the preferences
 * as comma separated text. The constructor loads both through Parse; after that queries read
 * memory only, and Record is the one path that adds a number and writes the list back. MarkPlayed
 * and MarkCleared also send an analytics event the first time a stage is recorded. A fresh start
 * mark lives in memory alone and is consumed by TakeFreshStart.
 */
#include "progression/challenge/ChallengeStageDataDomain.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace VCT::Domain {

ChallengeStageDataDomain::ChallengeStageDataDomain(std::shared_ptr<Core::Domain::ISendAnalyticsEvent> sendAnalyticsEvent,
                                                   std::shared_ptr<Engine::PlayerPrefs> prefs,
                                                   std::shared_ptr<Engine::Log> log)
    : _sendAnalyticsEvent(std::move(sendAnalyticsEvent)), _prefs(std::move(prefs)), _log(std::move(log)) {
    // Done in the body because Load needs both the preferences and the log to be in place.
    _clearedStageIndices = Load(ClearedStageIndicesPrefsKey);
    _playedStageIndices = Load(PlayedStageIndicesPrefsKey);
}

std::string ChallengeStageDataDomain::Format(const std::vector<int>& stages) {
    std::string text;
    for (int stage : stages) {
        if (!text.empty()) text += ',';
        text += std::to_string(stage);
    }
    return text;
}

// Keeps the good entries in their stored order and reports through clean whether any was dropped.
// For example "3,x,3,7" gives 3 and 7 with clean false, for the letter and the repeated 3. Empty
// text is a valid empty list.
std::vector<int> ChallengeStageDataDomain::Parse(std::string_view text, bool& clean) {
    clean = true;
    std::vector<int> stages;
    if (text.empty()) return stages;
    // One slot more than the highest stage, so a stage number can be the index directly.
    std::array<bool, MaxStageCount + 1> seen{};
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string_view piece = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        int value = 0;
        const char* end = piece.data() + piece.size();
        auto [ptr, ec] = std::from_chars(piece.data(), end, value);
        // The whole piece must be a number, so "5a" or "5 " is dropped, as is the empty piece
        // after a trailing comma. InRange has to be tested before the lookup in seen, which it
        // keeps within bounds.
        if (ec == std::errc() && ptr == end && InRange(value) && !seen[static_cast<std::size_t>(value)]) {
            seen[static_cast<std::size_t>(value)] = true;
            stages.push_back(value);
        } else {
            clean = false;
        }
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return stages;
}

std::vector<int> ChallengeStageDataDomain::Load(std::string_view key) const {
    const std::string stored = _prefs->GetString(key, "");
    bool clean = true;
    std::vector<int> stages = Parse(stored, clean);
    // Only warns; the stored text stays as it is until the next new record overwrites it with the
    // cleaned list.
    if (!clean)
        _log->Warning("Challenge records: \"" + std::string(key) + "\" holds \"" + stored + "\"; keeping " +
                      (stages.empty() ? std::string("none") : Format(stages)));
    return stages;
}

bool ChallengeStageDataDomain::IsCleared(int stageIndex) const {
    return std::find(_clearedStageIndices.begin(), _clearedStageIndices.end(), stageIndex) != _clearedStageIndices.end();
}

bool ChallengeStageDataDomain::IsPlayed(int stageIndex) const {
    return std::find(_playedStageIndices.begin(), _playedStageIndices.end(), stageIndex) != _playedStageIndices.end();
}

bool ChallengeStageDataDomain::Record(std::vector<int>& list, std::string_view key, int stageIndex,
                                      std::string_view operation) {
    if (!InRange(stageIndex)) {
        _log->Warning("Challenge records: " + std::string(operation) + "(" + std::to_string(stageIndex) +
                      ") refused: challenge stages are 1 to 20");
        return false;
    }
    // A stage already listed is not written again, so the list stays free of duplicates and a
    // replay costs no save.
    if (std::find(list.begin(), list.end(), stageIndex) != list.end()) return false;
    list.push_back(stageIndex);
    _prefs->SetString(key, Format(list));
    _prefs->Save();
    return true;
}

void ChallengeStageDataDomain::MarkPlayed(int stageIndex) {
    // Set on every valid start, replays included, unlike the event and the record, which happen
    // once per stage.
    if (InRange(stageIndex)) _freshStartStageIndex = stageIndex;
    // Must come before Record, which adds the stage and would make IsPlayed true, so the event
    // would not be sent.
    if (InRange(stageIndex) && !IsPlayed(stageIndex)) _sendAnalyticsEvent->SendLevelStartChallenge(stageIndex);
    Record(_playedStageIndices, PlayedStageIndicesPrefsKey, stageIndex, "MarkPlayed");
}

void ChallengeStageDataDomain::MarkCleared(int stageIndex) {
    if (InRange(stageIndex) && !IsCleared(stageIndex)) _sendAnalyticsEvent->SendLevelEndChallenge(stageIndex);
    Record(_clearedStageIndices, ClearedStageIndicesPrefsKey, stageIndex, "MarkCleared");
}

bool ChallengeStageDataDomain::TakeFreshStart(int stageIndex) {
    // Zero means no mark, which works because valid stages begin at 1. A call for another stage
    // leaves the mark in place; after MarkPlayed(4), asking for 5 gives false, then 4 gives true
    // once.
    if (_freshStartStageIndex == 0 || _freshStartStageIndex != stageIndex) return false;
    _freshStartStageIndex = 0;
    return true;
}

}  // namespace VCT::Domain
