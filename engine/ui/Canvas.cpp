/*
 * Works out a canvas's pixel scale and tells the event system and the UI tree when the canvas
 * comes and goes.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

float Canvas::ScaleFactor(Vector2 screenPixels) const {
    if (auto* scaler = GetGameObject().GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
        return scaler->Compute(screenPixels);
    // Fields exposes the member directly, past the setter's check, so a factor that is not
    // positive is caught here too.
    return _scaleFactor > 0 ? _scaleFactor : 1.0f;
}

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, so this object's own canvas does not count; a disabled canvas above
    // still does.
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (t->GetGameObject().GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Awake() { EnsureRectTransform(GetGameObject()).InvalidateUiSiblings(); }

void Canvas::OnDestroy() { InvalidateUiSiblings(GetGameObject()); }

void Canvas::OnEnable() {
    if (auto* events = GetRuntime().GetSystem<EventSystem>()) events->AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (auto* events = GetRuntime().GetSystem<EventSystem>()) events->RemoveCanvas(*this);
}

}  // namespace Engine
