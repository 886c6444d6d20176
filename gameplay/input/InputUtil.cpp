/*
 * Combines the pointer's press state with a widget test, and picks which widget test to use.
 */
#include "gameplay/input/InputUtil.h"

#include "engine/core/Runtime.h"
#include "gameplay/input/EngineUiHitTest.h"

namespace Common {

bool InputUtil::HasUserInputWithoutTouchingUI(const Engine::Input& input, const IUiHitTest& ui) {
    // The press is checked first, so the hit test runs just in press frames.
    return input.GetMouseButtonDown(0) && !UiExistsAtTouchPosition(input, ui);
}

bool InputUtil::UiExistsAtTouchPosition(const Engine::Input& input, const IUiHitTest& ui) {
    return ui.UiExistsAt(input.MousePosition().XY());
}

std::shared_ptr<const IUiHitTest> InputUtil::UiHitTestFrom(Engine::DI::Container& container) {
    // A bound test wins; Engine::Runtime is resolved only without one.
    if (auto bound = container.TryResolve<IUiHitTest>()) return bound;
    return std::make_shared<EngineUiHitTest>(*container.Resolve<Engine::Runtime>());
}

}  // namespace Common
