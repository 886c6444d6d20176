/*
 * Chooses the next scene by scanning done-marks that live in the preference store, while the scene
 * list and the fixed scene live in memory. Asking for the next scene marks nothing, so the same
 * name comes back until EndScenario records it as done. UseScenes caps the list at 32, which keeps
 * every shift below within the 32-bit marks.
 */
#include "frame/scene/GameScenarioDomain.h"

#include <algorithm>
#include <utility>

namespace GSM {

GameScenarioDomain::GameScenarioDomain(std::shared_ptr<GameSceneHolder> holder,
                                       std::shared_ptr<Engine::PlayerPrefs> prefs, std::shared_ptr<Engine::Log> log)
    : _prefs(std::move(prefs)), _log(std::move(log)) {
    if (holder && !holder->SceneNames().empty()) UseScenes(holder->SceneNames());
    else _log->Error("The game scene list is empty: no game scene can be loaded");
}

void GameScenarioDomain::SetScenes(std::vector<std::string> scenes) {
    if (scenes.empty()) {
        _log->Error("An empty game scene list was refused; the list stays as it was");
        return;
    }
    UseScenes(std::move(scenes));
}

// Both callers have already ruled out an empty list.
void GameScenarioDomain::UseScenes(std::vector<std::string> scenes) {
    if (scenes.size() > MaxSceneCount) {
        _log->Error("The game scene list has " + std::to_string(scenes.size()) + " scenes; only the first " +
                    std::to_string(MaxSceneCount) + " are played");
        scenes.resize(MaxSceneCount);
    }
    _scenes = std::move(scenes);
    _sceneCount = static_cast<int>(_scenes.size());
}

std::string GameScenarioDomain::GetNextSceneName() {
    if (_fixedScenario) return _fixedScenarioName;
    if (_sceneCount == 0) {
        _log->Error("No next game scene: the game scene list is empty");
        return {};
    }
    const std::uint32_t marks = ReadMarks();
    // With four scenes and marks 1011 in binary, bits 0 and 1 are set and bit 2 is clear, so scene
    // 2 is returned.
    for (int i = 0; i < _sceneCount; ++i)
        if ((marks & (std::uint32_t{1} << i)) == 0) return _scenes[static_cast<std::size_t>(i)];
    // Reached only when every listed scene is marked, for example marks 7 with three scenes.
    WriteMarks(0);
    return _scenes.front();
}

void GameScenarioDomain::EndScenario(std::string_view sceneName) {
    const auto end = _scenes.begin() + _sceneCount;
    const auto found = std::find(_scenes.begin(), end, sceneName);
    if (found == end) return;
    // The bit is added to the existing marks: finishing scene 2 with marks 3 stores 7, and
    // finishing it again changes nothing.
    WriteMarks(ReadMarks() | (std::uint32_t{1} << (found - _scenes.begin())));
}

// The name is not checked against the list, so a scene outside it can be fixed. Marks are neither
// read nor reset while the scene is fixed.
void GameScenarioDomain::FixScenario(std::string_view scenarioName) {
    _fixedScenario = true;
    _fixedScenarioName = std::string(scenarioName);
}

void GameScenarioDomain::UnFixScenario() { _fixedScenario = false; }

// The cast undoes the one in WriteMarks, so a negative stored value gives back its bit 31.
std::uint32_t GameScenarioDomain::ReadMarks() const {
    return static_cast<std::uint32_t>(_prefs->GetInt(PlayProgressSaveDataKey, 0));
}

// Bit 31 makes the stored integer negative; that is the format saves already hold.
void GameScenarioDomain::WriteMarks(std::uint32_t marks) {
    _prefs->SetInt(PlayProgressSaveDataKey, static_cast<std::int32_t>(marks));
}

}  // namespace GSM
