#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Gameplay {
// The twenty-nine enemy kinds that stage templates place.
void RegisterEnemyKinds(Engine::ComponentRegistry& registry);
}  // namespace Gameplay
