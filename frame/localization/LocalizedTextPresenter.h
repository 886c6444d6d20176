#pragma once
// Shows a localised string in the UI text on its own object. The text is switched off when the
// component is created and switched on with the first value the package delivers, so a text whose
// entry is missing in the selected locale never shows the scene's placeholder.
#include <string_view>
#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/core/Named.h"
#include "engine/localization/LocalizedReference.h"

namespace Engine {
class Text;
}

namespace Core::Presenter {

class LocalizedTextPresenter final : public Engine::Named<LocalizedTextPresenter> {
public:
    static constexpr std::string_view TypeName = "LocalizedTextPresenter";
    template <class F>
    void Fields(F& f) {
        f("_localizedString", _localizedString);
    }

    void SetLocalizedString(Engine::LocalizedString reference) { _localizedString = std::move(reference); }
    // The package's change handler: shows the text and switches the text component on.
    void ChangeText(std::string_view text);

    void Awake() override;

private:
    Engine::LocalizedString _localizedString;
    Engine::Ref<Engine::Text> _text;
};

}  // namespace Core::Presenter
