/*
 * Instantiates the blood template under the presenter, moves it to the contact point, turns it
 * outward and starts its particle systems. A missing template is logged on the first such call
 * only; a failed instantiation just returns null.
 */
#include "gameplay/character/CharacterBloodEffectPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"
#include "engine/render/ParticleSystem.h"

namespace VCT::Presenter {

Engine::GameObject* CharacterBloodEffectPresenter::PlayEffect(Engine::Vector3 position) {
    if (!_bloodParticle) {
        if (!_reported) {
            _reported = true;
            GetRuntime().GetLog().Warning("CharacterBloodEffectPresenter on '" + GetGameObject().Name() +
                                          "': no blood particle template; no blood is shown");
        }
        return nullptr;
    }
    Engine::GameObject* effect = Engine::Instantiate(GetRuntime(), _bloodParticle, {.parent = &GetTransform()});
    if (!effect) return nullptr;
    Engine::Transform& t = effect->GetTransform();
    t.SetPosition(position);
    // With the presenter at (0, 1, 0) and the contact at (0.5, 1, 0), forward is (0.5, 0, 0), away
    // from the body.
    t.SetForward(position - GetTransform().Position());
    for (Engine::ParticleSystem* particles : effect->GetComponentsInChildren<Engine::ParticleSystem>()) particles->Play();
    return effect;
}

}  // namespace VCT::Presenter
