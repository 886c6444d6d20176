/*
 * Holds the sprite, tint and flip flags that Draw combines into a quad, and lists them by name for
 * a visitor.
 */
#pragma once
// Shows a sprite at its transform, tinted by color (and the material's colour when it has one).
#include <memory>
#include <string_view>

#include "engine/render/RendererComponent.h"
#include "engine/render/Sprite.h"

namespace Engine {

class SpriteRenderer final : public NamedRenderer<SpriteRenderer> {
public:
    static constexpr std::string_view TypeName = "SpriteRenderer";
    // Passes the members themselves, so a visitor that takes references can write them without the
    // setters. The sorting order and material are inherited from the base.
    template <class F>
    void Fields(F& f) {
        f("sprite", _sprite);
        f("color", _color);
        f("flipX", _flipX);
        f("flipY", _flipY);
        f("sortingOrder", _sortingOrder);
        f("material", _material);
    }

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    void Draw(WorldPainter& painter) override;

private:
    // Shared with other holders; while null, Draw returns without drawing.
    std::shared_ptr<Sprite> _sprite;
    Color _color = Color::White();
    bool _flipX = false, _flipY = false;
};

}  // namespace Engine
