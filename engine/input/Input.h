#pragma once
// The primary pointer as the game reads it each frame, in the classic engine's mouse-button-0 terms.
// Pointer events (from the platform layer or a ScriptedPointer) are latched as they arrive and folded into
// the frame state in PollInput, so a press and a release between two frames still report both that frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/platform/PointerSink.h"

namespace Engine {

class Time;
class ScriptedPointer;

enum class PointerPhase : std::uint8_t { Down, Move, Up };

// Something drawn over the game that takes the pointer first (a full-screen ad, a banner). An event it
// takes never reaches the game, except that a press the game holds still ends at the taken release.
class PointerInterceptor {
public:
    virtual ~PointerInterceptor() = default;
    virtual bool InterceptPointer(PointerPhase phase, Vector2 screen) = 0;
};

class Input final : public System, public PointerSink {
public:
    explicit Input(const Time& time);
    ~Input() override;

    // Frame state. Only button 0 (the primary pointer) exists; other buttons always answer false.
    bool GetMouseButtonDown(int button) const { return button == 0 && _down; }
    bool GetMouseButton(int button) const { return button == 0 && _held; }
    bool GetMouseButtonUp(int button) const { return button == 0 && _up; }
    // Screen pixels, origin bottom-left, z 0. Keeps the last known position while nothing moves.
    Vector3 MousePosition() const { return Vector3(_position, 0); }

    // PointerSink: events are only latched here; they take effect at the next PollInput.
    void PointerDown(Vector2 screen) override;
    void PointerMove(Vector2 screen) override;
    void PointerUp(Vector2 screen) override;

    // Headless runs and tests: the script feeds this input at the start of every PollInput, so it needs
    // no particular place among the runtime's systems. Replaces any earlier script.
    ScriptedPointer& UseScript(std::unique_ptr<ScriptedPointer> script);
    ScriptedPointer* Script() const { return _script.get(); }

    // One at a time; null removes it. The interceptor must outlive its use here (both are runtime systems).
    void SetInterceptor(PointerInterceptor* interceptor) { _interceptor = interceptor; }
    PointerInterceptor* Interceptor() const { return _interceptor; }
    // Ends the press the game holds, at the next PollInput (a window came over it).
    void CancelPress();

    void PollInput() override;
    // A paused application loses the pointer: a press that was held is released.
    void ApplicationPause(bool paused) override;

private:
    using EventKind = PointerPhase;
    struct Event {
        EventKind kind;
        Vector2 position;
    };

    const Time& _time;
    std::unique_ptr<ScriptedPointer> _script;
    PointerInterceptor* _interceptor = nullptr;
    std::vector<Event> _pending;
    bool _pressed = false;  // state after the last latched event
    bool _down = false, _held = false, _up = false;
    Vector2 _position{};
};

}  // namespace Engine
