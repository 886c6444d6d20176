#pragma once
// A sprite, a render texture (a camera's picture) or, with neither, a plain rectangle of its colour.
// Filled images show only fillAmount of the picture, cut horizontally or vertically from fillOrigin
// (0 left or bottom, 1 right or top).
#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/Named.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

constexpr auto EnumNames(ImageType) {
    return std::array{std::pair{std::string_view("Simple"), ImageType::Simple},
                      std::pair{std::string_view("Filled"), ImageType::Filled}};
}
constexpr auto EnumNames(FillMethod) {
    return std::array{std::pair{std::string_view("Horizontal"), FillMethod::Horizontal},
                      std::pair{std::string_view("Vertical"), FillMethod::Vertical}};
}

class Image final : public Named<Image, Graphic> {
public:
    static constexpr std::string_view TypeName = "Image";
    template <class F>
    void Fields(F& f) {
        f("sprite", _sprite);
        f("texture", _renderTexture);
        f("color", _color);
        f("raycastTarget", _raycastTarget);
        f("imageType", _type);  // "type" names the component in a template
        f("fillMethod", _fillMethod);
        f("fillOrigin", _fillOrigin);
        f("fillAmount", _fillAmount);
        f("preserveAspect", _preserveAspect);
    }

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    // Any texture, a RenderTexture included; shown when there is no sprite. Without one set by code,
    // the render texture the template names.
    std::shared_ptr<Texture> GetTexture() const {
        if (_texture) return _texture;
        return _renderTexture;
    }
    void SetTexture(std::shared_ptr<Texture> texture) {
        _texture = std::move(texture);
        _renderTexture.reset();
    }
    ImageType Type() const { return _type; }
    void SetType(ImageType t) { _type = t; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; }
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int o) { _fillOrigin = o; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float a) { _fillAmount = Clamp01(a); }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool p) { _preserveAspect = p; }

    // Sizes the rectangle to the picture's pixels (a sprite at 100 pixels per unit keeps its pixel
    // size) and collapses the anchors onto anchorMin. Nothing without a picture.
    void SetNativeSize();

    // The screen rectangle and texture coordinates drawn for an object at `rect` (after fill and
    // aspect), for drawing and tests.
    struct Quad {
        Engine::Rect rect;
        Engine::Rect uv{0, 0, 1, 1};
    };
    Quad ComputeQuad(const Engine::Rect& rect) const;

    void DrawUi(UiPainter& painter, const UiDrawState& state) override;

private:
    const Texture* Picture() const;
    void DrawTurned(UiPainter& painter, const Quad& q, const Engine::Rect& rect, Color color, Vector2 axis);

    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<RenderTexture> _renderTexture;  // from a template; SetTexture replaces it
    std::shared_ptr<Texture> _texture;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
    float _fillAmount = 1;
    bool _preserveAspect = false;
};

}  // namespace Engine
