#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Gameplay {
// The emitters the clear judge waits for (cannon, cloud, dynamite, dropper, fountain, popcorn, launch pad).
void RegisterHazardEmitters(Engine::ComponentRegistry& registry);
}  // namespace Gameplay
