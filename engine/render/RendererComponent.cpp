/*
 * Gives a renderer its own material on first request, copied from the shared one or default-made.
 */
#include "engine/render/RendererComponent.h"

namespace Engine {

Material& RendererComponent::GetMaterial() {
    if (!_ownsMaterial) {
        _material = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>();
        _ownsMaterial = true;
    }
    return *_material;
}

}  // namespace Engine
