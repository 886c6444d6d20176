/*
 * Turns local geometry into screen pixels and hands it to the render backend. Affine3::Of samples
 * a transform, and Draw and DrawMesh map vertices through the result into _scratch, whose contents
 * last until the next draw.
 */
#include "engine/render/WorldPainter.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderBackend.h"

namespace Engine {

Affine3 Affine3::Of(const Transform& transform) {
    Affine3 a;
    a.origin = transform.TransformPoint({0, 0, 0});
    // Subtracting the origin leaves a pure direction, so the translation is not added again per
    // axis.
    a.x = transform.TransformPoint({1, 0, 0}) - a.origin;
    a.y = transform.TransformPoint({0, 1, 0}) - a.origin;
    a.z = transform.TransformPoint({0, 0, 1}) - a.origin;
    return a;
}

void WorldPainter::Draw(std::span<const Vertex> local, std::span<const std::int32_t> indices, const Texture* texture,
                        const Affine3& toWorld) {
    // Folding the projection into the map leaves one multiply-add per axis and vertex.
    const float s = _view.pixelsPerUnit;
    const Vector2 o = _view.ToScreen(toWorld.origin);
    // Axes are directions, so they take the scale alone; the origin has gone through ToScreen. At
    // 100 pixels per unit an axis (2, 0) becomes (200, 0), and local x 0.5 moves 100 pixels.
    const Vector2 ax{toWorld.x.x * s, toWorld.x.y * s}, ay{toWorld.y.x * s, toWorld.y.y * s};
    _scratch.resize(local.size());
    for (std::size_t i = 0; i < local.size(); ++i) {
        const Vertex& v = local[i];
        _scratch[i] = {o + ax * v.position.x + ay * v.position.y, v.color, v.uv};
    }
    _backend.DrawGeometry(_scratch, indices, texture);
}

void WorldPainter::DrawMesh(std::span<const Vector3> local, std::span<const std::int32_t> indices, Color color,
                            const Affine3& toWorld) {
    const float s = _view.pixelsPerUnit;
    const Vector2 o = _view.ToScreen(toWorld.origin);
    // Local z shifts a point through the x and y of its axis; world depth is dropped.
    const Vector2 ax{toWorld.x.x * s, toWorld.x.y * s}, ay{toWorld.y.x * s, toWorld.y.y * s},
        az{toWorld.z.x * s, toWorld.z.y * s};
    _scratch.resize(local.size());
    for (std::size_t i = 0; i < local.size(); ++i) {
        const Vector3& p = local[i];
        _scratch[i] = {o + ax * p.x + ay * p.y + az * p.z, color, {}};
    }
    _backend.DrawGeometry(_scratch, indices, nullptr);
}

}  // namespace Engine
