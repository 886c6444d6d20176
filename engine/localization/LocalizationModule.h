#pragma once
// The localisation package's template components.
namespace Engine {

class ComponentRegistry;

// LocalizedText.
void RegisterLocalizationComponents(ComponentRegistry& registry);

}  // namespace Engine
