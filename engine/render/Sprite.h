#pragma once
// A rectangle of a texture shown in the world: rect in texture pixels (lower-left origin), pivot
// as a fraction of the rect, pixelsPerUnit pixels to one world unit.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace Engine {

class Sprite {
public:
    static constexpr float DefaultPixelsPerUnit = 100.0f;

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = DefaultPixelsPerUnit);
    // The whole texture, centred pivot.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
    // A new width x height RGBA texture of one colour, covered by a centred sprite.
    static std::shared_ptr<Sprite> CreateSolid(int width, int height, Color color,
                                               float pixelsPerUnit = DefaultPixelsPerUnit);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    Rect GetRect() const { return _rect; }
    Vector2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // Size in world units.
    Vector2 WorldSize() const { return {_rect.width / _pixelsPerUnit, _rect.height / _pixelsPerUnit}; }
    // Texture coordinates of the rect (0..1, lower-left origin).
    Rect UvRect() const;

private:
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit);
    std::shared_ptr<Texture> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
};

}  // namespace Engine
