/*
 * Draws the mesh of the MeshFilter on the same object with one painter call per sub-mesh, and
 * nothing when the filter, the mesh or its vertices are absent.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/WorldPainter.h"

namespace Engine {

void MeshRenderer::Draw(WorldPainter& painter) {
    auto* filter = GetGameObject().GetComponent<MeshFilter>();
    if (!filter || !filter->GetMesh()) return;
    const Mesh& mesh = *filter->GetMesh();
    if (mesh.VertexCount() == 0) return;
    const Affine3 toWorld = Affine3::Of(GetTransform());
    for (int sub = 0; sub < mesh.SubMeshCount(); ++sub) {
        const auto i = static_cast<std::size_t>(sub);
        // A null entry counts as absent: with materials {red, null}, sub-mesh 1 uses _material,
        // and white if that is null too.
        const Material* m = i < _materials.size() && _materials[i] ? _materials[i].get() : _material.get();
        painter.DrawMesh(mesh.Vertices(), mesh.Triangles(sub), m ? m->GetColor() : Color::White(), toWorld);
    }
}

}  // namespace Engine
