/*
 * Sends a body that enters this trigger to the exit in one callback: velocity first, then
 * position, then rotation. SignedAngle and Rotate share the counter-clockwise convention, so the
 * angle measured by one can be passed straight to the other. Awake dresses both ends with the same
 * skin.
 */
#include "gameplay/mechanism/PortalPresenter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RendererComponent.h"
#include "gameplay/mechanism/MechanismSupport.h"

namespace VCT::Presenter {

float PortalPresenter::SignedAngle(Engine::Vector2 from, Engine::Vector2 to) {
    if (from.SqrMagnitude() <= 0 || to.SqrMagnitude() <= 0) return 0;
    // Both arguments scale with the vectors' lengths, so the inputs need not be normalized. From
    // (1, 0) to (0, 1) the cross is 1 and the dot 0, which gives 90; the opposite turn gives -90.
    return std::atan2(Engine::Vector2::Cross(from, to), Engine::Vector2::Dot(from, to)) * Engine::Rad2Deg;
}

Engine::Vector2 PortalPresenter::Rotate(Engine::Vector2 v, float degrees) {
    const float r = degrees * Engine::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

void PortalPresenter::Awake() {
    if (!_exit) {
        MechanismSupport::Report(*this, "_exit", "is not set; the portal leads nowhere");
        return;
    }
    for (Engine::Transform* end : {&GetTransform(), _exit.Get()}) {
        if (_skin) {
            Engine::InstantiateOptions options;
            options.parent = end;
            Engine::Instantiate(GetRuntime(), _skin, options);
        }
        // The end's own renderer is hidden even when no skin is set. Without an exit the early
        // return above leaves it showing.
        if (auto* placeholder = end->GetGameObject().GetComponent<Engine::RendererComponent>())
            placeholder->SetEnabled(false);
    }
}

void PortalPresenter::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!_exit) return;
    Engine::Rigidbody2D* body = MechanismSupport::OwnBody(other);
    // A collider whose body sits on another object does not pass through.
    if (!body) return;
    const float theta = SignedAngle(GetTransform().Right().XY(), _exit->Right().XY());
    // Turning keeps the speed: with an angle of 90, velocity (3, 0) becomes (0, 3).
    body->SetVelocity(Rotate(body->Velocity(), theta));
    // The body sits on the collider's object, so moving the body moves the object.
    body->SetPosition(body->GetTransform().Position().XY() + (_exit->Position() - GetTransform().Position()).XY());
    // The rotation is set outright, whatever the body had before, and wrapped to one turn: an
    // angle of 90 gives 270, and -90 gives 90.
    body->SetRotation(Engine::Repeat360(theta + 180));
}

}  // namespace VCT::Presenter
