#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Gameplay {
// The stage emitters' template components.
void RegisterEmitterComponents(Engine::ComponentRegistry& registry);
}  // namespace Gameplay
