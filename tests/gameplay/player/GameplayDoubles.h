#pragma once
// Stand-ins for the services the character and feedback components reach through the contracts.
// Each records what it was asked to do.
#include <memory>
#include <vector>

#include "contracts/PhaseConversions.h"
#include "contracts/frame/IGamePhaseController.h"
#include "contracts/frame/IGamePhasePresenter.h"
#include "contracts/frame/VellumcrestGamePhase.h"
#include "contracts/gameplay/IDrawLine.h"
#include "contracts/gameplay/IPlayer.h"
#include "engine/render/Mesh.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "tests/support/StageHarness.h"

namespace GameplayTesting {

using VCT::Definition::VellumcrestGamePhase;

// The scene's phase machine: one integer, replayed to every new subscriber, published on change.
class PhaseMachine final : public GPM::IGamePhaseController, public GPM::IGamePhasePresenter {
public:
    using GPM::IGamePhasePresenter::ObservablePhase;
    void SetPhaseValue(int phase) override { _phase.SetValue(phase); }
    Engine::Rx::Observable<int> ObservablePhase() const override { return _phase.AsObservable(); }
    int PhaseValue() const override { return _phase.Value(); }
    VellumcrestGamePhase Current() const { return Phase<VellumcrestGamePhase>(); }

private:
    Engine::Rx::ReactiveProperty<int> _phase{0};
};

// The vibration and sound doubles of the stage tests.
using RecordingHaptic = Testing::RecordingHaptic;
using RecordingSound = Testing::RecordingSound;

// The scene's fail hook: like the real one, it sets GameOver unconditionally.
class RecordingPlayer final : public VCT::Domain::IPlayer {
public:
    explicit RecordingPlayer(std::shared_ptr<GPM::IGamePhaseController> phase) : _phase(std::move(phase)) {}
    void Collision() override {
        ++collisions;
        _phase->SetPhase(VellumcrestGamePhase::GameOver);
    }
    int collisions = 0;

private:
    std::shared_ptr<GPM::IGamePhaseController> _phase;
};

class FakeDrawLine final : public VCT::Domain::IDrawLine {
public:
    Engine::Rx::Observable<std::shared_ptr<Engine::Mesh>> ObservableStartDrawing() const override {
        return _start.AsObservable();
    }
    Engine::Rx::Observable<std::vector<Engine::Vector2>> ObservableFinishDrawing() const override {
        return _finish.AsObservable();
    }
    Engine::Rx::Observable<Engine::Rx::Unit> ObservableDrawLine() const override { return _point.AsObservable(); }
    // One accepted stroke point.
    void AcceptPoint() { _point.OnNext(Engine::Rx::Unit{}); }
    // A press that starts a stroke, and a release that finishes one.
    void StartStroke() { _start.OnNext(nullptr); }
    void FinishStroke() { _finish.OnNext({}); }

private:
    Engine::Rx::Subject<std::shared_ptr<Engine::Mesh>> _start;
    Engine::Rx::Subject<std::vector<Engine::Vector2>> _finish;
    Engine::Rx::Subject<Engine::Rx::Unit> _point;
};

}  // namespace GameplayTesting
