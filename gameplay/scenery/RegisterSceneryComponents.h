#pragma once
namespace Engine {
class ComponentRegistry;
}

namespace Gameplay {

// The backdrop and surface skins, the hint picture, the guide path and the mesh collider maker.
void RegisterSceneryComponents(Engine::ComponentRegistry& registry);

}  // namespace Gameplay
