#pragma once
// Pointer events as the event system hands them to widgets. A widget takes an event by deriving
// from the handler interface; the event system looks for a handler on the object under the pointer
// and then up its parents, and calls every active and enabled component of the first object that
// has one.
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

namespace Engine {

class GameObject;

struct PointerEventData {
    Vector2 position{};       // screen pixels, origin lower left
    Vector2 delta{};          // movement since the last frame
    Vector2 pressPosition{};  // where the press began
    Ref<GameObject> pointerPress;   // the object that took the press (its click goes there)
    Ref<GameObject> rawPointerPress;  // the object hit by the press
    Ref<GameObject> pointerDrag;    // the object that takes the drag
    Ref<GameObject> pointerEnter;   // the topmost object under the pointer, while pressed
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

// A press and a release on the same handler, without a drag taken by another object in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

// Sent to the drag handler at the press, before any drag: a scroll view stops its inertia there.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

// Keyboard focus: the event system selects the handler under a press and deselects the previous one.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

}  // namespace Engine
