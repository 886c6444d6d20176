#pragma once
// Log lines of the physics components: "<Type> on '<object>': <text>", as warnings.
#include <string_view>

namespace Engine {
class Component;
}

namespace Engine::PhysicsDetail {

void Warn(const Component& component, std::string_view text);
// Logs and answers true for NaN or infinite input.
bool Refused(const Component& component, bool finite, std::string_view what);
// Logs and answers true unless the mass is a positive number; `kept` is the mass that stays.
bool RefusedMass(const Component& component, float mass, float kept);

}  // namespace Engine::PhysicsDetail
