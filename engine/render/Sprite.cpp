/*
 * Builds sprites from a texture and a pixel rect, and turns that rect into texture coordinates on
 * demand.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture2D.h"

namespace Engine {

// A pixelsPerUnit that is zero, negative or NaN falls back to the default, so WorldSize can divide
// by it.
Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : DefaultPixelsPerUnit) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    return std::shared_ptr<Sprite>(new Sprite(std::move(texture), rect, pivot, pixelsPerUnit));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    Rect rect = texture ? Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())) : Rect{};
    return Create(std::move(texture), rect);
}

std::shared_ptr<Sprite> Sprite::CreateSolid(int width, int height, Color color, float pixelsPerUnit) {
    auto texture = std::make_shared<Texture2D>(width, height, color);
    // Reads the size back from the texture, which clamps negative dimensions to 0.
    return Create(texture, {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
                  {0.5f, 0.5f}, pixelsPerUnit);
}

Rect Sprite::UvRect() const {
    if (!_texture || _texture->Width() == 0 || _texture->Height() == 0) return {0, 0, 1, 1};
    float w = static_cast<float>(_texture->Width()), h = static_cast<float>(_texture->Height());
    // A 32 pixel wide rect at x 64 in a 256 pixel wide texture gives x 0.25 and width 0.125.
    return {_rect.x / w, _rect.y / h, _rect.width / w, _rect.height / h};
}

}  // namespace Engine
