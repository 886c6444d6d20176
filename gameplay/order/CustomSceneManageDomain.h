#pragma once
// The scene controller as the rest of the game sees it: waits, from the frame loop, until the stage
// order is ready, then builds the scene manager (which loads the first game scene) and forwards
// every scene change to it. A change asked for before then has nowhere to go: it is logged and
// ignored.
#include <memory>
#include <string_view>

#include "contracts/frame/IGameScenario.h"
#include "contracts/frame/ISceneController.h"
#include "contracts/gameplay/ILoadStageIndexProvider.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/tasks/Task.h"
#include "frame/scene/SceneManageDomain.h"

namespace VCT::Domain {

class CustomSceneManageDomain final : public GSM::ISceneController {
public:
    using Deps = Engine::DI::Deps<GSM::IGameScenario, ILoadStageIndexProvider, Engine::Runtime>;
    CustomSceneManageDomain(std::shared_ptr<GSM::IGameScenario> gameScenario,
                            std::shared_ptr<ILoadStageIndexProvider> loadStageIndexProvider,
                            std::shared_ptr<Engine::Runtime> runtime);
    CustomSceneManageDomain(const CustomSceneManageDomain&) = delete;
    CustomSceneManageDomain& operator=(const CustomSceneManageDomain&) = delete;

    void ReloadScene() override;
    void NextScene() override;
    void GameClear() override;
    void ChallengeStageMenu() override;
    void VipStageMenu() override;

    // Null until the order is ready.
    GSM::SceneManageDomain* SceneManager() const { return _sceneManageDomain.get(); }

private:
    Engine::Tasks::Task<> WaitForStageOrder();
    GSM::SceneManageDomain* Forward(std::string_view request);

    std::shared_ptr<GSM::IGameScenario> _gameScenario;
    std::shared_ptr<ILoadStageIndexProvider> _loadStageIndexProvider;
    std::shared_ptr<Engine::Runtime> _runtime;
    std::unique_ptr<GSM::SceneManageDomain> _sceneManageDomain;
    Engine::Lifetime _lifetime;
};

}  // namespace VCT::Domain
