/*
 * Ties a list of particle systems and one wet-material presenter, both filled in through Fields,
 * to a single PlayEffect call.
 */
#pragma once
// Water drops running off a soaked character. Reachable from scene data only.
#include <string_view>
#include <vector>

#include "engine/core/Named.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/character/CharacterWetMaterialPresenter.h"

namespace VCT::Presenter {

class CharacterWaterdropsEffectPresenter final : public Engine::Named<CharacterWaterdropsEffectPresenter> {
public:
    static constexpr std::string_view TypeName = "CharacterWaterdropsEffectPresenter";
    template <class F>
    void Fields(F& f) {
        // These strings are the keys the data is read by, so they have to match the saved scenes.
        f("_waterdropsEffects", _waterdropsEffects);
        f("_wetMaterialPresenter", _wetMaterialPresenter);
    }

    void PlayEffect();

private:
    std::vector<Engine::Ref<Engine::ParticleSystem>> _waterdropsEffects;
    // Optional: when empty, the drops still play without the wet look.
    Engine::Ref<CharacterWetMaterialPresenter> _wetMaterialPresenter;
};

}  // namespace VCT::Presenter
