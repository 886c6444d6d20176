#pragma once
// A bomb lying in the stage: a character or an enemy that touches it sets it off.
#include <string_view>

#include "engine/core/Named.h"
#include "engine/data/TemplateRef.h"

namespace VCT::Presenter {

class BombPresenter final : public Engine::Named<BombPresenter> {
public:
    static constexpr std::string_view TypeName = "BombPresenter";
    template <class F>
    void Fields(F& f) {
        f("_exprosionEffect", _exprosionEffect);
    }

    // Leaves the explosion effect where the bomb was and removes the bomb. A bomb explodes once:
    // two touches in the same physics step (its removal waits for the end of the frame) give one
    // explosion.
    void Explode();
    bool Exploded() const { return _exploded; }

    void SetExplosionEffect(Engine::TemplateRef effect) { _exprosionEffect = std::move(effect); }

private:
    Engine::TemplateRef _exprosionEffect;
    bool _exploded = false;
};

}  // namespace VCT::Presenter
