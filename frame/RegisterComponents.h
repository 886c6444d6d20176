#pragma once

namespace Engine { class ComponentRegistry; }

namespace Frame {
// Every template component of the application frame.
void RegisterComponents(Engine::ComponentRegistry& registry);
}  // namespace Frame
