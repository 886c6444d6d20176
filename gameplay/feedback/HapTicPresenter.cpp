/*
 * Gives touch feedback for two events: a medium impact when the line reports drawing and a heavy
 * one when the phase stream gives GameClear. Inject has to run before Awake, which subscribes to
 * both sources and binds the subscriptions to the component's lifetime.
 */
#include "gameplay/feedback/HapTicPresenter.h"

#include "contracts/PhaseConversions.h"
#include "contracts/frame/IHaptic.h"
#include "contracts/frame/VellumcrestGamePhase.h"
#include "contracts/gameplay/IDrawLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"

namespace VCT::Presenter {

using VCT::Definition::VellumcrestGamePhase;

void HapTicPresenter::Inject(Engine::DI::Container& container) {
    _gamePhasePresenter = container.TryResolve<GPM::IGamePhasePresenter>();
    _haptic = container.TryResolve<Service::IHaptic>();
    _line = container.TryResolve<VCT::Domain::IDrawLine>();
}

void HapTicPresenter::Awake() {
    // The two sources are required together: if either is missing, neither is subscribed, so a
    // missing line also stops the clear impact.
    if (!_gamePhasePresenter || !_line) {
        GetRuntime().GetLog().Error("HapTicPresenter on '" + GetGameObject().Name() + "' was not injected; it stays still");
        return;
    }
    _line->ObservableDrawLine().Subscribe([this] { OnDraw(); }).AddTo(Lifetime());
    _gamePhasePresenter->ObservablePhase<VellumcrestGamePhase>()
        .Where([](VellumcrestGamePhase p) { return p == VellumcrestGamePhase::GameClear; })
        .Subscribe([this] { OnClear(); })
        .AddTo(Lifetime());
}

void HapTicPresenter::OnDraw() {
    // The haptic service is optional; without it the events still arrive and do nothing.
    if (_haptic) _haptic->ImpactMedium();
}

void HapTicPresenter::OnClear() {
    if (_haptic) _haptic->ImpactHeavy();
}

}  // namespace VCT::Presenter
