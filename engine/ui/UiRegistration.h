#pragma once
// Hooks the UI module into the template registry (field lists: docs/ui.md).
namespace Engine {

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace Engine
