/*
 * Turns rectangles, images and text into vertex and index lists for the backend and keeps a stack
 * of clip rects. Nothing is batched here: a drawing call leads to at most one DrawGeometry call.
 * The stack holds rects that are already intersected, so its last entry is the clip in force. The
 * backend gets a pointer to that entry, or null for no clip.
 */
#include "engine/render/DrawContext.h"

#include <cmath>

#include "engine/render/RenderBackend.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture2D.h"

namespace Engine {

DrawContext::DrawContext(RenderBackend& backend, TextCache& text) : _backend(backend), _text(text) {}

// Pushes left unpopped must not go on clipping the backend after this context is gone.
DrawContext::~DrawContext() {
    if (!_clips.empty()) _backend.SetClip(nullptr);
}

Vector2 DrawContext::Size() const {
    return {static_cast<float>(_backend.TargetWidth()), static_cast<float>(_backend.TargetHeight())};
}

void DrawContext::DrawTriangles(std::span<const Vertex> vertices, std::span<const std::int32_t> indices,
                                const Texture* texture) {
    _backend.DrawGeometry(vertices, indices, texture);
}

void DrawContext::FillRect(const Rect& rect, Color color) {
    const Vertex v[4] = {{{rect.x, rect.y}, color, {0, 0}},
                         {{rect.XMax(), rect.y}, color, {1, 0}},
                         {{rect.XMax(), rect.YMax()}, color, {1, 1}},
                         {{rect.x, rect.YMax()}, color, {0, 1}}};
    static constexpr std::int32_t quad[6] = {0, 1, 2, 0, 2, 3};
    _backend.DrawGeometry(v, quad, nullptr);
}

void DrawContext::DrawTexture(const Rect& rect, const Texture& texture, Color tint, Rect uv) {
    const Vertex v[4] = {{{rect.x, rect.y}, tint, {uv.x, uv.y}},
                         {{rect.XMax(), rect.y}, tint, {uv.XMax(), uv.y}},
                         {{rect.XMax(), rect.YMax()}, tint, {uv.XMax(), uv.YMax()}},
                         {{rect.x, rect.YMax()}, tint, {uv.x, uv.YMax()}}};
    static constexpr std::int32_t quad[6] = {0, 1, 2, 0, 2, 3};
    _backend.DrawGeometry(v, quad, &texture);
}

Vector2 DrawContext::DrawText(const Font& font, int size, std::string_view text, Vector2 topLeft, Color color,
                              float wrapWidth, TextAlignment alignment) {
    TextImage image = _text.Get(font, text, size, color, wrapWidth, alignment);
    if (!image.texture) return {};
    const float w = static_cast<float>(image.texture->Width()), h = static_cast<float>(image.texture->Height());
    // Whole pixels keep the glyphs sharp.
    const Rect at{std::round(topLeft.x), std::round(topLeft.y) - h, w, h};
    // The colour already went into _text.Get, so the tint stays at its default white.
    DrawTexture(at, *image.texture);
    return image.size;
}

Vector2 DrawContext::MeasureText(const Font& font, int size, std::string_view text, float wrapWidth) const {
    return font.Measure(text, size, wrapWidth);
}

void DrawContext::PushClipRect(const Rect& rect) {
    Rect clip = _clips.empty() ? rect : Rect::Intersect(_clips.back(), rect);
    _clips.push_back(clip);
    // Set again after push_back, which may have moved the elements.
    _backend.SetClip(&_clips.back());
}

void DrawContext::PopClipRect() {
    // A pop without a push is ignored.
    if (_clips.empty()) return;
    _clips.pop_back();
    _backend.SetClip(_clips.empty() ? nullptr : &_clips.back());
}

void DrawContext::ResetClips() {
    if (_clips.empty()) return;
    _clips.clear();
    _backend.SetClip(nullptr);
}

Rect DrawContext::ClipRect() const { return _clips.empty() ? Rect{0, 0, Size().x, Size().y} : _clips.back(); }

}  // namespace Engine
