#pragma once
// Base of the components the world pass draws: sprites, meshes, vector shapes, particles. Objects
// are drawn by sortingOrder, then far (larger z) before near, then in scene order.
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace Engine {

class WorldPainter;

class RendererComponent : public Component {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The material shared with every renderer that holds it (null: the component's own colours).
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        _material = std::move(material);
        _ownsMaterial = false;
    }
    // A copy of the shared material made on first use, so changes stay on this renderer.
    Material& GetMaterial();

    // Values laid over the material for this renderer alone; the material itself is left as it is.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _propertyBlock = block; }
    const MaterialPropertyBlock& GetPropertyBlock() const { return _propertyBlock; }

    // Called once per camera that sees the object.
    virtual void Draw(WorldPainter& painter) = 0;

    // Enabled renderers are known to the runtime's Renderer, so a frame never searches the objects.
    void OnEnable() override;
    void OnDisable() override;

protected:
    // The material's colour, or white without one.
    Color MaterialColor() const { return _material ? _material->GetColor() : Color::White(); }

    int _sortingOrder = 0;
    std::shared_ptr<Material> _material;

private:
    friend class Renderer;
    bool _ownsMaterial = false;
    MaterialPropertyBlock _propertyBlock;
    std::size_t _renderSlot = NotTracked;
    static constexpr std::size_t NotTracked = static_cast<std::size_t>(-1);
};

// Supplies the TypeName override from the derived class's static TypeName.
template <class Derived>
class NamedRenderer : public RendererComponent {
public:
    std::string_view TypeName() const override { return Derived::TypeName; }
};

}  // namespace Engine
