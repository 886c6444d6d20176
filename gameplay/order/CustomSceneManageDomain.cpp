/*
 * Puts a waiting step in front of the real scene manager. The constructor starts a task that
 * creates the manager once the stage order is complete, and the public scene changes reach it
 * through Forward, which returns null until then.
 */
#include "gameplay/order/CustomSceneManageDomain.h"

#include <string>
#include <utility>

#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Scheduler.h"

namespace VCT::Domain {

CustomSceneManageDomain::CustomSceneManageDomain(std::shared_ptr<GSM::IGameScenario> gameScenario,
                                                 std::shared_ptr<ILoadStageIndexProvider> loadStageIndexProvider,
                                                 std::shared_ptr<Engine::Runtime> runtime)
    : _gameScenario(std::move(gameScenario)), _loadStageIndexProvider(std::move(loadStageIndexProvider)),
      _runtime(std::move(runtime)) {
    // The task uses `this`, so it runs under the lifetime token and is tied to this object's life.
    // It starts in the body, after all members have been built.
    _runtime->Scheduler().Run(WaitForStageOrder(), _lifetime.Token());
}

Engine::Tasks::Task<> CustomSceneManageDomain::WaitForStageOrder() {
    co_await Engine::Tasks::WaitUntil([this] { return _loadStageIndexProvider->Completed(); });
    _sceneManageDomain = std::make_unique<GSM::SceneManageDomain>(_gameScenario, *_runtime);
}

// The returned pointer stays owned by this object, and callers must check it for null. The request
// name serves only the warning.
GSM::SceneManageDomain* CustomSceneManageDomain::Forward(std::string_view request) {
    if (!_sceneManageDomain)
        _runtime->GetLog().Warning("Scene change ignored: " + std::string(request) +
                                   " was asked for before the stage order was ready");
    return _sceneManageDomain.get();
}

// This and the four methods below share one pattern: a request made too early is dropped, not
// queued, so the caller has to ask again.
void CustomSceneManageDomain::ReloadScene() {
    if (auto* scenes = Forward("ReloadScene")) scenes->ReloadScene();
}
void CustomSceneManageDomain::NextScene() {
    if (auto* scenes = Forward("NextScene")) scenes->NextScene();
}
void CustomSceneManageDomain::GameClear() {
    if (auto* scenes = Forward("GameClear")) scenes->GameClear();
}
void CustomSceneManageDomain::ChallengeStageMenu() {
    if (auto* scenes = Forward("ChallengeStageMenu")) scenes->ChallengeStageMenu();
}
void CustomSceneManageDomain::VipStageMenu() {
    if (auto* scenes = Forward("VipStageMenu")) scenes->VipStageMenu();
}

}  // namespace VCT::Domain
