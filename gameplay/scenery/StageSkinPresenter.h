/*
 * Declares a component without serialized fields, whose one piece of state is the material
 * provider that Inject stores and Awake reads.
 */
#pragma once
// A stage surface painted with the material of the stage's theme.
#include <memory>
#include <string_view>

#include "contracts/gameplay/IStageMaterialProvider.h"
#include "engine/core/Named.h"
#include "engine/render/Material.h"

namespace VCT::Presenter {

class StageSkinPresenter final : public Engine::Named<StageSkinPresenter> {
public:
    static constexpr std::string_view TypeName = "StageSkinPresenter";

    template <class F>
    void Fields(F&) {}

    void Inject(Engine::DI::Container& container) override;
    void ApplyMaterial(std::shared_ptr<Engine::Material> material);

private:
    void Awake() override;

    // Null before Inject, and still null after it when the container has no provider.
    std::shared_ptr<Domain::IStageMaterialProvider> _materialProvide;
};

}  // namespace VCT::Presenter
