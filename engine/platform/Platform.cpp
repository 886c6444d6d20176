#include "engine/platform/Platform.h"

#include <optional>

#include "engine/core/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/platform/detail/SdlWindow.h"
#include "engine/ui/TextInputSink.h"

namespace Engine {

namespace {

using Kind = PlatformEvent::Kind;

// Empty for events the engine has no use for, which PollInput then drops. The size must be
// current, as SDL measures y down from the top and the result measures it up from the bottom: in a
// window 960 high, a click at y 100 becomes 860.
std::optional<PlatformEvent> Translate(const SDL_Event& e, int width, int height) {
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    switch (e.type) {
        case SDL_QUIT: return PlatformEvent{Kind::Quit};
        case SDL_APP_WILLENTERBACKGROUND: return PlatformEvent{Kind::FocusLost};
        case SDL_APP_DIDENTERFOREGROUND: return PlatformEvent{Kind::FocusGained};
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: return PlatformEvent{Kind::FocusLost};
                case SDL_WINDOWEVENT_FOCUS_GAINED: return PlatformEvent{Kind::FocusGained};
                case SDL_WINDOWEVENT_MINIMIZED: return PlatformEvent{Kind::Minimized};
                case SDL_WINDOWEVENT_RESTORED: return PlatformEvent{Kind::Restored};
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    PlatformEvent r{Kind::Resized};
                    r.width = e.window.data1;
                    r.height = e.window.data2;
                    return r;
                }
                default: return std::nullopt;
            }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return PlatformEvent{e.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp,
                                 {static_cast<float>(e.button.x), h - static_cast<float>(e.button.y)}};
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return PlatformEvent{Kind::MouseMove, {static_cast<float>(e.motion.x), h - static_cast<float>(e.motion.y)}};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // A finger at (0.5, 0.25) in a 540 by 960 window lands at (270, 720). The id goes
            // along so that Handle can tell fingers apart.
            const Kind k = e.type == SDL_FINGERDOWN ? Kind::FingerDown : e.type == SDL_FINGERUP ? Kind::FingerUp : Kind::FingerMove;
            // Finger coordinates are fractions of the window, from its upper left.
            return PlatformEvent{k, {e.tfinger.x * w, (1.0f - e.tfinger.y) * h}, static_cast<std::int64_t>(e.tfinger.fingerId)};
        }
        default: return std::nullopt;
    }
}

}  // namespace

Platform::Platform(Runtime& runtime, std::shared_ptr<Window> window) : _runtime(runtime), _window(std::move(window)) {
    if (_window) {
        _width = _window->Width();
        _height = _window->Height();
    }
}

Platform::~Platform() = default;

void Platform::PollInput() {
    if (!_window) return;
    const bool wantText = _textSink && _textSink->WantsTextInput();
    if (wantText != _textInputOn) {
        _textInputOn = wantText;
        if (wantText) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (_textSink && e.type == SDL_TEXTINPUT) {
            _textSink->TextEntered(e.text.text);
            continue;
        }
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym >= SDLK_F1 && e.key.keysym.sym <= SDLK_F12) {
            if (_functionKeys && e.key.repeat == 0) _functionKeys(static_cast<int>(e.key.keysym.sym - SDLK_F1) + 1);
            continue;
        }
        if (_textSink && e.type == SDL_KEYDOWN) {
            switch (e.key.keysym.sym) {
                case SDLK_BACKSPACE: _textSink->KeyPressed(TextKey::Backspace); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: _textSink->KeyPressed(TextKey::Enter); break;
                case SDLK_ESCAPE: _textSink->KeyPressed(TextKey::Escape); break;
                default: break;
            }
            continue;
        }
        if (auto event = Translate(e, _width, _height)) Handle(*event);
    }
}

void Platform::Handle(const PlatformEvent& event) {
    switch (event.kind) {
        case Kind::Quit: _runtime.RequestQuit(); break;
        case Kind::FocusLost:
        case Kind::Minimized: _runtime.SetApplicationPaused(true); break;
        case Kind::FocusGained:
        case Kind::Restored: _runtime.SetApplicationPaused(false); break;
        case Kind::Resized:
            _width = event.width;
            _height = event.height;
            break;
        case Kind::MouseDown:
            // A mouse press during a touch leaves the flag unset, so its release is dropped below
            // too.
            if (_fingerDown) break;
            _mouseDown = true;
            if (_sink) _sink->PointerDown(event.position);
            break;
        case Kind::MouseMove:
            if (!_fingerDown && _sink) _sink->PointerMove(event.position);
            break;
        case Kind::MouseUp:
            if (!_mouseDown) break;
            _mouseDown = false;
            if (_sink) _sink->PointerUp(event.position);
            break;
        case Kind::FingerDown:
            if (_fingerDown || _mouseDown) break;  // only the first finger is the pointer
            _fingerDown = true;
            // Say finger 3 is down and finger 7 joins: 7 is ignored, its moves and release fail
            // the id check, and the pointer stays down until 3 lifts.
            _finger = event.finger;
            if (_sink) _sink->PointerDown(event.position);
            break;
        case Kind::FingerMove:
            if (_fingerDown && event.finger == _finger && _sink) _sink->PointerMove(event.position);
            break;
        case Kind::FingerUp:
            if (!_fingerDown || event.finger != _finger) break;
            _fingerDown = false;
            if (_sink) _sink->PointerUp(event.position);
            break;
    }
}

}  // namespace Engine
