#pragma once
// Screen-space drawing for overlay passes (the UI): pixels with the origin at the lower left, y up.
// Clip rects nest: each push intersects with the one in force.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/Rect.h"
#include "engine/render/Vertex.h"

namespace Engine {

class RenderBackend;
class TextCache;
class Texture;

class DrawContext {
public:
    DrawContext(RenderBackend& backend, TextCache& text);
    ~DrawContext();
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    // Size of the target in pixels.
    Vector2 Size() const;

    // Without a texture the vertex colours alone; with one they tint it.
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const std::int32_t> indices,
                       const Texture* texture = nullptr);
    void FillRect(const Rect& rect, Color color);
    // uv picks the part of the texture (0..1, lower-left origin).
    void DrawTexture(const Rect& rect, const Texture& texture, Color tint = Color::White(), Rect uv = {0, 0, 1, 1});

    // Draws text with its block's upper-left corner at topLeft; lines are aligned inside a block as
    // wide as wrapWidth (when > 0) or as the widest line. Answers the size drawn (zero when nothing was).
    Vector2 DrawText(const Font& font, int size, std::string_view text, Vector2 topLeft, Color color,
                     float wrapWidth = 0, TextAlignment alignment = TextAlignment::Left);
    Vector2 MeasureText(const Font& font, int size, std::string_view text, float wrapWidth = 0) const;

    void PushClipRect(const Rect& rect);
    void PopClipRect();
    // The clip in force; the whole target when none was pushed.
    Rect ClipRect() const;
    // Drops every pushed clip (the renderer does this between passes).
    void ResetClips();

private:
    RenderBackend& _backend;
    TextCache& _text;
    std::vector<Rect> _clips;
};

}  // namespace Engine
