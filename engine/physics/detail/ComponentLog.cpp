#include "engine/physics/detail/ComponentLog.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine::PhysicsDetail {

void Warn(const Component& component, std::string_view text) {
    component.GetRuntime().GetLog().Warning(std::string(component.TypeName()) + " on '" +
                                            component.GetGameObject().Name() + "': " + std::string(text));
}

bool Refused(const Component& component, bool finite, std::string_view what) {
    if (finite) return false;
    Warn(component, "refused a non-finite or out-of-range " + std::string(what));
    return true;
}

bool RefusedMass(const Component& component, float mass, float kept) {
    if (Refused(component, std::isfinite(mass), "mass")) return true;
    if (mass > 0 && mass <= MaxBodyMass) return false;
    Warn(component, "mass " + std::to_string(mass) + " must be positive and at most " + std::to_string(MaxBodyMass) +
                        "; keeping " + std::to_string(kept));
    return true;
}

}  // namespace Engine::PhysicsDetail
