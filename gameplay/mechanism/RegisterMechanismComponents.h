#pragma once
namespace Engine {
class ComponentRegistry;
}

namespace Gameplay {

// The stage's passive mechanisms and its moving and redirecting parts.
void RegisterMechanismComponents(Engine::ComponentRegistry& registry);

}  // namespace Gameplay
