/*
 * Rewrites a renderer's material slots through one callback; putting a single material everywhere
 * is the case where that callback ignores its argument and answers the same shared instance.
 */
#include "gameplay/character/RendererMaterials.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RendererComponent.h"

namespace VCT::Presenter {

void ReplaceAllMaterials(Engine::RendererComponent& renderer, const std::shared_ptr<Engine::Material>& material) {
    MapAllMaterials(renderer, [&material](const Engine::Material*) { return material; });
}

void MapAllMaterials(Engine::RendererComponent& renderer,
                     const std::function<std::shared_ptr<Engine::Material>(const Engine::Material*)>& make) {
    if (auto* mesh = dynamic_cast<Engine::MeshRenderer*>(&renderer); mesh && !mesh->SharedMaterials().empty()) {
        std::vector<std::shared_ptr<Engine::Material>> slots;
        slots.reserve(mesh->SharedMaterials().size());
        // The new list is built in slot order and set in one go, so the loop never walks a list
        // being changed.
        for (const auto& slot : mesh->SharedMaterials()) slots.push_back(make(slot.get()));
        mesh->SetSharedMaterials(std::move(slots));
    }
    // Runs for mesh renderers too: with three slots, `make` is called four times.
    renderer.SetSharedMaterial(make(renderer.SharedMaterial().get()));
}

}  // namespace VCT::Presenter
