/*
 * Swaps the materials of the renderers found under its object for one charred material, leaving
 * out renderers whose own object has a particle system.
 */
#include "gameplay/feedback/CharredPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RendererComponent.h"
#include "gameplay/character/RendererMaterials.h"

namespace VCT::Presenter {

void CharredPresenter::ApplyEffect() {
    if (!_material) {
        // The flag limits the warning to one per component, however often the effect is asked for.
        if (!_reported) {
            _reported = true;
            GetRuntime().GetLog().Warning("CharredPresenter on '" + GetGameObject().Name() + "': no material; nothing is charred");
        }
        return;
    }
    for (Engine::RendererComponent* renderer : GetGameObject().GetComponentsInChildren<Engine::RendererComponent>())
        if (!renderer->GetGameObject().GetComponent<Engine::ParticleSystem>()) ApplyBlackMaterial(*renderer);
}

void CharredPresenter::ApplyBlackMaterial(Engine::RendererComponent& renderer) {
    // Callable from outside, so it checks the material itself; without one the renderer is left
    // alone.
    if (_material) ReplaceAllMaterials(renderer, _material);
}

}  // namespace VCT::Presenter
