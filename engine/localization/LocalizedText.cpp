/*
 * Keeps a Text showing one localised entry by means of a single subscription. Awake finds the Text
 * and binds, SetString rebinds to another entry, and OnDestroy ends the subscription.
 */
#include "engine/localization/LocalizedText.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"

namespace Engine {

void LocalizedText::SetString(LocalizedString string) {
    _string = std::move(string);
    // Before Awake the entry is only stored; Awake binds it.
    if (_awake) Bind();
}

void LocalizedText::Awake() {
    _awake = true;
    _text = GetGameObject().GetComponent<Text>();
    if (!_text) GetRuntime().GetLog().Warning("LocalizedText on '" + GetGameObject().Name() + "' finds no Text beside it");
    Bind();
}

void LocalizedText::Bind() {
    // Ends the old binding first, or the previous entry would overwrite the new one at the next
    // locale change.
    _subscription.Dispose();
    Localization* localization = GetRuntime().GetSystem<Localization>();
    if (!localization) {
        GetRuntime().GetLog().Warning("LocalizedText on '" + GetGameObject().Name() + "' finds no Localization system");
        return;
    }
    // The handler captures `this`, so the subscription must not outlive the component.
    _subscription = localization->ObservableString(_string).Subscribe([this](const std::string& value) {
        if (Text* text = _text.Get()) text->SetText(value);
    });
}

void LocalizedText::OnDestroy() { _subscription.Dispose(); }

}  // namespace Engine
