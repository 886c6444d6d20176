#pragma once
// The layout of a UI object, beside its Transform: anchors (fractions of the parent's rectangle),
// pivot (a fraction of its own), anchored position (the pivot's offset from the anchor reference
// point) and size delta (the size beyond the anchors' span), all in canvas units. The Transform
// adds its local scale around the pivot (button pulses) and its local x, y as an extra offset
// (shakes); its rotation is ignored by the UI.
#include <span>
#include <utility>
#include <string_view>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Named.h"
#include "engine/core/Transform.h"
#include "engine/render/Rect.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask2D;
class RectTransform;

// Where a UI object sits on the screen: a point q of its own space (origin at its pivot, in its own
// unscaled canvas units) lands at origin + scale * q screen pixels.
struct UiSpace {
    Vector2 origin{};
    Vector2 scale{1, 1};
    Vector2 size{};
    Vector2 pivot{0.5f, 0.5f};

    Engine::Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    Vector2 ToScreen(Vector2 local) const { return {origin.x + scale.x * local.x, origin.y + scale.y * local.y}; }
    // A zero scale maps everything to the pivot.
    Vector2 ToLocal(Vector2 screen) const {
        return {scale.x != 0 ? (screen.x - origin.x) / scale.x : 0, scale.y != 0 ? (screen.y - origin.y) / scale.y : 0};
    }
    // The rectangle on the screen in pixels (a negative scale flips it; the result is never negative).
    inline Engine::Rect ScreenRect() const;

    // A root canvas: the whole screen, `scaleFactor` pixels to a canvas unit, pivot at the centre.
    static UiSpace Root(Vector2 screenPixels, float scaleFactor);
    // The space of `child` laid out inside this one (its Transform given when at hand).
    inline UiSpace Child(const RectTransform& child) const;
    inline UiSpace Child(const RectTransform& child, const Transform& transform) const;
};

class RectTransform final : public Named<RectTransform> {
public:
    static constexpr std::string_view TypeName = "RectTransform";
    template <class F>
    void Fields(F& f) {
        f("anchorMin", _anchorMin);
        f("anchorMax", _anchorMax);
        f("pivot", _pivot);
        f("anchoredPosition", _anchoredPosition);
        f("sizeDelta", _sizeDelta);
    }

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v) { _anchorMin = v; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v) { _anchorMax = v; }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 v) { _pivot = v; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 v) { _anchoredPosition = v; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v) { _sizeDelta = v; }
    // Sets sizeDelta so that the size along one axis (0 x, 1 y) is `size` with the current anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The parent RectTransform, or null at the top of a UI tree.
    RectTransform* ParentRect() const;
    // The root canvas this object is drawn with (null outside any canvas).
    Canvas* RootCanvas() const;
    // Size in canvas units (a root canvas's object covers the screen).
    Vector2 Size() const { return ScreenSpace().size; }
    // The rectangle in the parent's space: origin at the parent's pivot, parent's canvas units.
    Engine::Rect Rect() const;
    // The rectangle in its own space (origin at its own pivot).
    Engine::Rect LocalRect() const { return ScreenSpace().LocalRect(); }
    // Screen pixels, origin lower left.
    Engine::Rect WorldRect() const { return ScreenSpace().ScreenRect(); }
    // Computed from the chain of parents up to the root canvas. Outside a canvas the top of the chain
    // is laid out in the whole screen at one pixel per unit.
    UiSpace ScreenSpace() const;

    // The RectTransform of an object, found without a cast through every component.
    static RectTransform* Of(const GameObject& object);

    // The UI components beside this one, looked up again only when the object's components change.
    struct Siblings {
        CanvasGroup* group = nullptr;
        Graphic* graphic = nullptr;
        RectMask2D* mask = nullptr;
        Canvas* canvas = nullptr;
    };
    const Siblings& UiSiblings() const;
    // UI components call this when they awake or go, so the next look-up finds them.
    void InvalidateUiSiblings() const;

    // The RectTransforms of the child objects in order (null for a child without one), looked up
    // again when the children change.
    std::span<RectTransform* const> ChildRects() const;

    // Awoken: the UI draws and hits only objects whose creation hooks have run.
    bool IsAwake() const { return _awake; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{};
    Vector2 _sizeDelta{100, 100};

    // The look-up stays valid while the object keeps its number of components and no UI component
    // has awoken or gone since (each tells this RectTransform).
    mutable Siblings _siblings;
    mutable std::size_t _componentCount = 0;
    mutable bool _siblingsValid = false;
    // Valid while the Transform's children are these, and no child's RectTransform awoke or went.
    mutable std::vector<Transform*> _childTransforms;
    mutable std::vector<RectTransform*> _childRects;
    mutable bool _childRectsValid = false;
    bool _awake = false;
};

// Inline: the hit test runs these for every object of every canvas.
Engine::Rect UiSpace::ScreenRect() const {
    float x0 = origin.x - scale.x * pivot.x * size.x, x1 = x0 + scale.x * size.x;
    float y0 = origin.y - scale.y * pivot.y * size.y, y1 = y0 + scale.y * size.y;
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

UiSpace UiSpace::Child(const RectTransform& child) const { return Child(child, child.GetTransform()); }

UiSpace UiSpace::Child(const RectTransform& child, const Transform& t) const {
    const Vector2 amin = child.AnchorMin(), amax = child.AnchorMax(), p = child.Pivot();
    const float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
    const Vector2 lo{left + amin.x * size.x, bottom + amin.y * size.y};
    const Vector2 span{(amax.x - amin.x) * size.x, (amax.y - amin.y) * size.y};
    const Vector3 localPosition = t.LocalPosition(), localScale = t.LocalScale();
    const Vector2 offset = child.AnchoredPosition();
    const Vector2 at{lo.x + span.x * p.x + offset.x + localPosition.x, lo.y + span.y * p.y + offset.y + localPosition.y};
    UiSpace s;
    s.origin = {origin.x + scale.x * at.x, origin.y + scale.y * at.y};
    s.scale = {scale.x * localScale.x, scale.y * localScale.y};
    s.size = span + child.SizeDelta();
    s.pivot = p;
    return s;
}

// The object's RectTransform, added when it has none (UI components call this when they awake).
RectTransform& EnsureRectTransform(GameObject& object);
// Tells the object's RectTransform that its UI components changed.
void InvalidateUiSiblings(const GameObject& object);

}  // namespace Engine
