#pragma once
// Hooks the physics components into the template registry.
namespace Engine {

class ComponentRegistry;

void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace Engine
