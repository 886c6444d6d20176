/*
 * Plays a list of particle systems each time the clear trigger is entered; Awake makes the
 * subscription and needs the trigger reference to be set by then.
 */
#include "gameplay/feedback/ClearParticleEffectPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rx/Observable.h"

namespace VCT::Presenter {

void ClearParticleEffectPresenter::Awake() {
    auto* trigger = _clearTrigger.Get();
    if (!trigger) {
        GetRuntime().GetLog().Error("ClearParticleEffectPresenter on '" + GetGameObject().Name() +
                                    "': no clear trigger; the clear effects never play");
        return;
    }
    // The callback captures this, so the subscription is tied to the component's lifetime.
    trigger->ObservableEnter().Subscribe([this] { PlayEffects(); }).AddTo(Lifetime());
}

void ClearParticleEffectPresenter::PlayEffects() {
    for (const auto& effect : _clearEffects)
        if (auto* particles = effect.Get()) particles->Play();
}

}  // namespace VCT::Presenter
