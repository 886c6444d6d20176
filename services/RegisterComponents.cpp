#include "services/RegisterComponents.h"

#include "engine/data/ComponentRegistry.h"

namespace Services {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    (void)registry;
}

}  // namespace Services
