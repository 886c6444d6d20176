/*
 * Draws a sprite as one textured quad in local units and leaves placement to the painter.
 */
#include "engine/render/SpriteRenderer.h"

#include <utility>

#include "engine/render/ColorUtil.h"
#include "engine/render/WorldPainter.h"

namespace Engine {

void SpriteRenderer::Draw(WorldPainter& painter) {
    if (!_sprite || !_sprite->GetTexture()) return;
    const Vector2 size = _sprite->WorldSize();
    // Puts the pivot at the local origin: width 2 with pivot 0.25 spans -0.5 to 1.5.
    const Vector2 lo{-_sprite->Pivot().x * size.x, -_sprite->Pivot().y * size.y};
    const Vector2 hi = lo + size;
    const Rect uv = _sprite->UvRect();
    float u0 = uv.x, u1 = uv.XMax(), v0 = uv.y, v1 = uv.YMax();
    // Swapping texture coordinates mirrors the picture while the quad stays put, even with an
    // off-centre pivot.
    if (_flipX) std::swap(u0, u1);
    if (_flipY) std::swap(v0, v1);
    const Color c = Multiply(_color, MaterialColor());
    const Vertex quad[4] = {{{lo.x, lo.y}, c, {u0, v0}}, {{hi.x, lo.y}, c, {u1, v0}},
                            {{hi.x, hi.y}, c, {u1, v1}}, {{lo.x, hi.y}, c, {u0, v1}}};
    static constexpr std::int32_t indices[6] = {0, 1, 2, 0, 2, 3};
    painter.Draw(quad, indices, _sprite->GetTexture().get(), Affine3::Of(GetTransform()));
}

}  // namespace Engine
