#pragma once
// Drives an enemy's 2D body along its route, one push per rendered frame, while it stands on
// something (a trigger contact lasts) or always when it flies. The route ends at its last point,
// when the enemy is stuck, falls below the stage, touches a spring, dies, or loses its body.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Named.h"
#include "engine/physics/Rigidbody2D.h"

namespace VCT::Presenter {

class FieldMoverPresenter final : public Engine::Named<FieldMoverPresenter> {
public:
    static constexpr std::string_view TypeName = "FieldMoverPresenter";
    static constexpr float PushStrength = 20.0f;
    static constexpr float VelocityKeep = 0.85f;
    static constexpr float AirborneHorizontalKeep = 0.5f;
    static constexpr float ReachDistance = 0.1f;
    static constexpr float FallOutHeight = -5.0f;
    // Stuck: the last StuckWindow + 1 per-frame displacements add up to no more than StuckDistance.
    static constexpr std::size_t StuckWindow = 60;
    static constexpr float StuckDistance = 0.1f;

    template <class F>
    void Fields(F& f) {
        f("_routePoints", _routePoints);
        f("_flying", _flying);
        f("_ignoreLookForward", _ignoreLookForward);
    }

    // Runs the route; completes when it ends for any reason. Called once per enemy.
    Engine::Tasks::Task<> Move();
    // The running Move ends at its next frame.
    void CancelMoving() { _cancelMoving = true; }

    bool Grounded() const { return _grounded; }
    int TargetIndex() const { return _targetIndex; }

private:
    void Awake() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerStay2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;
    // One frame of the route; false when the route has ended.
    bool Step();

    std::vector<Engine::Ref<Engine::Transform>> _routePoints;
    bool _flying = false;
    bool _ignoreLookForward = false;

    Engine::Ref<Engine::Rigidbody2D> _rigidbody;
    int _targetIndex = 0;
    bool _grounded = false;
    std::vector<Engine::Vector3> _routePositions;
    Engine::Vector3 _previousPosition;
    bool _cancelMoving = false;
    std::deque<Engine::Vector3> _moveDeltaQueue;
};

}  // namespace VCT::Presenter
