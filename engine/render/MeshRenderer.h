#pragma once
// A mesh (MeshFilter) drawn by a MeshRenderer on the same object: sub-mesh i in materials[i]'s
// colour, the shared material's colour where there is no such entry. Flat, unlit colour.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/NamedComponent.h"
#include "engine/render/Mesh.h"
#include "engine/render/RendererComponent.h"

namespace Engine {

class MeshFilter final : public NamedComponent<MeshFilter> {
public:
    static constexpr std::string_view TypeName = "MeshFilter";
    template <class F>
    void Fields(F& f) {
        f("mesh", _mesh);
    }
    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> _mesh;
};

class MeshRenderer final : public NamedRenderer<MeshRenderer> {
public:
    static constexpr std::string_view TypeName = "MeshRenderer";
    template <class F>
    void Fields(F& f) {
        f("material", _material);
        f("materials", _materials);
        f("sortingOrder", _sortingOrder);
    }

    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) { _materials = std::move(materials); }

    void Draw(WorldPainter& painter) override;

private:
    std::vector<std::shared_ptr<Material>> _materials;
};

}  // namespace Engine
