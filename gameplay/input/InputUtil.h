#pragma once
// The test for a tap that does not land on a widget.
#include <memory>

#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "gameplay/input/IUiHitTest.h"

namespace Common {

class InputUtil {
public:
    InputUtil() = delete;

    // True only in the frame the primary pointer goes down, and only when it is not on a widget.
    static bool HasUserInputWithoutTouchingUI(const Engine::Input& input, const IUiHitTest& ui);
    // Whether any widget lies under the pointer's current position.
    static bool UiExistsAtTouchPosition(const Engine::Input& input, const IUiHitTest& ui);

    // The UI hit test bound in the container (or a parent); the engine's event system when none is
    // (the container must then bind Engine::Runtime).
    static std::shared_ptr<const IUiHitTest> UiHitTestFrom(Engine::DI::Container& container);
};

}  // namespace Common
