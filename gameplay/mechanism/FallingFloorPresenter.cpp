/*
 * The first collision starts a task that shakes the skin, waits, then disables the box collider
 * and adds a 2D body so the floor drops.
 */
#include "gameplay/mechanism/FallingFloorPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/TweenManager.h"

namespace VCT::Presenter {

void FallingFloorPresenter::OnCollisionEnter2D(const Engine::Collision2D&) {
    if (_fallDown) return;
    _fallDown = true;
    Fall().Forget(GetRuntime().Scheduler(), Lifetime());
}

Engine::Tasks::Task<> FallingFloorPresenter::Fall() {
    if (_skin) {
        // The tween callbacks hold their own weak reference, not this component, and test it on
        // each call because the skin may be destroyed mid-shake.
        Engine::Ref<Engine::Transform> skin = _skin;
        GetRuntime().Tweens().Shake(
            [skin] { return skin ? skin->LocalPosition() : Engine::Vector3{}; },
            [skin](Engine::Vector3 p) {
                if (skin) skin->SetLocalPosition(p);
            },
            _delay, Engine::Vector3(ShakeStrength, 0, 0), ShakeVibrato, ShakeRandomness, true);
    }
    // The shake is not awaited, so it and this wait run side by side for the same _delay.
    co_await Engine::Tasks::Delay(_delay);
    if (auto* collider = GetGameObject().GetComponent<Engine::BoxCollider2D>()) collider->SetEnabled(false);
    GetGameObject().AddComponent<Engine::Rigidbody2D>();
}

}  // namespace VCT::Presenter
