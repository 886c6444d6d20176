#pragma once
namespace Engine {
class ComponentRegistry;
}

namespace Gameplay {

// DrawnLinePresenter and LinePresenter.
void RegisterDrawLineComponents(Engine::ComponentRegistry& registry);

}  // namespace Gameplay
