#pragma once
// Where the platform delivers typed text: SDL's text-input events (UTF-8) and the few editing keys
// a text field needs. The event system implements it and passes the input to the focused field.
// WantsTextInput tells the platform when to switch the on-screen keyboard or IME on.
#include <string_view>

namespace Engine {

enum class TextKey { Backspace, Enter, Escape };

class TextInputSink {
public:
    virtual ~TextInputSink() = default;
    virtual void TextEntered(std::string_view utf8) = 0;
    virtual void KeyPressed(TextKey key) = 0;
    virtual bool WantsTextInput() const = 0;
};

// What a focused widget receives from the sink.
class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(std::string_view utf8) = 0;
    virtual void OnTextKey(TextKey key) = 0;
};

}  // namespace Engine
