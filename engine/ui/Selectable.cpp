/*
 * Works out whether a widget can be used and tints its target graphic to match. The tint is
 * derived afresh from current state in each LateUpdate, so changes to flags, canvas groups or the
 * pointer need no notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

// Walks from the object to the root, skipping disabled groups. A group's own Interactable is
// tested before IgnoreParentGroups, so a blocking group blocks even when it ignores its parents.
bool GroupsAllowInteraction(const GameObject& object) {
    for (Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        for (const auto& c : t->GetGameObject().Components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (!group || !group->Enabled()) continue;
            if (!group->Interactable()) return false;
            if (group->IgnoreParentGroups()) return true;
        }
    }
    return true;
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && GroupsAllowInteraction(GetGameObject());
}

bool Selectable::IsPressed() const {
    auto* events = GetRuntime().GetSystem<EventSystem>();
    if (!events) return false;
    const PointerEventData& p = events->CurrentPointer();
    GameObject* press = p.pointerPress.Get();
    GameObject* over = p.pointerEnter.Get();
    // Sliding off the widget ends the pressed state even while the pointer is held down.
    return p.pressed && press == &GetGameObject() && over && over->GetTransform().IsChildOf(GetTransform());
}

Color Selectable::CurrentTint() const {
    if (_transition != SelectableTransition::ColorTint) return Color::White();
    // Tested first, so a widget blocked during a press shows as disabled.
    if (!IsInteractable()) return _disabledColor;
    if (IsPressed()) return _pressedColor;
    return _normalColor;
}

void Selectable::ApplyTint() {
    if (_transition != SelectableTransition::ColorTint) return;
    if (Graphic* g = _targetGraphic.Get()) g->SetTint(CurrentTint());
}

void Selectable::Awake() {
    EnsureRectTransform(GetGameObject());
    if (!_targetGraphic) _targetGraphic = GetGameObject().GetComponent<Graphic>();
}

void Selectable::LateUpdate() { ApplyTint(); }

void Selectable::OnDisable() {
    if (_transition != SelectableTransition::ColorTint) return;
    // CurrentTint would give the disabled colour for a component that is not enabled, so the
    // normal colour is set directly.
    if (Graphic* g = _targetGraphic.Get()) g->SetTint(_normalColor);
}

}  // namespace Engine
