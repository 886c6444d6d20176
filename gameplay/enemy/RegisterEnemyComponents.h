#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Gameplay {
// The enemy framework's components (the enemy kinds register their own).
void RegisterEnemyComponents(Engine::ComponentRegistry& registry);
}  // namespace Gameplay
