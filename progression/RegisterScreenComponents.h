#pragma once

namespace Engine { class ComponentRegistry; }

namespace Progression {
// The title, HUD, settings and result screens and the button effects.
void RegisterScreenComponents(Engine::ComponentRegistry& registry);
}  // namespace Progression
