/*
 * Turns an image's settings into one textured or plain quad per draw. DrawUi mixes the colour, has
 * ComputeQuad work out the screen rectangle and matching texture coordinates, then draws them
 * upright or hands them to DrawTurned. Picture picks the texture for both drawing and sizing, so
 * the two agree on the source. SetNativeSize stands apart from drawing: it changes the
 * RectTransform, which later layouts read.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Vertex.h"

namespace Engine {

// First match wins: the sprite's texture, the texture set by code, then the template's render
// texture. A sprite without a texture falls through to the others. The pointer is borrowed from
// this image's shared pointers and may be null.
const Texture* Image::Picture() const {
    if (_sprite && _sprite->GetTexture()) return _sprite->GetTexture().get();
    if (_texture) return _texture.get();
    return _renderTexture.get();
}

void Image::SetNativeSize() {
    Vector2 size;
    if (_sprite) {
        // A zero or negative density falls back to the default, which keeps the division below
        // valid. At 200 pixels per unit, a sprite 64 pixels wide becomes 64 * 100 / 200 = 32
        // units.
        float ppu = _sprite->PixelsPerUnit() > 0 ? _sprite->PixelsPerUnit() : Sprite::DefaultPixelsPerUnit;
        Engine::Rect r = _sprite->GetRect();
        size = Vector2{r.width, r.height} * (Sprite::DefaultPixelsPerUnit / ppu);
    } else if (const Texture* t = Picture()) {
        size = {static_cast<float>(t->Width()), static_cast<float>(t->Height())};
    } else {
        return;
    }
    RectTransform& rt = GetRectTransform();
    // With the anchors together their span is zero, so sizeDelta alone is the size.
    rt.SetAnchorMax(rt.AnchorMin());
    rt.SetSizeDelta(size);
}

Image::Quad Image::ComputeQuad(const Engine::Rect& rect) const {
    Quad q{rect, _sprite ? _sprite->UvRect() : Engine::Rect{0, 0, 1, 1}};
    const Texture* picture = Picture();
    if (_preserveAspect && picture) {
        float pw = _sprite ? _sprite->GetRect().width : static_cast<float>(picture->Width());
        float ph = _sprite ? _sprite->GetRect().height : static_cast<float>(picture->Height());
        if (pw > 0 && ph > 0 && rect.width > 0 && rect.height > 0) {
            float aspect = pw / ph;
            // A 200 x 100 rectangle with a square picture has 2 > 1, so the width shrinks to 100
            // and x moves by 50 to centre it.
            if (rect.width / rect.height > aspect) {
                float w = rect.height * aspect;
                q.rect = {rect.x + (rect.width - w) * 0.5f, rect.y, w, rect.height};
            } else {
                float h = rect.width / aspect;
                q.rect = {rect.x, rect.y + (rect.height - h) * 0.5f, rect.width, h};
            }
        }
    }
    if (_type == ImageType::Filled) {
        // Clamped again because Fields binds the amount directly, without SetFillAmount.
        float a = Clamp01(_fillAmount);
        bool fromEnd = _fillOrigin == 1;
        if (_fillMethod == FillMethod::Horizontal) {
            // Rectangle and texture coordinates are cut by the same fraction, so the picture is
            // cropped, not squeezed. At 0.25 from the end, a width of 200 becomes 50, starting 150
            // further along.
            float w = q.rect.width * a, uw = q.uv.width * a;
            if (fromEnd) {
                q.rect.x += q.rect.width - w;
                q.uv.x += q.uv.width - uw;
            }
            q.rect.width = w;
            q.uv.width = uw;
        } else {
            float h = q.rect.height * a, uh = q.uv.height * a;
            if (fromEnd) {
                q.rect.y += q.rect.height - h;
                q.uv.y += q.uv.height - uh;
            }
            q.rect.height = h;
            q.uv.height = uh;
        }
    }
    return q;
}

// The image turned about its pivot by the z part of its rotation in the canvas (screen y points down,
// so a positive turn is anticlockwise on screen as in the world).
void Image::DrawTurned(UiPainter& painter, const Quad& q, const Rect& rect, Color color, Vector2 axis) {
    const Vector2 pivot = GetRectTransform().Pivot();
    // The pivot is taken from the whole rectangle, not the filled part, so the centre stays put as
    // the fill changes.
    const Vector2 centre{rect.x + pivot.x * rect.width, rect.y + (1 - pivot.y) * rect.height};
    auto turned = [&](float x, float y) {
        const float dx = x - centre.x, dy = y - centre.y;
        // The axis holds the turn's cosine and sine: with (0, 1), a point 10 right of the centre
        // lands 10 above it.
        return Vector2{centre.x + dx * axis.x + dy * axis.y, centre.y - dx * axis.y + dy * axis.x};
    };
    const Rect& r = q.rect;
    const Rect& uv = q.uv;
    const std::array<Vertex, 4> corners{Vertex{turned(r.x, r.y), color, {uv.x, uv.YMax()}},
                                        Vertex{turned(r.XMax(), r.y), color, {uv.XMax(), uv.YMax()}},
                                        Vertex{turned(r.XMax(), r.YMax()), color, {uv.XMax(), uv.y}},
                                        Vertex{turned(r.x, r.YMax()), color, {uv.x, uv.y}}};
    static constexpr std::array<std::int32_t, 6> Indices{0, 1, 2, 0, 2, 3};
    painter.Context().DrawTriangles(corners, Indices, Picture());
}

void Image::DrawUi(UiPainter& painter, const UiDrawState& state) {
    Color color = DrawColor(state.alpha);
    if (color.a <= 0) return;
    Quad q = ComputeQuad(state.screenRect);
    if (q.rect.Empty()) return;
    const Vector3 right = GetTransform().Rotation() * Vector3::Right();
    const Vector2 axis = Vector2{right.x, right.y}.Normalized();
    if (std::abs(axis.y) > 1e-4f) {
        DrawTurned(painter, q, state.screenRect, color, axis);
        return;
    }
    if (const Texture* picture = Picture())
        painter.Context().DrawTexture(q.rect, *picture, color, q.uv);
    else
        painter.Context().FillRect(q.rect, color);
}

}  // namespace Engine
