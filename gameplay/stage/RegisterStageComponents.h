#pragma once
namespace Engine {
class ComponentRegistry;
}

namespace Gameplay {

// StagePresenter, StageFramePresenter, InstantiatePlayerPresenter and SceneDisposer.
void RegisterStageComponents(Engine::ComponentRegistry& registry);

}  // namespace Gameplay
