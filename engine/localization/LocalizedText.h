#pragma once
// Binds the Text on its own object to a localised entry: the text is replaced whenever the package
// delivers the entry (at once when it has it, again after every change of locale). The entry is
// written in templates as `"string": {"entry": "title.tapToStart"}`.
#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/core/Named.h"
#include "engine/localization/LocalizedReference.h"
#include "engine/rx/Disposable.h"

namespace Engine {

class Text;

class LocalizedText final : public Named<LocalizedText> {
public:
    static constexpr std::string_view TypeName = "LocalizedText";
    template <class F>
    void Fields(F& f) {
        f("string", _string);
    }

    const LocalizedString& String() const { return _string; }
    // Binds the new entry at once when the component is already awake.
    void SetString(LocalizedString string);

    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();

    LocalizedString _string;
    Ref<Text> _text;
    Rx::Disposable _subscription;
    bool _awake = false;
};

}  // namespace Engine
