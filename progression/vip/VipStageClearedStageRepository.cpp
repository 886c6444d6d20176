/*
 * Keeps two lists of VIP stage numbers, cleared and played, in memory and in the prefs. The
 * constructor reads both lists once; after that the queries are answered from memory. The first
 * mark of a stage sends an analytics event, appends the number and writes the whole list back, and
 * later marks of it do nothing.
 */
#include "progression/vip/VipStageClearedStageRepository.h"

#include <algorithm>
#include <charconv>

namespace Vip::Repository {

VipStageClearedStageRepository::VipStageClearedStageRepository(
    std::shared_ptr<Core::Domain::ISendAnalyticsEvent> analyticsEvent, std::shared_ptr<Engine::PlayerPrefs> prefs)
    : _analyticsEvent(std::move(analyticsEvent)), _prefs(std::move(prefs)) {
    _clearedStageIndices = ParseList(_prefs->GetString(ClearedStageIndicesPrefsKey, ""));
    _playedStageIndices = ParseList(_prefs->GetString(PlayedStageIndicesPrefsKey, ""));
}

std::vector<int> VipStageClearedStageRepository::ParseList(std::string_view text) {
    std::vector<int> out;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view token = text.substr(0, comma);
        int value = 0;
        auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
        // A token counts only if it is a number to its last character and not in the list yet, so
        // "3,x,3,7a,9" gives 3 and 9. An empty token or a number too large for int fails the parse
        // and is skipped too.
        if (error == std::errc() && end == token.data() + token.size() &&
            std::find(out.begin(), out.end(), value) == out.end())
            out.push_back(value);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return out;
}

std::string VipStageClearedStageRepository::FormatList(const std::vector<int>& list) {
    std::string out;
    for (int value : list) {
        // The comma goes in front of all but the first number, so an empty list gives an empty
        // string, which ParseList turns back into an empty list.
        if (!out.empty()) out += ',';
        out += std::to_string(value);
    }
    return out;
}

bool VipStageClearedStageRepository::IsCleared(int stageIndex) const {
    return std::find(_clearedStageIndices.begin(), _clearedStageIndices.end(), stageIndex) != _clearedStageIndices.end();
}

bool VipStageClearedStageRepository::IsPlayed(int stageIndex) const {
    return std::find(_playedStageIndices.begin(), _playedStageIndices.end(), stageIndex) != _playedStageIndices.end();
}

void VipStageClearedStageRepository::MarkCleared(int stageIndex) {
    if (IsCleared(stageIndex)) return;
    _analyticsEvent->SendLevelEndVip(stageIndex);
    _clearedStageIndices.push_back(stageIndex);
    _prefs->SetString(ClearedStageIndicesPrefsKey, FormatList(_clearedStageIndices));
}

void VipStageClearedStageRepository::MarkPlayed(int stageIndex) {
    if (IsPlayed(stageIndex)) return;
    _analyticsEvent->SendLevelStartVip(stageIndex);
    _playedStageIndices.push_back(stageIndex);
    _prefs->SetString(PlayedStageIndicesPrefsKey, FormatList(_playedStageIndices));
}

}  // namespace Vip::Repository
