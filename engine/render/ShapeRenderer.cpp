/*
 * Draws vector shapes from two cached meshes, one for the fill and one for the outline. Each draw
 * works out how finely curves must be split for the current camera, then compares the shape's
 * state with the key of the last build. The meshes are rebuilt only on a difference. They stay in
 * local space, so moving or rotating the object reuses them.
 */
#include "engine/render/ShapeRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ColorUtil.h"
#include "engine/render/WorldPainter.h"

namespace Engine {

namespace {
// Segments for one corner, a quarter of the circle: 32 gives 8, while 4 would give 1 and is raised
// to 2.
int CornerSegments(int circleSegments) { return std::max(2, circleSegments / 4); }
}  // namespace

std::vector<Vector2> ShapeRenderer::LocalOutline(int segments) const {
    // Zero or less means the caller has no camera scale, so the count comes from the radius alone.
    if (segments <= 0) segments = CircleSegments(_radius * 100.0f);
    switch (_shape) {
        case ShapeKind::Box: return Outline::Box(_size);
        case ShapeKind::Circle: return Outline::Circle(_radius, segments);
        case ShapeKind::RoundedBox: return Outline::RoundedBox(_size, _cornerRadius, CornerSegments(segments));
        case ShapeKind::Capsule: return Outline::Capsule(_size, std::max(4, segments / 2));
        case ShapeKind::Polygon:
        case ShapeKind::Line: return _points;
    }
    return {};
}

// The material colour tints the fill but not the outline. A line gets no fill, and its stroke
// stays open where the other shapes close theirs.
void ShapeRenderer::Build(const Key& key) {
    _fill.Clear();
    _outline.Clear();
    const std::vector<Vector2> outline = LocalOutline(key.segments);
    const bool line = key.shape == ShapeKind::Line;
    if (!line && key.fill.a > 0) {
        AppendFill(_fill, outline, Multiply(key.fill, key.materialColor));
        if (key.textured && !outline.empty()) {
            // The texture spans the shape's bounds.
            Vector2 lo = outline[0], hi = outline[0];
            for (Vector2 p : outline) {
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
            // The floor avoids dividing by zero on a flat shape. For bounds from -1 to 1, x = 0.5
            // maps to 1.5 / 2 = 0.75.
            const Vector2 span{std::max(hi.x - lo.x, 1e-6f), std::max(hi.y - lo.y, 1e-6f)};
            for (Vertex& v : _fill.vertices) v.uv = {(v.position.x - lo.x) / span.x, (v.position.y - lo.y) / span.y};
        }
    }
    if (key.outlineWidth > 0 && key.outline.a > 0) AppendStroke(_outline, outline, !line, key.outlineWidth, key.outline);
}

void ShapeRenderer::Draw(WorldPainter& painter) {
    const Affine3 toWorld = Affine3::Of(GetTransform());
    // Stays 0 for straight-edged shapes, so zooming does not rebuild them.
    int segments = 0;
    if (_shape != ShapeKind::Box && _shape != ShapeKind::Polygon && _shape != ShapeKind::Line) {
        const float scale = std::max(Vector2(toWorld.x.x, toWorld.x.y).Magnitude(), Vector2(toWorld.y.x, toWorld.y.y).Magnitude());
        // Uses the radius on screen: a capsule of size (4, 2) at scale 2 and 50 pixels per unit
        // gives 1 * 2 * 50 = 100.
        const float r = _shape == ShapeKind::Circle ? _radius : std::min(std::abs(_size.x), std::abs(_size.y)) * 0.5f;
        segments = CircleSegments(r * scale * painter.PixelsPerUnit());
    }
    std::shared_ptr<Texture> texture = _material ? _material->MainTexture() : nullptr;
    const Color materialColor = MaterialColor();
    // Compared in place: copying the points every frame would cost more than the check saves.
    const bool same = _built && _built->shape == _shape && _built->size == _size && _built->radius == _radius &&
                      _built->cornerRadius == _cornerRadius && _built->fill == _fillColor &&
                      _built->outline == _outlineColor && _built->materialColor == materialColor &&
                      _built->outlineWidth == _outlineWidth && _built->segments == segments &&
                      _built->textured == (texture != nullptr) && _built->points == _points;
    if (!same) {
        // Records only whether a texture exists, since the coordinates do not depend on which one;
        // swapping textures needs no rebuild.
        Key key{_shape, _size, _radius, _cornerRadius, _points, _fillColor, _outlineColor, materialColor,
                _outlineWidth, segments, texture != nullptr};
        Build(key);
        _built = std::move(key);
    }
    if (!_fill.Empty()) painter.Draw(_fill, texture.get(), toWorld);
    if (!_outline.Empty()) painter.Draw(_outline, nullptr, toWorld);
}

}  // namespace Engine
