/*
 * Moves a content rectangle under a viewport by dragging, gliding and springing back. Drag events
 * place the content from the pointer's travel since the drag began, while LateUpdate moves it when
 * no drag is active and measures its speed while one is. That speed, kept in _velocity, lets the
 * content carry on after release. The geometry goes through ComputeBounds, which brings view and
 * content into one space; when it fails, nothing moves.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectMask2D.h"

namespace Engine {

namespace {

// Turns an overshoot into the smaller distance shown, which grows ever more slowly and stays below
// viewSize. With a view of 100, an overshoot of 100 gives about 35.5, from (1 - 1 / 1.55) * 100.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target; velocity is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite for a smooth time of zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x): at x = 1 it is 1 / 2.715, about 0.368.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // A step that would pass the target ends on it at rest, so the spring never swings to the
    // other side.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

float Axis(Vector2 v, int a) { return a == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int a, float value) { (a == 0 ? v.x : v.y) = value; }

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = _viewport.Get()) return v;
    return RectTransform::Of(GetGameObject());
}

void ScrollRect::Awake() {
    EnsureRectTransform(GetGameObject());
    RectTransform* view = Viewport();
    if (view && !view->GetGameObject().GetComponent<RectMask2D>()) view->GetGameObject().AddComponent<RectMask2D>();
}

bool ScrollRect::ComputeBounds(BoundsPair& b) const {
    RectTransform* content = _content.Get();
    RectTransform* view = Viewport();
    if (!content || !view) return false;
    RectTransform* parent = content->ParentRect();
    if (!parent) return false;
    b.parent = parent->ScreenSpace();
    Engine::Rect vs = view->WorldRect();
    Vector2 lo = b.parent.ToLocal(vs.Min()), hi = b.parent.ToLocal(vs.Max());
    // Conversion can swap the corners' order, as under a negative scale; min and abs restore a
    // rectangle of non-negative size.
    b.view = {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
    b.content = content->Rect();
    // Content smaller than the view counts as view-sized around its pivot, so it rests in place.
    Vector2 pivot = content->Pivot();
    // The pivot splits the growth: for a view of 100, content of 60 and pivot 0.5, x drops by 20
    // and the width becomes 100. A vertical pivot of 1 puts all the growth below, so the top edge
    // stays.
    for (int a = 0; a < 2; ++a) {
        float excess = Axis(b.view.Size(), a) - Axis(b.content.Size(), a);
        if (excess <= 0) continue;
        if (a == 0) {
            b.content.x -= excess * pivot.x;
            b.content.width += excess;
        } else {
            b.content.y -= excess * pivot.y;
            b.content.height += excess;
        }
    }
    return true;
}

// ComputeBounds has made the content at least view-sized, so only one edge per axis can leave a
// gap. With the view at 0 to 100, content at 0 to 300 and a delta of 20, the lower edge lands at
// 20 and the offset is -20.
Vector2 ScrollRect::CalculateOffset(const BoundsPair& b, Vector2 delta) const {
    Vector2 offset{};
    if (_movementType == ScrollMovementType::Unrestricted) return offset;
    Vector2 min = b.content.Min() + delta, max = b.content.Max() + delta;
    bool axes[2] = {_horizontal, _vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        float vmin = Axis(b.view.Min(), a), vmax = Axis(b.view.Max(), a);
        if (Axis(min, a) > vmin)
            SetAxis(offset, a, vmin - Axis(min, a));
        else if (Axis(max, a) < vmax)
            SetAxis(offset, a, vmax - Axis(max, a));
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    if (!content) return;
    Vector2 current = content->AnchoredPosition();
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    content->SetAnchoredPosition(position);
}

// Clearing the velocity stops a glide still running from an earlier drag.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    BoundsPair b;
    if (!IsActiveAndEnabled() || !ComputeBounds(b)) return;
    // Measured in the parent's space, which does not shift as the content moves. Success of
    // ComputeBounds also guarantees that _content is set for the next line.
    _pointerStartLocal = b.parent.ToLocal(data.position);
    _contentStartPosition = _content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    BoundsPair b;
    if (!_dragging || !IsActiveAndEnabled() || !ComputeBounds(b)) return;
    Vector2 pointerDelta = b.parent.ToLocal(data.position) - _pointerStartLocal;
    // Starting from the drag's origin each time keeps the elastic damping below from compounding
    // between events.
    Vector2 position = _contentStartPosition + pointerDelta;
    Vector2 current = _content->AnchoredPosition();
    Vector2 offset = CalculateOffset(b, position - current);
    // This puts the content exactly on the edge; elastic movement then lets it back out by the
    // damped distance.
    position += offset;
    if (_movementType == ScrollMovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, b.view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, b.view.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    BoundsPair b;
    if (!content || !ComputeBounds(b)) return;
    float dt = GetRuntime().GetTime().UnscaledDeltaTime();
    Vector2 offset = CalculateOffset(b, {});
    if (!_dragging && dt > 0 && (offset != Vector2{} || _velocity != Vector2{})) {
        Vector2 position = content->AnchoredPosition();
        for (int a = 0; a < 2; ++a) {
            float v = Axis(_velocity, a);
            // The spring runs even with inertia off, and it takes over whatever velocity the axis
            // already has.
            if (_movementType == ScrollMovementType::Elastic && Axis(offset, a) != 0) {
                float p = Axis(position, a);
                SetAxis(position, a, SmoothDamp(p, p + Axis(offset, a), v, _elasticity, dt));
                if (std::abs(v) < 1) v = 0;
            } else if (_inertia) {
                // The power makes the decay independent of frame rate: at a rate of 0.135, a speed
                // of 1000 is 135 after one second. The cut-off below 1 ends a decay that would
                // otherwise only approach zero.
                v *= std::pow(_decelerationRate, dt);
                if (std::abs(v) < 1) v = 0;
                SetAxis(position, a, Axis(position, a) + v * dt);
            } else {
                v = 0;
            }
            SetAxis(_velocity, a, v);
        }
        // The bounds date from before this step, so the delta passed is the step's own movement.
        if (_movementType == ScrollMovementType::Clamped) position += CalculateOffset(b, position - content->AnchoredPosition());
        SetContentPosition(position);
    }
    if (_dragging && _inertia && dt > 0 && _hasPrevious) {
        // A frame of 0.02 s moves the velocity a fifth of the way to the fresh speed, which evens
        // out jerky input; from 0.1 s on, the fresh speed replaces it.
        Vector2 fresh = (content->AnchoredPosition() - _previousPosition) / dt;
        _velocity = Vector2::Lerp(_velocity, fresh, std::min(1.0f, dt * 10));
    }
    if (!_horizontal) _velocity.x = 0;
    if (!_vertical) _velocity.y = 0;
    _previousPosition = content->AnchoredPosition();
    _hasPrevious = true;
}

Vector2 ScrollRect::NormalizedPosition() const {
    BoundsPair b;
    if (!ComputeBounds(b)) return {};
    Vector2 out;
    for (int a = 0; a < 2; ++a) {
        float hidden = Axis(b.content.Size(), a) - Axis(b.view.Size(), a);
        float vmin = Axis(b.view.Min(), a), cmin = Axis(b.content.Min(), a);
        // With content of 300 from -50 and a view of 100 from 0, hidden is 200 and the result 50 /
        // 200 = 0.25.
        SetAxis(out, a, hidden <= 0 ? (vmin > cmin ? 1.0f : 0.0f) : (vmin - cmin) / hidden);
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    BoundsPair b;
    RectTransform* content = _content.Get();
    if (!content || !ComputeBounds(b)) return;
    Vector2 position = content->AnchoredPosition();
    for (int a = 0; a < 2; ++a) {
        float hidden = Axis(b.content.Size(), a) - Axis(b.view.Size(), a);
        // Inverts NormalizedPosition: 0.25 of a hidden 200 puts the content's lower edge 50 before
        // the view's.
        float targetMin = Axis(b.view.Min(), a) - Axis(p, a) * hidden;
        SetAxis(position, a, Axis(position, a) + targetMin - Axis(b.content.Min(), a));
    }
    content->SetAnchoredPosition(position);
    // Recording the jump keeps LateUpdate from taking it for drag speed.
    _previousPosition = position;
}

}  // namespace Engine
