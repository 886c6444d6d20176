#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"

namespace Engine {

const Texture* Image::Picture() const {
    if (_sprite && _sprite->GetTexture()) return _sprite->GetTexture().get();
    if (_texture) return _texture.get();
    return _renderTexture.get();
}

void Image::SetNativeSize() {
    Vector2 size;
    if (_sprite) {
        float ppu = _sprite->PixelsPerUnit() > 0 ? _sprite->PixelsPerUnit() : Sprite::DefaultPixelsPerUnit;
        Engine::Rect r = _sprite->GetRect();
        size = Vector2{r.width, r.height} * (Sprite::DefaultPixelsPerUnit / ppu);
    } else if (const Texture* t = Picture()) {
        size = {static_cast<float>(t->Width()), static_cast<float>(t->Height())};
    } else {
        return;
    }
    RectTransform& rt = GetRectTransform();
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
        float a = Clamp01(_fillAmount);
        bool fromEnd = _fillOrigin == 1;
        if (_fillMethod == FillMethod::Horizontal) {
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

void Image::DrawUi(UiPainter& painter, const UiDrawState& state) {
    Color color = DrawColor(state.alpha);
    if (color.a <= 0) return;
    Quad q = ComputeQuad(state.screenRect);
    if (q.rect.Empty()) return;
    const Texture* picture = Picture();
    // A turn about the view axis of the image's own transform is drawn (turning lights, spinners);
    // hits and children ignore it.
    const Vector3 right = GetTransform().LocalRotation() * Vector3{1, 0, 0};
    const float angle = std::atan2(right.y, right.x);
    if (picture && std::abs(angle) > 1e-4f) {
        const Vector2 pivot = GetRectTransform().Pivot();
        const Vector2 centre{state.screenRect.x + state.screenRect.width * pivot.x,
                             state.screenRect.y + state.screenRect.height * pivot.y};
        const float c = std::cos(angle), s = std::sin(angle);
        auto turned = [&](float x, float y) {
            const Vector2 d{x - centre.x, y - centre.y};
            return Vector2{centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
        };
        const Rect& r = q.rect;
        const Vertex v[4] = {{turned(r.x, r.y), color, {q.uv.x, q.uv.y}},
                             {turned(r.XMax(), r.y), color, {q.uv.XMax(), q.uv.y}},
                             {turned(r.XMax(), r.YMax()), color, {q.uv.XMax(), q.uv.YMax()}},
                             {turned(r.x, r.YMax()), color, {q.uv.x, q.uv.YMax()}}};
        static constexpr std::int32_t quad[6] = {0, 1, 2, 0, 2, 3};
        painter.Context().DrawTriangles(v, quad, picture);
    } else if (picture) {
        painter.Context().DrawTexture(q.rect, *picture, color, q.uv);
    } else {
        painter.Context().FillRect(q.rect, color);
    }
}

}  // namespace Engine
