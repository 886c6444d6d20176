/*
 * Turns two game phases into sounds: GameClear plays the clear sound and GameOver the miss sound.
 * Inject fetches both services first, then Awake subscribes to the phase stream; the subscriptions
 * are bound to the component's lifetime.
 */
#include "gameplay/feedback/GameSoundPresenter.h"

#include "contracts/PhaseConversions.h"
#include "contracts/frame/ISound.h"
#include "contracts/frame/VellumcrestGamePhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"

namespace VCT::Presenter {

using VCT::Definition::VellumcrestGamePhase;

void GameSoundPresenter::Inject(Engine::DI::Container& container) {
    _sound = container.TryResolve<Core::Service::ISound>();
    _gamePhasePresenter = container.TryResolve<GPM::IGamePhasePresenter>();
}

void GameSoundPresenter::Awake() {
    // Only the phase source is checked here; a missing sound service is not logged and shows up as
    // silence in the two play methods.
    if (!_gamePhasePresenter) {
        GetRuntime().GetLog().Error("GameSoundPresenter on '" + GetGameObject().Name() + "' was not injected; it stays silent");
        return;
    }
    auto phases = _gamePhasePresenter->ObservablePhase<VellumcrestGamePhase>();
    phases.Where([](VellumcrestGamePhase p) { return p == VellumcrestGamePhase::GameClear; })
        .Subscribe([this] { PlayClearSound(); })
        .AddTo(Lifetime());
    phases.Where([](VellumcrestGamePhase p) { return p == VellumcrestGamePhase::GameOver; })
        .Subscribe([this] { PlayMissSound(); })
        .AddTo(Lifetime());
}

void GameSoundPresenter::PlayClearSound() {
    if (_sound) _sound->PlayerClearSound();
}

void GameSoundPresenter::PlayMissSound() {
    if (_sound) _sound->PlayMissSound();
}

}  // namespace VCT::Presenter
