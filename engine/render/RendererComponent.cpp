/*
 * Lists an enabled component with the runtime's Renderer and gives it a material of its own on
 * request.
 */
#include "engine/render/RendererComponent.h"

#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"

namespace Engine {

void RendererComponent::OnEnable() {
    if (auto* renderer = GetRuntime().GetSystem<Renderer>()) renderer->Track(*this);
}

void RendererComponent::OnDisable() {
    if (auto* renderer = GetRuntime().GetSystem<Renderer>()) renderer->Untrack(*this);
}

Material& RendererComponent::GetMaterial() {
    // The flag keeps later calls on one copy; SetSharedMaterial clears it.
    if (!_ownsMaterial) {
        _material = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>();
        _ownsMaterial = true;
    }
    return *_material;
}

}  // namespace Engine
