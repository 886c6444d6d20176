#include "progression/RegisterComponents.h"

#include "engine/data/ComponentRegistry.h"

namespace Progression {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    (void)registry;
}

}  // namespace Progression
