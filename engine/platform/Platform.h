#pragma once
// The desktop platform as a frame-loop system: SDL's lifetime, the window, and the event pump.
// PollInput turns window and input events into runtime calls: quit requests it, focus lost or
// minimised pauses the application and focus or restore resumes it, and the mouse or the first
// finger drives the pointer sink (mouse events SDL makes up from touches are ignored).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/platform/PointerSink.h"

namespace Engine {

class TextInputSink;

class Runtime;
class Window;

// An input or window event in engine terms: positions in screen pixels, origin lower left.
struct PlatformEvent {
    enum class Kind : std::uint8_t {
        Quit, FocusLost, FocusGained, Minimized, Restored, Resized,
        MouseDown, MouseMove, MouseUp, FingerDown, FingerMove, FingerUp
    };
    Kind kind;
    Vector2 position{};
    std::int64_t finger = 0;
    int width = 0, height = 0;  // Resized
};

class Platform final : public System {
public:
    // Without a window (headless) there is no SDL event pump; events still arrive through Handle.
    Platform(Runtime& runtime, std::shared_ptr<Window> window);
    ~Platform() override;

    const std::shared_ptr<Window>& GetWindow() const { return _window; }
    void SetPointerSink(PointerSink* sink) { _sink = sink; }
    PointerSink* GetPointerSink() const { return _sink; }
    // Typed text and the editing keys go here; text input is switched on only while it asks for it.
    void SetTextInputSink(TextInputSink* sink) { _textSink = sink; }
    // The function keys F1 to F12 (the developer tools use one); called with 1 to 12.
    void SetFunctionKeyHandler(std::function<void(int)> handler) { _functionKeys = std::move(handler); }
    // Window size as last reported (the window's, or 0 x 0 headless).
    int WindowWidth() const { return _width; }
    int WindowHeight() const { return _height; }

    void PollInput() override;
    void Handle(const PlatformEvent& event);

private:
    Runtime& _runtime;
    std::shared_ptr<Window> _window;
    PointerSink* _sink = nullptr;
    TextInputSink* _textSink = nullptr;
    std::function<void(int)> _functionKeys;
    bool _textInputOn = false;
    int _width = 0, _height = 0;
    std::int64_t _finger = 0;
    bool _fingerDown = false;
    bool _mouseDown = false;
};

}  // namespace Engine
