/*
 * Keeps one input behaviour matched to the game phase and runs it every frame. The constructor
 * makes two subscriptions: phase changes go to UpdateInputBehaviour, which swaps the behaviour,
 * and frame updates go to Update, which runs whichever is held. Both are owned by the scene's
 * disposable, not by this object, so their callbacks check a lifetime token before they touch it.
 */
#include "gameplay/input/VellumcrestInputDomain.h"

#include "contracts/PhaseConversions.h"
#include "engine/core/Runtime.h"
#include "engine/rx/FrameStreams.h"
#include "gameplay/input/PlayingInputBehaviour.h"
#include "gameplay/input/WaitStartInputBehaviour.h"

namespace VCT::Domain {

using Definition::VellumcrestGamePhase;

VellumcrestInputDomain::VellumcrestInputDomain(Engine::DI::Container& diContainer,
                                               std::shared_ptr<GPM::IGamePhasePresenter> gamePhasePresenter,
                                               std::shared_ptr<Engine::Rx::CompositeDisposable> disposable,
                                               Engine::Runtime& runtime)
    : _diContainer(diContainer) {
    // The callback captures a raw this, which the token guards: once the domain is gone, a late
    // phase value is ignored.
    gamePhasePresenter->ObservablePhase<VellumcrestGamePhase>()
        .Subscribe([this, alive = _lifetime.Token()](VellumcrestGamePhase phase) {
            if (alive.IsAlive()) UpdateInputBehaviour(phase);
        })
        .AddTo(*disposable);
    runtime.FrameStreams()
        .EveryUpdate()
        .Subscribe([this, alive = _lifetime.Token()] {
            if (alive.IsAlive()) Update();
        })
        .AddTo(*disposable);
}

std::shared_ptr<VellumcrestInputDomain> VellumcrestInputDomain::Create(Engine::DI::Container& container) {
    return std::make_shared<VellumcrestInputDomain>(container, container.Resolve<GPM::IGamePhasePresenter>(),
                                                    container.Resolve<Engine::Rx::CompositeDisposable>(),
                                                    *container.Resolve<Engine::Runtime>());
}

void VellumcrestInputDomain::UpdateInputBehaviour(VellumcrestGamePhase phase) {
    // Cleared first, so a phase without a branch below leaves null and Update does nothing. Going
    // from Playing to Playing would also build a fresh behaviour.
    _inputBehaviour.reset();
    if (phase == VellumcrestGamePhase::Playing)
        _inputBehaviour = PlayingInputBehaviour::Create(_diContainer);
    else if (phase == VellumcrestGamePhase::WaitStart)
        _inputBehaviour = WaitStartInputBehaviour::Create(_diContainer);
}

void VellumcrestInputDomain::Update() {
    // A behaviour may change the phase, which replaces it while it runs: keep it alive until it returns.
    if (auto behaviour = _inputBehaviour) behaviour->Update();
}

}  // namespace VCT::Domain
