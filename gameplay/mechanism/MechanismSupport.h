#pragma once
// Small pieces the stage mechanisms share: reporting a broken template value, the world box of a
// renderer, and the 2D body behind a collider.
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
}  // namespace Engine

namespace VCT::Presenter::MechanismSupport {

// One warning naming the component, its object and the field: "BoxPresenter on 'Box': _frameBase ...".
void Report(const Engine::Component& component, std::string_view field, std::string_view problem);

// The world-space box around the first renderer of the object (shape, sprite or mesh); none without one.
// Flat art has no depth: the box's z extent is 0 at the object's z.
std::optional<Engine::Bounds> RendererWorldBounds(const Engine::GameObject& object);

// The 2D body on the collider's own object; null when that object has none.
Engine::Rigidbody2D* OwnBody(const Engine::Collider2D& collider);

}  // namespace VCT::Presenter::MechanismSupport
