/*
 * Computes where UI objects lie on the screen by walking up to the top RectTransform and then
 * applying UiSpace::Child back down the chain. Positions are worked out afresh on each call, so
 * layout setters have nothing to invalidate. What is cached is the look-up of neighbouring UI
 * components and of the children's RectTransforms; the lifecycle hooks drop those caches and tell
 * the event system that the structure changed.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace Engine {

UiSpace UiSpace::Root(Vector2 screenPixels, float scaleFactor) {
    float k = scaleFactor > 0 ? scaleFactor : 1.0f;
    UiSpace s;
    s.origin = screenPixels * 0.5f;
    s.scale = {k, k};
    // Dividing by the scale gives canvas units: 1920 x 1080 pixels at scale 2 become 960 x 540
    // units, with the origin at pixel (960, 540).
    s.size = screenPixels / k;
    s.pivot = {0.5f, 0.5f};
    return s;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    RectTransform* parent = ParentRect();
    Vector2 parentSize = parent ? parent->Size() : UiScreenSize(GetRuntime());
    // Solves size = parent size * anchor span + sizeDelta. With a parent 400 wide and anchors 0 to
    // 1, a size of 300 needs a sizeDelta of -100.
    if (axis == 0)
        _sizeDelta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    else
        _sizeDelta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
}

RectTransform* RectTransform::ParentRect() const {
    Transform* p = GetTransform().Parent();
    return p ? Of(p->GetGameObject()) : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    // The walk goes on after a match, so the outermost canvas wins. It follows plain Transforms
    // too, unlike the chain in ScreenSpace.
    for (Transform* t = &GetTransform(); t; t = t->Parent())
        if (auto* c = t->GetGameObject().GetComponent<Canvas>()) found = c;
    return found;
}

UiSpace RectTransform::ScreenSpace() const {
    std::vector<const RectTransform*> chain;
    for (const RectTransform* r = this; r; r = r->ParentRect()) chain.push_back(r);
    Vector2 screen = UiScreenSize(GetRuntime());
    const RectTransform* top = chain.back();
    UiSpace space;
    // Only the top of the chain is asked for a canvas. Its own anchors and size are then ignored
    // in favour of the whole screen, while a canvas further down is laid out like an ordinary
    // child.
    auto* canvas = top->GetGameObject().GetComponent<Canvas>();
    if (canvas) {
        space = UiSpace::Root(screen, canvas->ScaleFactor(screen));
    } else {
        UiSpace screenSpace = UiSpace::Root(screen, 1);
        space = screenSpace.Child(*top);
    }
    // The chain runs from this object upwards, so it is read backwards, skipping the top, which is
    // already placed.
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) space = space.Child(**it);
    return space;
}

Engine::Rect RectTransform::Rect() const {
    UiSpace parent;
    if (RectTransform* p = ParentRect()) {
        UiSpace ps = p->ScreenSpace();
        parent.size = ps.size;
        parent.pivot = ps.pivot;
    } else {
        parent.size = UiScreenSize(GetRuntime());
    }
    // A zero origin and unit scale leave the result in the parent's units, measured from its
    // pivot. In a centred parent, a centred 100 x 100 child moved by (10, 0) gives x = -40, y =
    // -50.
    parent.origin = {};
    parent.scale = {1, 1};
    if (GetGameObject().GetComponent<Canvas>() && !ParentRect()) {
        UiSpace self = ScreenSpace();
        return {-self.size.x * 0.5f, -self.size.y * 0.5f, self.size.x, self.size.y};
    }
    // Own scale is not part of the rectangle in the parent's space, only of what is drawn.
    UiSpace s = parent.Child(*this);
    return {s.origin.x - s.pivot.x * s.size.x, s.origin.y - s.pivot.y * s.size.y, s.size.x, s.size.y};
}

RectTransform* RectTransform::Of(const GameObject& object) {
    const auto& comps = object.Components();
    for (std::size_t i = 1; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        // An exact type comparison is enough because the class is final. A destroyed component
        // still in the list is passed over.
        if (typeid(*c) == typeid(RectTransform) && !c->IsDestroyed()) return static_cast<RectTransform*>(c);
    }
    return nullptr;
}

RectTransform& EnsureRectTransform(GameObject& object) {
    if (RectTransform* r = RectTransform::Of(object)) return *r;
    return object.AddComponent<RectTransform>();
}

namespace {

void TellEventSystem(const Component& c) {
    if (auto* events = c.GetRuntime().GetSystem<EventSystem>()) events->UiStructureChanged();
}

}  // namespace

void RectTransform::InvalidateUiSiblings() const {
    _siblingsValid = false;
    TellEventSystem(*this);
}

void InvalidateUiSiblings(const GameObject& object) {
    if (RectTransform* r = RectTransform::Of(object)) r->InvalidateUiSiblings();
}

const RectTransform::Siblings& RectTransform::UiSiblings() const {
    const GameObject& g = GetGameObject();
    // The count catches added or removed components; the flag covers a swap that leaves the count
    // unchanged.
    if (_siblingsValid && _componentCount == g.Components().size()) return _siblings;
    _siblings.group = g.GetComponent<CanvasGroup>();
    _siblings.graphic = g.GetComponent<Graphic>();
    _siblings.mask = g.GetComponent<RectMask2D>();
    _siblings.canvas = g.GetComponent<Canvas>();
    _componentCount = g.Components().size();
    _siblingsValid = true;
    return _siblings;
}

std::span<RectTransform* const> RectTransform::ChildRects() const {
    const auto& children = GetTransform().Children();
    // Comparing the whole list also notices a reordering. The returned span points into
    // _childRects and is good only until the next rebuild.
    if (_childRectsValid && children == _childTransforms) return _childRects;
    _childTransforms = children;
    _childRects.clear();
    for (Transform* child : children) _childRects.push_back(Of(child->GetGameObject()));
    _childRectsValid = true;
    return _childRects;
}

void RectTransform::Awake() {
    _awake = true;
    _siblingsValid = false;
    // The parent may have cached null for this object before the component was added, and its list
    // of child Transforms would still match.
    if (RectTransform* parent = ParentRect()) parent->_childRectsValid = false;
    TellEventSystem(*this);
}

void RectTransform::OnEnable() { TellEventSystem(*this); }

void RectTransform::OnDisable() { TellEventSystem(*this); }

void RectTransform::OnDestroy() {
    _awake = false;
    if (RectTransform* parent = ParentRect()) parent->_childRectsValid = false;
    TellEventSystem(*this);
}

}  // namespace Engine
