/*
 * Declares the registration call without pulling in the registry's own header.
 */
#pragma once
namespace Engine {
class ComponentRegistry;
}

namespace Frame {

// NetworkErrorDialogPresenter.
void RegisterOfflineComponents(Engine::ComponentRegistry& registry);

}  // namespace Frame
