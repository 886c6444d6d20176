#pragma once
// The mesh of one drawn stroke: a band of thickness `height` in the drawing plane, extruded `depth`
// along z, grown in place with every point; and its closed outline for the stroke's collider.
//
// Point k owns vertices 4k..4k+3: left/right of the stroke on the near face (z - depth/2), then
// left/right on the far face. Each cross-section follows the segment that ends at its point (the
// first point the first segment); there is no join at bends. An append adds only the new point's
// vertices and triangles to the mesh and recomputes only the normals they change, so its cost does
// not grow with the stroke.
#include <cstdint>
#include <memory>
#include <vector>

#include "contracts/gameplay/IDrawnLineModelGenerator.h"
#include "engine/core/Math.h"

namespace DLMG {

class DrawnLineModelGenerateDomain final : public IDrawnLineModelGenerator {
public:
    DrawnLineModelGenerateDomain(float height, float depth);

    int PointCount() const override { return static_cast<int>(_points.size()); }
    std::shared_ptr<Engine::Mesh> Mesh() const override { return _mesh; }
    // No spacing or duplicate check: the caller keeps points apart.
    void AppendPoint(Engine::Vector3 point) override;
    // V0 of every point first to last, then V3 of every point last to first; empty below two points.
    std::vector<Engine::Vector2> GetPolygonColliderPath() const override;

private:
    void AppendCrossSection(Engine::Vector3 point, Engine::Vector3 normal);
    void ApplyMeshData(std::size_t firstVertex, std::size_t firstIndex);

    std::vector<Engine::Vector3> _points;
    std::vector<Engine::Vector3> _vertices;
    std::vector<int> _triangles;
    float _halfHeight;
    float _halfDepth;
    std::shared_ptr<Engine::Mesh> _mesh;
    std::uint64_t _meshVersion;  // the mesh's version after our last update
};

}  // namespace DLMG
