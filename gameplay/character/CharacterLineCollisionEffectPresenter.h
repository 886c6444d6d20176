#pragma once
// The hit spark where something struck the character, left in the world (not on the character).
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Named.h"
#include "engine/data/TemplateRef.h"

namespace VCT::Presenter {

class CharacterLineCollisionEffectPresenter final : public Engine::Named<CharacterLineCollisionEffectPresenter> {
public:
    static constexpr std::string_view TypeName = "CharacterLineCollisionEffectPresenter";
    template <class F>
    void Fields(F& f) {
        f("_collisionEffect", _collisionEffect);
    }

    // The effect object, or null when there is no template (logged once).
    Engine::GameObject* PlayCollisionEffect(Engine::Vector3 position);

    void SetCollisionEffect(Engine::TemplateRef effect) { _collisionEffect = std::move(effect); }

private:
    Engine::TemplateRef _collisionEffect;
    bool _reported = false;
};

}  // namespace VCT::Presenter
