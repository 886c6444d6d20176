#pragma once
// Base of what a canvas draws (Image, Text). Its colour is what scenes set; the tint is what a
// Selectable's transition multiplies in, so code that colours an icon keeps its colour. A graphic
// with raycastTarget is what the event system's hit test finds.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class DrawContext;
class UiFonts;

// One object as it is drawn this frame.
struct UiDrawState {
    UiSpace space;
    Engine::Rect screenRect;
    float alpha = 1;  // of the canvas groups above
};

class UiPainter {
public:
    UiPainter(DrawContext& context, UiFonts& fonts) : _context(context), _fonts(fonts) {}
    DrawContext& Context() const { return _context; }
    UiFonts& Fonts() const { return _fonts; }

private:
    DrawContext& _context;
    UiFonts& _fonts;
};

class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }
    Color Tint() const { return _tint; }
    void SetTint(Color c) { _tint = c; }
    // The colour drawn: colour times tint, alpha also times the groups' alpha.
    Color DrawColor(float groupAlpha) const {
        return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a * groupAlpha};
    }

    RectTransform& GetRectTransform() const { return EnsureRectTransform(GetGameObject()); }

    virtual void DrawUi(UiPainter& painter, const UiDrawState& state) = 0;
    // Whether a screen point on the object counts as a hit (its whole rectangle unless told otherwise).
    virtual bool HitTest(const UiDrawState& state, Vector2 screen) const { return state.screenRect.Contains(screen); }

    void Awake() override { EnsureRectTransform(GetGameObject()).InvalidateUiSiblings(); }
    void OnDestroy() override { InvalidateUiSiblings(GetGameObject()); }

protected:
    Color _color = Color::White();
    bool _raycastTarget = true;
    Color _tint = Color::White();
};

}  // namespace Engine
