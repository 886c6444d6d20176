/*
 * Swings a hammer back and forth by torque once a stroke has been finished. Update pushes in the
 * current direction, and passing the angle limit on that side brakes the body and reverses the
 * push.
 */
#include "gameplay/mechanism/HummerPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/rx/Observable.h"
#include "gameplay/mechanism/MechanismSupport.h"

namespace VCT::Presenter {

void HummerPresenter::Inject(Engine::DI::Container& container) { _drawLine = container.TryResolve<Domain::IDrawLine>(); }

void HummerPresenter::Awake() {
    _cachedPosition = GetTransform().Position();
    if (!_rigidbody) MechanismSupport::Report(*this, "_rigidbody", "is not set; the hammer never swings");
    if (!_drawLine) {
        MechanismSupport::Report(*this, "_drawLine", "is not injected; the hammer never swings");
        return;
    }
    // The callback captures this, so the subscription is tied to the component's lifetime.
    _drawLine->ObservableFinishDrawing().Subscribe([this](const auto&) { _moving = true; }).AddTo(Lifetime());
}

void HummerPresenter::Update() {
    if (!_moving || !_rigidbody) return;
    const float a = GetTransform().EulerAngles().z;
    const float torque = GetTransform().LocalScale().x * TorquePerScale;
    if (_rotateClockwise) {
        _rigidbody->AddTorque(-torque, Engine::ForceMode2D::Impulse);
        // Angles run from 0 to 360, so a clockwise turn of 70 degrees reads as 290 and reverses
        // the swing; the other side turns past 60.
        if (a > 180 && a < 300) {
            _rigidbody->SetAngularVelocity(_rigidbody->AngularVelocity() * BrakeFactor);
            _rotateClockwise = false;
        }
    } else {
        _rigidbody->AddTorque(torque, Engine::ForceMode2D::Impulse);
        if (a > 60 && a < 180) {
            _rigidbody->SetAngularVelocity(_rigidbody->AngularVelocity() * BrakeFactor);
            _rotateClockwise = true;
        }
    }
    // Puts the hammer back where it woke, so the torque turns it without letting it drift.
    GetTransform().SetPosition(_cachedPosition);
}

}  // namespace VCT::Presenter
