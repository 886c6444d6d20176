/*
 * Filters what enters the water, picks a splash size from the object's name and places one drop
 * effect as a child of the surface.
 */
#include "gameplay/mechanism/WaterSurfacePresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/Collider2D.h"
#include "gameplay/mechanism/MechanismSupport.h"

namespace VCT::Presenter {

void WaterSurfacePresenter::OnTriggerEnter2D(Engine::Collider2D& other) {
    const Engine::GameObject& object = other.GetGameObject();
    // An object named exactly "Step" splashes without a body of its own; anything else needs one.
    if (!MechanismSupport::OwnBody(other) && object.Name() != "Step") return;
    if (!_dropEffect) return;
    const std::string& name = object.Name();
    // The names match anywhere in the string, so a prefix or suffix does not matter.
    const bool small = name.find("Raindrops") != std::string::npos || name.find("SpikeBall") != std::string::npos;
    const float scale = small ? SmallSplashScale : 1.0f;
    const Engine::Vector2 nearest = other.ClosestPoint(GetTransform().Position().XY());

    Engine::InstantiateOptions options;
    options.parent = &GetTransform();
    options.position = Engine::Vector3(nearest.x, nearest.y + SplashRise, 0);
    Engine::GameObject* splash = Engine::Instantiate(GetRuntime(), _dropEffect, options);
    if (!splash) return;
    Engine::Transform& t = splash->GetTransform();
    // Multiplies the template's own scale instead of replacing it: 2 becomes 0.5 for a small
    // splash.
    t.SetLocalScale(t.LocalScale() * scale);
}

}  // namespace VCT::Presenter
