#pragma once

namespace Engine { class ComponentRegistry; }

namespace Progression {
// Every template component of this subsystem.
void RegisterComponents(Engine::ComponentRegistry& registry);
}  // namespace Progression
