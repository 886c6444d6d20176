#pragma once
// The wet look: every renderer under the presenter's parent gets its own glossier, darker copy of
// its materials, and the face cries. Reachable from scene data only.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Named.h"

namespace VCT::Presenter {

class CharacterWetMaterialPresenter final : public Engine::Named<CharacterWetMaterialPresenter> {
public:
    static constexpr std::string_view TypeName = "CharacterWetMaterialPresenter";
    template <class F>
    void Fields(F&) {}

    // Material property of the surface's gloss.
    static constexpr std::string_view Smoothness = "_Glossiness";
    static constexpr float WetSmoothness = 0.7f;
    static constexpr float WetValueFactor = 0.8f;

    void ApplyWetMaterial();

    // The colour a wet surface takes: value (of hue, saturation, value) times 0.8, alpha 1.
    static Engine::Color WetColor(Engine::Color color);
};

}  // namespace VCT::Presenter
