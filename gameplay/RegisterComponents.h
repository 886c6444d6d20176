#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Gameplay {
// Every template component of the gameplay subsystem, one call per feature folder.
void RegisterComponents(Engine::ComponentRegistry& registry);
}  // namespace Gameplay
