#pragma once
// The mesh of one drawn stroke: a band of thickness `height` in the drawing plane, extruded `depth`
// along z, grown in place with every point; and its closed outline for the stroke's collider.
//
// Point k owns vertices 4k..4k+3: left/right of the stroke on the near face (z - depth/2), then
// left/right on the far face. Each cross-section follows the segment that ends at its point (the
// first point the first segment); there is no join at bends. An append adds only the new point's
// vertices and triangles to the mesh and recomputes only the normals they change, so its cost does
// not grow with the stroke. The mesh holds the only copy of them: the generator keeps the points
// and their sections' directions, from which it builds the same vertices again when it needs them
// (the outline, or the whole mesh after someone else changed it).
#include <array>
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
    // Room for a stroke of up to this many points: growing to it copies nothing. Memory that the
    // stroke never reaches is only set aside, not written.
    void Reserve(int points);
    // No spacing or duplicate check: the caller keeps points apart.
    void AppendPoint(Engine::Vector3 point) override;
    // V0 of every point first to last, then V3 of every point last to first; empty below two points.
    std::vector<Engine::Vector2> GetPolygonColliderPath() const override;

private:
    using Section = std::array<Engine::Vector3, 4>;
    Section CrossSection(std::size_t point) const;
    // Sends sections [firstPoint, PointCount()) with their triangles, or the whole band again when
    // the mesh was changed behind our back.
    void ApplyMeshData(std::size_t firstPoint);

    std::vector<Engine::Vector3> _points;
    // Left of the segment each point's section follows (the first point takes the first segment).
    std::vector<Engine::Vector3> _normals;
    float _halfHeight;
    float _halfDepth;
    std::shared_ptr<Engine::Mesh> _mesh;
    std::uint64_t _meshVersion;  // the mesh's version after our last update
};

}  // namespace DLMG
