#include "gameplay/emitter/LaunchPadPresenter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider2D.h"
#include "engine/tasks/Tasks.h"
#include "gameplay/emitter/HazardSupport.h"

namespace VCT::Presenter {

Engine::Vector2 LaunchPadPresenter::LaunchVelocity(Engine::Vector2 from, Engine::Vector2 to, float speed) {
    const float flightTime = 1.0f / speed;
    return {(to.x - from.x) * speed, (to.y - from.y) / flightTime + HalfGravity * flightTime};
}

void LaunchPadPresenter::Inject(Engine::DI::Container& container) {
    _clearJudge = container.TryResolve<Domain::IClearJudge>();
}

void LaunchPadPresenter::Awake() {
    if (!HazardSupport::RequireSet(*this, "_clearJudge", _clearJudge != nullptr)) return;
    HazardSupport::Register(*_clearJudge, *this);
    // The flight time is 1 / `_speed`: a pad without a usable speed catches nothing.
    _usable = HazardSupport::RequirePositive(*this, "_speed", _speed);
    HazardSupport::RequireSet(*this, "_targetPoint", static_cast<bool>(_targetPoint));
    _hasBarrel = static_cast<bool>(_barrel);
}

void LaunchPadPresenter::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!_usable || _fired) return;
    Engine::GameObject& object = other.GetGameObject();
    if (object.CompareTag("Line")) return;
    auto* body = object.GetComponent<Engine::Rigidbody2D>();
    if (!body) return;
    const Engine::Vector3 pad = GetTransform().Position();
    object.GetTransform().SetPosition(pad);
    body->SetPosition(pad.XY());
    Launch(body).Forget(GetRuntime().Scheduler(), Lifetime());
}

void LaunchPadPresenter::OnDestroy() {
    // A pad that goes away mid-aim must not leave its bodies hanging in the air.
    for (const auto& body : _held)
        if (body) body->SetSimulated(true);
    _held.clear();
}

Engine::Tasks::Task<> LaunchPadPresenter::Launch(Engine::Ref<Engine::Rigidbody2D> body) {
    Hold(body);

    const Engine::Vector2 from = body->Position();
    // Without a target the body goes straight up and lands back on the pad.
    const Engine::Vector2 to = _targetPoint ? _targetPoint->Position().XY() : from;
    const Engine::Vector2 velocity = LaunchVelocity(from, to, _speed);
    if (!velocity.IsFinite()) {
        HazardSupport::Report(*this, "_speed", "gives no usable launch velocity; the body is let go");
        _usable = false;  // it would only catch the body again
        Release(body);
        co_return;
    }

    const Engine::Vector3 initialUp = _barrel ? _barrel->Up() : Engine::Vector3::Up();
    const Engine::Vector3 aim(velocity, 0);
    float elapsed = 0;
    while (elapsed < _fireDelay) {
        co_await Engine::Tasks::NextFrame();
        elapsed += GetRuntime().GetTime().DeltaTime();
        if (!body) {
            Release(body);
            co_return;
        }
        if (!_barrel) {
            if (_hasBarrel) {
                // The barrel went away mid-aim: no shot, but the body must not hang in the air, and a
                // pad without its barrel catches nothing more.
                _usable = false;
                Release(body);
                co_return;
            }
            continue;
        }
        _barrel->SetUp(Engine::Vector3::Lerp(initialUp, aim, Engine::Clamp01(elapsed / _fireDelay)));
    }
    Fire(body, velocity);
}

void LaunchPadPresenter::Hold(const Engine::Ref<Engine::Rigidbody2D>& body) {
    _held.push_back(body);
    _finishAction = false;
    body->SetSimulated(false);
}

void LaunchPadPresenter::Release(const Engine::Ref<Engine::Rigidbody2D>& body) {
    if (body) body->SetSimulated(true);
    // Destroyed bodies read as null: drop those along with this one.
    std::erase_if(_held, [&](const Engine::Ref<Engine::Rigidbody2D>& held) { return !held || held == body; });
    _finishAction = _held.empty();
}

void LaunchPadPresenter::Fire(const Engine::Ref<Engine::Rigidbody2D>& body, Engine::Vector2 velocity) {
    Release(body);
    body->SetPosition(body->Position());
    body->SetVelocity(velocity);
    if (_fireEffect) _fireEffect->Play();
    if (_charredPresenter) _charredPresenter->ApplyEffect();
    _fired = true;
}

}  // namespace VCT::Presenter
