#include "engine/input/Input.h"

#include "engine/core/Time.h"
#include "engine/input/ScriptedPointer.h"

namespace Engine {

Input::Input(const Time& time) : _time(time) {}
Input::~Input() = default;

void Input::PointerDown(Vector2 screen) { _pending.push_back({EventKind::Down, screen}); }
void Input::PointerMove(Vector2 screen) { _pending.push_back({EventKind::Move, screen}); }
void Input::PointerUp(Vector2 screen) { _pending.push_back({EventKind::Up, screen}); }

ScriptedPointer& Input::UseScript(std::unique_ptr<ScriptedPointer> script) {
    _script = std::move(script);
    return *_script;
}

void Input::PollInput() {
    if (_script) _script->Feed(_time, *this);
    _down = _up = false;
    for (const Event& e : _pending) {
        if (_interceptor && _interceptor->InterceptPointer(e.kind, e.position)) {
            if (e.kind == EventKind::Up && _pressed) {
                _up = true;
                _pressed = false;
            }
            continue;
        }
        _position = e.position;
        switch (e.kind) {
            case EventKind::Down:
                // A second down without an up (a lost release) is still one press.
                if (!_pressed) _down = true;
                _pressed = true;
                break;
            case EventKind::Up:
                if (_pressed) _up = true;
                _pressed = false;
                break;
            case EventKind::Move: break;
        }
    }
    _pending.clear();
    _held = _pressed;
}

void Input::CancelPress() {
    if (_pressed || !_pending.empty()) _pending.push_back({EventKind::Up, _pending.empty() ? _position : _pending.back().position});
}

void Input::ApplicationPause(bool paused) {
    // The release of a press held while the window lost focus may never arrive. An up without a press
    // is ignored by the fold, so this is harmless when nothing is held.
    if (paused) _pending.push_back({EventKind::Up, _pending.empty() ? _position : _pending.back().position});
}

}  // namespace Engine
