#pragma once
// A one-line text field. A press selects it and it takes typed text (through the event system's
// TextInputSink) until Enter, Escape or a press elsewhere ends the edit, which publishes the text
// on OnEndEditAsObservable. The content type filters what may be typed; characterLimit (0: none)
// counts characters. OnValueChangedAsObservable reports the current text once when bound, then
// every change. The text shows in textComponent, the placeholder while the field is empty.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/core/Named.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextInputSink.h"

namespace Engine {

class Text;

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

constexpr auto EnumNames(InputContentType) {
    return std::array{std::pair{std::string_view("Standard"), InputContentType::Standard},
                      std::pair{std::string_view("IntegerNumber"), InputContentType::IntegerNumber},
                      std::pair{std::string_view("DecimalNumber"), InputContentType::DecimalNumber},
                      std::pair{std::string_view("Alphanumeric"), InputContentType::Alphanumeric}};
}

class InputField : public Named<InputField, Selectable>,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public ITextInputHandler {
public:
    static constexpr std::string_view TypeName = "InputField";
    template <class F>
    void Fields(F& f) {
        SelectableFields(f);
        f("text", _text);
        f("textComponent", _textComponent);
        f("placeholder", _placeholder);
        f("characterLimit", _characterLimit);
        f("contentType", _contentType);
    }

    const std::string& GetText() const { return _text; }
    // Publishes when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* g) { _placeholder = g; }
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit < 0 ? 0 : limit; }
    InputContentType ContentType() const { return _contentType; }
    void SetContentType(InputContentType t) { _contentType = t; }
    bool IsFocused() const { return _focused; }

    Rx::Observable<std::string> OnValueChangedAsObservable() const;
    Rx::Observable<std::string> OnEndEditAsObservable() const { return _onEndEdit.AsObservable(); }

    // Focus from code; ending the edit publishes it like Enter does.
    void ActivateInputField();
    void DeactivateInputField();

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnTextKey(TextKey key) override;

private:
    bool Accepts(char32_t c) const;
    void Refresh();
    void EndEdit();

    std::string _text;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    int _characterLimit = 0;
    InputContentType _contentType = InputContentType::Standard;
    bool _focused = false;
    Rx::Subject<std::string> _onValueChanged;
    Rx::Subject<std::string> _onEndEdit;
};

}  // namespace Engine
