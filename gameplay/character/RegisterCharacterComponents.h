#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Gameplay {
// The character models' and the character effects' template components.
void RegisterCharacterComponents(Engine::ComponentRegistry& registry);
}  // namespace Gameplay
