/*
 * Awake hides the text and subscribes to the localised string, and ChangeText writes and shows
 * each value. The string reference must be set before Awake, since setting it later makes no new
 * subscription.
 */
#include "frame/localization/LocalizedTextPresenter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"

namespace Core::Presenter {

void LocalizedTextPresenter::Awake() {
    _text = GetGameObject().GetComponent<Engine::Text>();
    if (Engine::Text* text = _text.Get()) text->SetEnabled(false);
    Engine::Localization* localization = GetRuntime().GetSystem<Engine::Localization>();
    if (!localization) {
        GetRuntime().GetLog().Warning("LocalizedTextPresenter on '" + GetGameObject().Name() +
                                      "' finds no Localization system");
        return;
    }
    // Tied to this component: nothing is delivered once it is gone.
    localization->ObservableString(_localizedString)
        .Subscribe([this](const std::string& text) { ChangeText(text); })
        .AddTo(Lifetime());
}

void LocalizedTextPresenter::ChangeText(std::string_view text) {
    Engine::Text* target = _text.Get();
    // Null when the object has no text component or it was destroyed; the value is then dropped.
    if (!target) return;
    target->SetText(std::string(text));
    target->SetEnabled(true);
}

}  // namespace Core::Presenter
