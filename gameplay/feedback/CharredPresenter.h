#pragma once
// Chars a stage object black (the launch pad after it fires). Particles keep their own look.
#include <memory>
#include <string_view>

#include "engine/core/Named.h"

namespace Engine {
class Material;
class RendererComponent;
}  // namespace Engine

namespace VCT::Presenter {

class CharredPresenter final : public Engine::Named<CharredPresenter> {
public:
    static constexpr std::string_view TypeName = "CharredPresenter";
    template <class F>
    void Fields(F& f) {
        f("_material", _material);
    }

    void ApplyEffect();
    // Every material slot of the renderer becomes the charred material.
    void ApplyBlackMaterial(Engine::RendererComponent& renderer);

    void SetMaterial(std::shared_ptr<Engine::Material> material) { _material = std::move(material); }

private:
    std::shared_ptr<Engine::Material> _material;
    bool _reported = false;
};

}  // namespace VCT::Presenter
