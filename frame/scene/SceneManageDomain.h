#pragma once
// Performs every scene change after "Root": unloads the scene on top of it, then loads the next one
// additively and makes it the active scene. Each request returns at once and runs over the
// following frames.
//
// One change at a time: a request made while another is still running (a double tap on a menu
// button, say) is ignored with a warning, so two scenes never stack on top of "Root". A failed
// unload ends the change without loading anything; a failed load leaves no scene on top of "Root".
// Both are logged as errors.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "contracts/frame/IGameScenario.h"
#include "contracts/frame/ISceneController.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Runtime.h"

namespace GSM {

class SceneManageDomain final : public ISceneController {
public:
    static constexpr std::string_view ChallengeStageMenuSceneName = "ChallengeStageMenu";
    static constexpr std::string_view VipStageMenuSceneName = "VipStageMenu";

    // Starts loading the scenario's next scene at once.
    SceneManageDomain(std::shared_ptr<IGameScenario> gameScenario, Engine::Runtime& runtime);
    SceneManageDomain(const SceneManageDomain&) = delete;
    SceneManageDomain& operator=(const SceneManageDomain&) = delete;

    void ReloadScene() override;
    void NextScene() override;
    // Marks the current scene done; loads nothing.
    void GameClear() override;
    void ChallengeStageMenu() override;
    void VipStageMenu() override;

    // The scene on top of "Root" (or being loaded there); empty when there is none.
    const std::string& CurrentScene() const { return _currentScene; }
    bool IsChanging() const { return _changing; }

private:
    bool BeginChange(std::string_view request);
    void EndChange() { _changing = false; }
    // Unloads the current scene (when there is one), then runs `then`.
    void UnloadCurrentThen(std::function<void()> then);
    void LoadSceneAdditive(std::string sceneName);

    std::shared_ptr<IGameScenario> _gameScenario;
    Engine::SceneManager& _scenes;
    Engine::Log& _log;
    std::string _currentScene;
    bool _changing = false;
    // Scene operations may complete after this object is gone; their callbacks check it first.
    Engine::Lifetime _lifetime;
};

}  // namespace GSM
