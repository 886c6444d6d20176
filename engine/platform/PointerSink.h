#pragma once
// Where the platform layer delivers the primary pointer (mouse or first finger).
// Screen pixels, origin bottom-left, y up.
#include "engine/core/Math.h"

namespace Engine {

struct PointerSink {
    virtual void PointerDown(Vector2 screen) = 0;
    virtual void PointerMove(Vector2 screen) = 0;
    virtual void PointerUp(Vector2 screen) = 0;
    virtual ~PointerSink() = default;
};

}  // namespace Engine
