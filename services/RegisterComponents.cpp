/*
 * Makes the house ads and notification presenters known to the component registry; each component
 * type needs its own Register call here.
 */
#include "services/RegisterComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "services/houseads/HouseAdsPresenter.h"
#include "services/notification/NotificationPresenter.h"

namespace Services {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Register<InGame::Presenter::HouseAdsPresenter>();
    registry.Register<InGame::Presenter::NotificationPresenter>();
}

}  // namespace Services
