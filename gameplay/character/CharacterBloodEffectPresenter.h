#pragma once
// Blood particles at a contact point, sprayed away from the presenter's own position. Place the
// presenter at the middle of the body so the spray points outward.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Named.h"
#include "engine/data/TemplateRef.h"

namespace VCT::Presenter {

class CharacterBloodEffectPresenter final : public Engine::Named<CharacterBloodEffectPresenter> {
public:
    static constexpr std::string_view TypeName = "CharacterBloodEffectPresenter";
    template <class F>
    void Fields(F& f) {
        f("_bloodParticle", _bloodParticle);
    }

    // The effect object, or null when there is no template (logged once).
    Engine::GameObject* PlayEffect(Engine::Vector3 position);

    void SetBloodParticle(Engine::TemplateRef particle) { _bloodParticle = std::move(particle); }

private:
    Engine::TemplateRef _bloodParticle;
    bool _reported = false;
};

}  // namespace VCT::Presenter
