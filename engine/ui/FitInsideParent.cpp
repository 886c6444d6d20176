#include "engine/ui/FitInsideParent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// The largest scale around `p` that keeps [lo, hi] inside [min, max] on one axis.
float AxisScale(float lo, float hi, float p, float min, float max) {
    float s = 1;
    if (p > lo) s = std::min(s, (p - min) / (p - lo));
    if (hi > p) s = std::min(s, (max - p) / (hi - p));
    return s;
}

}  // namespace

float FitInsideParent::FitScale(const Engine::Rect& rect, Vector2 pivot, const Engine::Rect& room) {
    const float px = rect.x + pivot.x * rect.width, py = rect.y + pivot.y * rect.height;
    // No scale brings a pivot outside the room inside it: the object stays as laid out.
    if (px < room.x || px > room.x + room.width || py < room.y || py > room.y + room.height) return 1;
    const float s = std::min(AxisScale(rect.x, rect.x + rect.width, px, room.x, room.x + room.width),
                             AxisScale(rect.y, rect.y + rect.height, py, room.y, room.y + room.height));
    return std::clamp(s, 0.0f, 1.0f);
}

void FitInsideParent::LateUpdate() {
    RectTransform* self = RectTransform::Of(GetGameObject());
    RectTransform* parent = self ? self->ParentRect() : nullptr;
    if (!parent) return;
    const Engine::Rect p = parent->LocalRect();
    const Engine::Rect room{p.x + _left, p.y + _bottom, p.width - _left - _right, p.height - _bottom - _top};
    const float s = FitScale(self->Rect(), self->Pivot(), room);
    Transform& t = GetTransform();
    if (t.LocalScale().x != s || t.LocalScale().y != s) t.SetLocalScale({s, s, t.LocalScale().z});
}

}  // namespace Engine
