/*
 * Moves a wall along a fixed line by a progress value, where 0 is the start and 1 the target.
 * Awake captures both ends and their distance, and FixedUpdate advances the progress, places the
 * body and hands the renderer its position.
 */
#include "gameplay/mechanism/MovingWallPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "gameplay/mechanism/MechanismSupport.h"

namespace VCT::Presenter {

const int MovingWallPresenter::UvRoot = Engine::MaterialPropertyBlock::PropertyToId("_UvRoot");

namespace {
// Below this the wall has nowhere to go: a pass would take no time and the step would divide by zero.
constexpr float MinDistance = 1e-5f;
}  // namespace

void MovingWallPresenter::Awake() {
    _rigidbody = GetGameObject().GetComponent<Engine::Rigidbody2D>();
    _renderer = GetGameObject().GetComponent<Engine::RendererComponent>();
    // Both ends are read once, so a target point that moves later, even as a child of the wall,
    // does not shift the path.
    _from = GetTransform().Position();
    _to = _targetPoint ? _targetPoint->Position() : _from;
    _distance = Engine::Vector3::Distance(_from, _to);
    if (!_rigidbody) MechanismSupport::Report(*this, "_rigidbody", "is missing: the wall needs a Rigidbody2D of its own");
    if (!_targetPoint) MechanismSupport::Report(*this, "_targetPoint", "is not set; the wall stays where it is");
}

void MovingWallPresenter::FixedUpdate() {
    if (!_rigidbody || !_rigidbody->Simulated()) return;
    if (_distance > MinDistance) {
        // Speed becomes a share of the path: at speed 5 over 10 units, a 0.02 s step adds 0.01, so
        // one pass takes 100 steps.
        const float step = GetRuntime().GetTime().FixedDeltaTime() * _moveSpeed / _distance;
        if (_moveForward) {
            _progress += step;
            // The turn comes only after the end is passed, so progress may overshoot by a step;
            // the clamp below keeps the wall on the path. Without repetition the direction never
            // flips and the wall stays at the target.
            if (_progress > 1 && _repetitiveMovement) _moveForward = false;
        } else {
            _progress -= step;
            if (_progress < 0 && _repetitiveMovement) _moveForward = true;
        }
    }
    // This also runs when there is no distance to cover, which holds the body at its start.
    const Engine::Vector3 at = Engine::Vector3::Lerp(_from, _to, Engine::Clamp01(_progress));
    _rigidbody->MovePosition(at.XY());
    _rigidbody->SetVelocity({});
    if (_renderer) {
        const Engine::Vector3 now = GetTransform().Position();
        _block.SetVector(UvRoot, {now.x, now.y, now.z, 0});
        _renderer->SetPropertyBlock(_block);
    }
}

}  // namespace VCT::Presenter
