#include "gameplay/enemy/FieldMoverPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/tasks/Tasks.h"
#include "gameplay/emitter/HazardSupport.h"

namespace VCT::Presenter {

void FieldMoverPresenter::Awake() {
    _rigidbody = GetGameObject().GetComponent<Engine::Rigidbody2D>();
    HazardSupport::RequireSet(*this, "its Rigidbody2D", static_cast<bool>(_rigidbody));
    _routePositions.clear();
    for (std::size_t i = 0; i < _routePoints.size(); ++i) {
        if (_routePoints[i]) {
            _routePositions.push_back(_routePoints[i]->Position());
        } else {
            // A hole in the route is skipped rather than walked to the origin.
            HazardSupport::Report(*this, "_routePoints", "has an empty entry at " + std::to_string(i) + "; skipped");
        }
    }
}

void FieldMoverPresenter::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!other.GetGameObject().CompareTag("Spring")) return;
    _grounded = true;
    _targetIndex = static_cast<int>(_routePositions.size());
}

void FieldMoverPresenter::OnTriggerStay2D(Engine::Collider2D&) { _grounded = true; }

void FieldMoverPresenter::OnTriggerExit2D(Engine::Collider2D&) { _grounded = false; }

Engine::Tasks::Task<> FieldMoverPresenter::Move() {
    // The enemy's flow owns this task; the mover itself may go first.
    const Engine::LifetimeToken alive = Lifetime();
    do {
        co_await Engine::Tasks::NextFrame();
    } while (alive.IsAlive() && Step());
}

bool FieldMoverPresenter::Step() {
    if (!_rigidbody || _cancelMoving) return false;
    const Engine::Vector3 position = GetTransform().Position();
    if (position.y < FallOutHeight) return false;

    _moveDeltaQueue.push_back(position - _previousPosition);
    if (_moveDeltaQueue.size() > StuckWindow) {
        Engine::Vector3 sum;
        for (const auto& delta : _moveDeltaQueue) sum += delta;
        if (sum.Magnitude() <= StuckDistance) return false;
        _moveDeltaQueue.pop_front();
    }

    if (!_grounded && !_flying) {
        // Airborne: no push. The displacement is still measured frame by frame: counted from the last
        // route step instead, an enemy that came to rest with its feet off the ground (on a ledge, by
        // its body) would never read as stuck, never finish, and hold up the clear for good.
        const Engine::Vector2 v = _rigidbody->Velocity();
        _rigidbody->SetVelocity({v.x * AirborneHorizontalKeep, v.y});
        _previousPosition = position;
        return true;
    }
    if (_targetIndex >= static_cast<int>(_routePositions.size())) return false;

    const Engine::Vector3 target = _routePositions[static_cast<std::size_t>(_targetIndex)];
    const Engine::Vector3 direction = (target - position).Normalized();
    _rigidbody->AddForce(direction.XY() * PushStrength, Engine::ForceMode2D::Impulse);
    _rigidbody->SetVelocity(_rigidbody->Velocity() * VelocityKeep);
    if (!_ignoreLookForward && GetTransform().ChildCount() > 0)
        GetTransform().GetChild(0)->SetForward({direction.x * PushStrength, 0, direction.z * PushStrength});
    if (Engine::Vector2::Distance(position.XY(), target.XY()) < ReachDistance) ++_targetIndex;
    _previousPosition = position;
    return true;
}

}  // namespace VCT::Presenter
