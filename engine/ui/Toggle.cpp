/*
 * Keeps an on/off value, the enabled state of its graphic and a change stream in step.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ValueStream.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
    if (_isOn == on) return;
    _isOn = on;
    // The value and graphic are updated before publishing, so subscribers that read the toggle see
    // the new state.
    ShowGraphic();
    _onValueChanged.OnNext(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = _graphic.Get()) g->SetEnabled(_isOn);
}

Rx::Observable<bool> Toggle::OnValueChangedAsObservable() const {
    return CurrentThenChanges(*this, _onValueChanged, [](const Toggle& t) { return t.IsOn(); });
}

void Toggle::Awake() {
    Selectable::Awake();
    // Fields can set _isOn without touching the graphic, so it is synchronised here.
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!_isOn);
}

}  // namespace Engine
