#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Gameplay {
// The player object's template components.
void RegisterPlayerComponents(Engine::ComponentRegistry& registry);
}  // namespace Gameplay
