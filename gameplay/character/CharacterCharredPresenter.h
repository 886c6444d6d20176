#pragma once
// Blackens a character (or an enemy) burnt by a bomb. The eyes stay white and start to blink.
#include <memory>
#include <string_view>

#include "engine/core/Named.h"

namespace Engine {
class Material;
}

namespace VCT::Presenter {

class CharacterCharredPresenter final : public Engine::Named<CharacterCharredPresenter> {
public:
    static constexpr std::string_view TypeName = "CharacterCharredPresenter";
    template <class F>
    void Fields(F& f) {
        f("_charredMaterial", _charredMaterial);
    }

    // containParent: char the presenter's parent and everything under it (a character, whose
    // presenter sits on a child of the player object); otherwise the presenter's own object (enemies).
    void ApplyCharredEffect(bool containParent);

    void SetCharredMaterial(std::shared_ptr<Engine::Material> material) { _charredMaterial = std::move(material); }

private:
    std::shared_ptr<Engine::Material> _charredMaterial;
    bool _reported = false;
};

}  // namespace VCT::Presenter
