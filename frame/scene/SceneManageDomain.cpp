/*
 * Runs each scene change as an asynchronous unload followed by an additive load, guarded by one
 * flag. A request claims the flag in BeginChange, UnloadCurrentThen removes the current scene and
 * runs the request's load step, and LoadSceneAdditive frees the flag when the load ends or fails.
 * A path that claims the flag has to reach EndChange, or later requests are ignored.
 */
#include "frame/scene/SceneManageDomain.h"

#include <utility>

namespace GSM {

SceneManageDomain::SceneManageDomain(std::shared_ptr<IGameScenario> gameScenario, Engine::Runtime& runtime)
    : _gameScenario(std::move(gameScenario)), _scenes(runtime.Scenes()), _log(runtime.GetLog()) {
    // The result can be dropped: _changing starts false, so this first claim succeeds.
    BeginChange("the first game scene");
    LoadSceneAdditive(_gameScenario->GetNextSceneName());
}

bool SceneManageDomain::BeginChange(std::string_view request) {
    if (_changing) {
        _log.Warning("Scene change ignored: " + std::string(request) + " was asked for while the change to '" +
                     _currentScene + "' is still running");
        return false;
    }
    _changing = true;
    return true;
}

void SceneManageDomain::ReloadScene() {
    if (_currentScene.empty()) {
        _log.Warning("Scene change ignored: ReloadScene was asked for with no game scene loaded");
        return;
    }
    if (!BeginChange("ReloadScene")) return;
    UnloadCurrentThen([this, scene = _currentScene] { LoadSceneAdditive(scene); });
}

void SceneManageDomain::NextScene() {
    if (!BeginChange("NextScene")) return;
    // The scenario is asked for the next name only once the unload has succeeded, so a failed
    // unload does not call GetNextSceneName.
    UnloadCurrentThen([this] { LoadSceneAdditive(_gameScenario->GetNextSceneName()); });
}

void SceneManageDomain::GameClear() {
    if (!_currentScene.empty()) _gameScenario->EndScenario(_currentScene);
}

void SceneManageDomain::ChallengeStageMenu() {
    if (!BeginChange("ChallengeStageMenu")) return;
    UnloadCurrentThen([this] { LoadSceneAdditive(std::string(ChallengeStageMenuSceneName)); });
}

void SceneManageDomain::VipStageMenu() {
    if (!BeginChange("VipStageMenu")) return;
    UnloadCurrentThen([this] { LoadSceneAdditive(std::string(VipStageMenuSceneName)); });
}

void SceneManageDomain::UnloadCurrentThen(std::function<void()> then) {
    if (_currentScene.empty()) {
        // With nothing to unload, the load step runs at once, inside the request's own call.
        then();
        return;
    }
    auto op = _scenes.UnloadSceneAsync(_currentScene);
    op->OnCompleted([this, alive = _lifetime.Token(), scene = _currentScene,
                     then = std::move(then)](const Engine::AsyncOperation& done) {
        // The captured token is tested before any member is touched, since `this` dangles once the
        // object is gone.
        if (!alive.IsAlive()) return;
        if (done.Succeeded()) {
            then();
            return;
        }
        _log.Error("Scene change stopped: unloading '" + scene + "' failed (" + done.Error() +
                   "); nothing was loaded");
        // A scene that is not loaded at all must not block every later change.
        if (!_scenes.GetSceneByName(scene)) _currentScene.clear();
        // While the scene is still loaded its name is kept, so the next request tries to unload it
        // again.
        EndChange();
    });
}

void SceneManageDomain::LoadSceneAdditive(std::string sceneName) {
    // Set before the load starts, so CurrentScene already names the scene on its way in; an empty
    // name leaves no scene to unload next time.
    _currentScene = sceneName;
    if (sceneName.empty()) {
        _log.Error("Scene change stopped: there is no scene to load");
        EndChange();
        return;
    }
    auto op = _scenes.LoadSceneAsync(sceneName, Engine::LoadSceneMode::Additive);
    op->OnCompleted([this, alive = _lifetime.Token(), sceneName](const Engine::AsyncOperation& done) {
        if (!alive.IsAlive()) return;
        if (done.Succeeded()) {
            _scenes.SetActiveScene(_scenes.GetSceneByName(sceneName));
        } else {
            _log.Error("Scene change stopped: loading '" + sceneName + "' failed (" + done.Error() + ")");
            // With the name cleared, the next request skips the unload and goes straight to its
            // load step.
            _currentScene.clear();
        }
        EndChange();
    });
}

}  // namespace GSM
