/*
 * Keeps the field's text and mirrors it into a separate Text component, with a caret added while
 * the field has focus. Typed characters and Backspace go through SetText, the path that publishes
 * a change; SetTextWithoutNotify skips the publishing. Focus comes from a selection, a click or
 * code, and the ways of losing it meet in EndEdit, which publishes the final text. Refresh
 * rewrites the label and placeholder from _text and _focused, so it runs after either of them
 * changes.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Font.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/ValueStream.h"

namespace Engine {

namespace {

// Drops the last UTF-8 character.
void PopUtf8(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        // Bytes of the form 10xxxxxx continue a character, so popping goes on until a lead or
        // ASCII byte is gone: for C3 A9 both bytes are removed.
        if ((c & 0xC0) != 0x80) break;
    }
}

std::size_t CountUtf8(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

void InputField::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    // The label is updated before publishing, so a subscriber that reads it sees the new text.
    Refresh();
    _onValueChanged.OnNext(_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    _text = std::move(text);
    Refresh();
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = text;
    if (text) text->SetSupportRichText(false);
    Refresh();
}

Rx::Observable<std::string> InputField::OnValueChangedAsObservable() const {
    return CurrentThenChanges(*this, _onValueChanged, [](const InputField& f) { return f.GetText(); });
}

void InputField::Awake() {
    Selectable::Awake();
    // What the player types is shown as typed, tags and all.
    if (Text* t = _textComponent.Get()) t->SetSupportRichText(false);
    Refresh();
}

bool InputField::Accepts(char32_t c) const {
    if (c < 0x20 || c == 0x7F) return false;
    const bool digit = c >= U'0' && c <= U'9';
    switch (_contentType) {
        case InputContentType::Standard: return true;
        case InputContentType::IntegerNumber: return digit || (c == U'-' && _text.empty());
        case InputContentType::DecimalNumber:
            // Typed characters are appended at the end, so an empty _text means the minus sign
            // would come first.
            return digit || (c == U'-' && _text.empty()) || (c == U'.' && _text.find('.') == std::string::npos);
        case InputContentType::Alphanumeric:
            return digit || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    }
    return false;
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!_focused) return;
    std::string text = _text;
    std::string before = _text;
    for (char32_t c : DecodeUtf8(utf8)) {
        if (_characterLimit > 0 && CountUtf8(text) >= static_cast<std::size_t>(_characterLimit)) break;
        // Accepts reads _text for the position rules, so keep it current while typing.
        _text = text;
        if (Accepts(c)) AppendUtf8(text, c);
    }
    // The old text is put back so that SetText sees a difference and publishes once for the whole
    // input, or not at all if nothing was accepted.
    _text = before;
    SetText(std::move(text));
}

void InputField::OnTextKey(TextKey key) {
    if (!_focused) return;
    switch (key) {
        case TextKey::Backspace: {
            std::string text = _text;
            PopUtf8(text);
            SetText(std::move(text));
            break;
        }
        case TextKey::Enter:
        case TextKey::Escape: EndEdit(); break;
    }
}

void InputField::EndEdit() {
    if (!_focused) return;
    // Cleared before the selection is touched: if deselecting calls OnDeselect, the nested EndEdit
    // returns at once and the end is published only once.
    _focused = false;
    Refresh();
    auto* events = GetRuntime().GetSystem<EventSystem>();
    // A selection that has already moved to another object is left alone.
    if (events && events->CurrentSelected() == &GetGameObject()) events->SetSelectedGameObject(nullptr);
    _onEndEdit.OnNext(_text);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    if (auto* events = GetRuntime().GetSystem<EventSystem>()) events->SetSelectedGameObject(&GetGameObject());
    _focused = true;
    Refresh();
}

void InputField::DeactivateInputField() { EndEdit(); }

void InputField::OnSelect() {
    if (!IsInteractable()) return;
    _focused = true;
    Refresh();
}

void InputField::OnDeselect() { EndEdit(); }

void InputField::OnPointerClick(PointerEventData&) {
    if (!_focused) ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEdit();
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    Refresh();
}

void InputField::Refresh() {
    if (Text* t = _textComponent.Get()) {
        std::string shown = _text;
        if (_focused) {
            // A caret that blinks twice a second, on real time so a paused game still shows it.
            double now = IsActiveAndEnabled() ? GetRuntime().GetTime().UnscaledTimeSeconds() : 0;
            // At 3.2 seconds the remainder is 0.2 and the caret shows; at 3.7 it is hidden. The
            // caret goes only into the label's copy, never into _text.
            if (std::fmod(now, 1.0) < 0.5) shown += '|';
        }
        t->SetText(std::move(shown));
    }
    if (Graphic* p = _placeholder.Get()) p->SetEnabled(_text.empty() && !_focused);
}

}  // namespace Engine
