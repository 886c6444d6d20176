/*
 * Passes a click's position to the Text on the same object and publishes the link found there, if
 * any.
 */
#include "engine/ui/TextLinks.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Engine {

void TextLinks::OnPointerClick(PointerEventData& data) {
    Text* text = GetGameObject().GetComponent<Text>();
    if (!text) return;
    if (auto id = text->FindLinkAt(data.position)) _clicked.OnNext(*id);
}

}  // namespace Engine
