#include "gameplay/player/CollisionEnter2dDetector.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace VCT::Presenter {

void CollisionEnter2dDetector::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (!_onCollision) return;
    const Engine::Collider2D* own = collision.otherCollider.Get();
    if (!own || &own->GetGameObject() != &GetGameObject()) return;
    // A copy: the handler may replace the callback (or destroy this object) while it runs.
    Callback callback = _onCollision;
    callback(collision);
}

}  // namespace VCT::Presenter
