/*
 * Publishes the click signal, from pointer or code, only while interactable.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::Press() {
    if (!IsInteractable()) return;
    _onClick.OnNext(Rx::Unit{});
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

}  // namespace Engine
