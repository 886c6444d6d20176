#pragma once

namespace Engine { class ComponentRegistry; }

namespace Services {
// Every template component of this subsystem.
void RegisterComponents(Engine::ComponentRegistry& registry);
}  // namespace Services
