#pragma once
// Whether a screen point lands on a user-interface widget. In the game the engine's event system
// answers (EngineUiHitTest); a test may bind its own in the container.
#include "engine/core/Math.h"

namespace Common {

class IUiHitTest {
public:
    virtual ~IUiHitTest() = default;

    // Screen pixels, origin bottom-left.
    virtual bool UiExistsAt(Engine::Vector2 screenPoint) const = 0;
};

}  // namespace Common
