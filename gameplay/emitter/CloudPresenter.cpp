/*
 * Moves a cloud between two points frame by frame and drops rain on the way. Awake enlists it,
 * fixes the end points and subscribes to the start signal; OnStartSimulation then sets `_moving`,
 * which lets Update act. Update and StandingRain both rain through Burst and end in
 * StartFinishMark, whose delayed task sets the flag that FinishAction reports.
 */
#include "gameplay/emitter/CloudPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/rx/Observable.h"
#include "engine/tasks/Tasks.h"
#include "frame/state/GameSettings.h"
#include "gameplay/emitter/HazardSupport.h"

namespace VCT::Presenter {

void CloudPresenter::Inject(Engine::DI::Container& container) {
    _stage = container.TryResolve<Domain::IStage>();
    _clearJudge = container.TryResolve<Domain::IClearJudge>();
}

void CloudPresenter::Awake() {
    if (!HazardSupport::Enlist(*this, _clearJudge.get(), _stage.get())) {
        // `_moving` is a template field and may arrive true, so it is cleared to keep Update idle.
        _moving = false;
        _finishAction = true;
        return;
    }
    // Without both points the cloud rains where it stands.
    const Engine::Vector3 here = GetTransform().Position();
    // Read once, so moving the points later does not bend the path. With one point missing the
    // cloud glides between its own position and the other point.
    _from = HazardSupport::RequireSet(*this, "_moveFrom", static_cast<bool>(_moveFrom)) ? _moveFrom->Position() : here;
    _to = HazardSupport::RequireSet(*this, "_moveTo", static_cast<bool>(_moveTo)) ? _moveTo->Position() : here;
    HazardSupport::RequireSet(*this, "_raindropsBase", static_cast<bool>(_raindropsBase));
    if (Core::GameSettings::ScreenShotMode) ShowStillDrops();

    // The move divides by its duration and rains every interval: a cloud without both never acts, and
    // reports finished so that the stage can still be cleared.
    const bool durationOk = HazardSupport::RequirePositive(*this, "_moveDuration", _moveDuration);
    // Checked before the combined test below, so two bad values give two warnings instead of one.
    const bool intervalOk = HazardSupport::RequirePositive(*this, "_rainingInterval", _rainingInterval);
    if (!durationOk || !intervalOk) {
        _moving = false;
        _finishAction = true;
        return;
    }
    _startSubscription = _stage->ObservableStartSimulation().Subscribe([this] { OnStartSimulation(); });
}

void CloudPresenter::OnStartSimulation() {
    // The limit is on the squared distance: ends less than about 0.00001 apart count as one point.
    // Update still runs for such a cloud, raining in place.
    if ((_to - _from).SqrMagnitude() < 9.9999994e-11f) StandingRain().Forget(GetRuntime().Scheduler(), Lifetime());
    _moving = true;
}

void CloudPresenter::Update() {
    if (!_moving) return;
    const float dt = GetRuntime().GetTime().DeltaTime();
    _movingElapsedTime += dt;
    const float t = _movingElapsedTime / _moveDuration;
    // The clamp stops the last frame from carrying the cloud past `_to`.
    GetTransform().SetPosition(Engine::Vector3::Lerp(_from, _to, Engine::Clamp01(t)));
    if (t >= 1.0f) {
        _moving = false;
        StartFinishMark(FinishDelaySeconds);
    }
    // The arrival frame rains too.
    _rainingElapsedTime += dt;
    // At most one burst a frame, and the reset drops the overshoot: with an interval of 0.5 and
    // frames of 0.2 s the sum goes 0.2, 0.4, 0.6, so it rains every 0.6 s.
    if (_rainingElapsedTime >= _rainingInterval) {
        Burst();
        _rainingElapsedTime = 0;
    }
}

Engine::Tasks::Task<> CloudPresenter::StandingRain() {
    // Counted in 32-bit steps of 0.3 below 3.0: eleven bursts.
    float counter = 0;
    do {
        Burst();
        co_await Engine::Tasks::DelayMs(StandingRainStepMs);
        counter += 0.3f;
    } while (counter < 3.0f);
    StartFinishMark(FinishDelaySeconds);
}

Engine::Tasks::Task<> CloudPresenter::FinishMark(float seconds) {
    co_await Engine::Tasks::Delay(seconds);
    _finishAction = true;
}

void CloudPresenter::StartFinishMark(float seconds) { FinishMark(seconds).Forget(GetRuntime().Scheduler(), Lifetime()); }

void CloudPresenter::Burst() {
    auto& random = GetRuntime().GetRandom();
    const Engine::Vector3 here = GetTransform().Position();
    for (int i = 0; i < DropsPerBurst; ++i) {
        const float x = random.Range(-0.5f, 0.5f);
        const float y = random.Value() * 0.3f;
        // No parent is given, so falling drops are not dragged along by the moving cloud.
        HazardSupport::Spawn(*this, _raindropsBase, here + Engine::Vector3(x, y, 0));
    }
}

void CloudPresenter::ShowStillDrops() {
    static constexpr Engine::Vector3 Offsets[] = {{-0.5f, -0.1f, -0.4f}, {0, -0.1f, -0.4f}, {0.5f, -0.1f, -0.4f}};
    const Engine::Vector3 here = GetTransform().Position();
    for (const auto& offset : Offsets) {
        Engine::GameObject* drop = HazardSupport::Spawn(*this, _raindropsBase, here + offset);
        if (!drop) continue;
        // Kinematic, so gravity does not pull the drop out of the picture.
        if (auto* body = drop->GetComponent<Engine::Rigidbody2D>()) body->SetIsKinematic(true);
        drop->GetTransform().SetParent(&GetTransform());
    }
}

}  // namespace VCT::Presenter
