#pragma once
// Material slots of a renderer. A mesh renderer has one slot per sub-mesh besides its shared
// material; every other renderer has the shared material alone. Charring and the wet look change
// every slot and keep their number.
#include <functional>
#include <memory>

namespace Engine {
class Material;
class RendererComponent;
}  // namespace Engine

namespace VCT::Presenter {

// Puts `material` into every slot of the renderer.
void ReplaceAllMaterials(Engine::RendererComponent& renderer, const std::shared_ptr<Engine::Material>& material);

// Replaces every slot by what `make` answers for the slot's current material (null for an empty slot).
void MapAllMaterials(Engine::RendererComponent& renderer,
                     const std::function<std::shared_ptr<Engine::Material>(const Engine::Material*)>& make);

}  // namespace VCT::Presenter
