#pragma once
// Picks the next game scene from the scene list and keeps a done-mark for every scene cleared since
// the marks were last reset: bit i of the unprefixed integer "GameScenePlayProgress" (default 0) is
// scene i. The store's own save persists the marks.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/frame/IGameScenario.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frame/scene/GameSceneHolder.h"

namespace GSM {

class GameScenarioDomain final : public IGameScenario {
public:
    static constexpr std::string_view PlayProgressSaveDataKey = "GameScenePlayProgress";
    // One bit of the 32-bit marks for each scene.
    static constexpr std::size_t MaxSceneCount = 32;

    using Deps = Engine::DI::Deps<GameSceneHolder, Engine::PlayerPrefs, Engine::Log>;
    GameScenarioDomain(std::shared_ptr<GameSceneHolder> holder, std::shared_ptr<Engine::PlayerPrefs> prefs,
                       std::shared_ptr<Engine::Log> log);

    std::vector<std::string> SceneNames() const override { return _scenes; }
    // The fixed scene if one is set, else the first scene not marked done; once all are marked the
    // marks are cleared and scene 0 comes again. Empty (and logged) when the list is empty.
    std::string GetNextSceneName() override;
    // Marks the first scene of that exact name; a name not in the list (a menu) changes nothing.
    void EndScenario(std::string_view sceneName) override;
    void FixScenario(std::string_view scenarioName) override;
    void UnFixScenario() override;
    // Keeps the marks. An empty list is refused; past 32 scenes only the first 32 are kept, as the
    // marks cannot tell the others apart.
    void SetScenes(std::vector<std::string> scenes) override;

private:
    void UseScenes(std::vector<std::string> scenes);
    std::uint32_t ReadMarks() const;
    void WriteMarks(std::uint32_t marks);

    std::shared_ptr<Engine::PlayerPrefs> _prefs;
    std::shared_ptr<Engine::Log> _log;
    std::vector<std::string> _scenes;
    int _sceneCount = 0;
    bool _fixedScenario = false;
    std::string _fixedScenarioName;
};

}  // namespace GSM
