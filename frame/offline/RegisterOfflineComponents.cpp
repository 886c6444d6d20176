/*
 * Makes the offline dialog's component type known to the registry that the caller passes in.
 */
#include "frame/offline/RegisterOfflineComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "frame/offline/NetworkErrorDialogPresenter.h"

namespace Frame {

void RegisterOfflineComponents(Engine::ComponentRegistry& registry) {
    registry.Register<Core::Presenter::NetworkErrorDialogPresenter>();
}

}  // namespace Frame
