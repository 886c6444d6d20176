/*
 * Forwards the query to the engine's event system, through a runtime pointer it does not own.
 */
#include "gameplay/input/EngineUiHitTest.h"

#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"

namespace Common {

bool EngineUiHitTest::UiExistsAt(Engine::Vector2 screenPoint) const {
    return Engine::IsPointerOverUi(*_runtime, screenPoint);
}

}  // namespace Common
