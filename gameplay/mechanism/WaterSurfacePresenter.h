#pragma once
// A water surface that splashes where a body (or a character's feet) enters it: small drops make a
// small splash.
#include <string_view>

#include "engine/core/Named.h"
#include "engine/data/TemplateRef.h"

namespace VCT::Presenter {

class WaterSurfacePresenter final : public Engine::Named<WaterSurfacePresenter> {
public:
    static constexpr std::string_view TypeName = "WaterSurfacePresenter";
    static constexpr float SmallSplashScale = 0.25f;
    static constexpr float SplashRise = 0.05f;

    template <class F>
    void Fields(F& f) {
        f("_dropEffect", _dropEffect);
    }

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

private:
    Engine::TemplateRef _dropEffect;
};

}  // namespace VCT::Presenter
