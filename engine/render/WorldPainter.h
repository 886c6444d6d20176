#pragma once
// What a renderer component draws through during a camera's pass: local geometry placed by an
// affine map into the world, then projected by the camera into the target's pixels.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Geometry2D.h"
#include "engine/render/Vertex.h"

namespace Engine {

class RenderBackend;
class Texture;
class Transform;

// Local-to-world map of a transform: world = origin + x*px + y*py + z*pz.
struct Affine3 {
    Vector3 origin;
    Vector3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    Vector3 Apply(Vector3 p) const { return origin + x * p.x + y * p.y + z * p.z; }
    static Affine3 Of(const Transform& transform);
};

// An orthographic view: the camera's world centre and how many target pixels a world unit covers.
struct CameraView {
    Vector2 center;
    float pixelsPerUnit = 1;
    Vector2 targetSize;
    Vector2 ToScreen(Vector3 world) const {
        return {(world.x - center.x) * pixelsPerUnit + targetSize.x * 0.5f,
                (world.y - center.y) * pixelsPerUnit + targetSize.y * 0.5f};
    }
};

class WorldPainter {
public:
    WorldPainter(RenderBackend& backend, const CameraView& view) : _backend(backend), _view(view) {}

    const CameraView& View() const { return _view; }
    float PixelsPerUnit() const { return _view.pixelsPerUnit; }

    // Vertices in local units (z 0).
    void Draw(std::span<const Vertex> local, std::span<const std::int32_t> indices, const Texture* texture,
              const Affine3& toWorld);
    void Draw(const Geometry2D& local, const Texture* texture, const Affine3& toWorld) {
        Draw(local.vertices, local.indices, texture, toWorld);
    }
    // 3D positions in local units, one colour.
    void DrawMesh(std::span<const Vector3> local, std::span<const std::int32_t> indices, Color color,
                  const Affine3& toWorld);

private:
    RenderBackend& _backend;
    CameraView _view;
    std::vector<Vertex> _scratch;
};

}  // namespace Engine
