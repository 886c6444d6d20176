#pragma once
namespace Engine {
class ComponentRegistry;
}

namespace Frame {

// SceneFadePresenter and CanvasFadePresenter.
void RegisterFadeComponents(Engine::ComponentRegistry& registry);

}  // namespace Frame
