#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Gameplay {
// The play feedback and cosmetic effect components.
void RegisterFeedbackComponents(Engine::ComponentRegistry& registry);
}  // namespace Gameplay
