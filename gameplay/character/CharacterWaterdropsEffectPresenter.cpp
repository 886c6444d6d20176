/*
 * Applies the wet material first, then plays the linked particle systems; empty links are skipped
 * without a log line.
 */
#include "gameplay/character/CharacterWaterdropsEffectPresenter.h"

#include "engine/render/ParticleSystem.h"

namespace VCT::Presenter {

void CharacterWaterdropsEffectPresenter::PlayEffect() {
    if (auto* wet = _wetMaterialPresenter.Get()) wet->ApplyWetMaterial();
    for (const auto& effect : _waterdropsEffects)
        if (auto* particles = effect.Get()) particles->Play();
}

}  // namespace VCT::Presenter
