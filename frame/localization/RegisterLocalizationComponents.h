#pragma once
namespace Engine {
class ComponentRegistry;
}

namespace Frame {

// LocalizationInitializer, LocalizedTextPresenter and LocalizedSpritePresenter.
void RegisterLocalizationComponents(Engine::ComponentRegistry& registry);

}  // namespace Frame
