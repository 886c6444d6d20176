#pragma once
// A scripted finger for tests and headless runs: presses, drags and releases laid out on a timeline and
// fed into a PointerSink as the frames pass. Steps run one after another; waits are keyed either by
// unscaled real time (Wait, DragTo) or by frame count (WaitFrames). The timeline starts at the first
// Feed, and each timed step ends at its exact scheduled time, so a script does not drift with frame
// boundaries. Install it with Input::UseScript, or call Feed yourself with any sink.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/PointerSink.h"

namespace Engine {

class Time;

class ScriptedPointer {
public:
    ScriptedPointer& Press(Vector2 screen);
    ScriptedPointer& Release();
    // Jumps there in one move event (hovering, or a teleporting finger).
    ScriptedPointer& MoveTo(Vector2 screen);
    // Moves in a straight line, one move event per frame, reaching the point exactly after the given time.
    // A Release right after it lands in the arrival frame.
    ScriptedPointer& DragTo(Vector2 screen, double seconds);
    // Press, then release on the next frame.
    ScriptedPointer& Tap(Vector2 screen);
    // Press at the first point, drag to each further one in turn, rest one frame on the last (a release
    // frame does not count as held, so without the rest the last point would never be seen), release.
    ScriptedPointer& Stroke(std::span<const Vector2> points, double secondsPerPoint);
    ScriptedPointer& Wait(double seconds);
    ScriptedPointer& WaitFrames(int frames);

    // Sends what is due by the time and frame of `time`.
    void Feed(const Time& time, PointerSink& sink);
    bool Done() const { return _next >= _steps.size(); }
    // Where the scripted finger is now.
    Vector2 Position() const { return _position; }

private:
    enum class Kind : std::uint8_t { Press, Release, Move, Drag, Wait, WaitFrames };
    struct Step {
        Kind kind;
        Vector2 target{};
        double seconds = 0;
        std::int64_t frames = 0;
    };
    ScriptedPointer& Add(Step step);
    // Runs the current step; answers whether it finished.
    bool RunStep(const Step& step, double now, std::int64_t frame, PointerSink& sink);

    std::vector<Step> _steps;
    std::size_t _next = 0;
    bool _started = false;
    bool _stepEntered = false;
    double _cursorTime = 0;          // when the current step began (scheduled, not observed)
    std::int64_t _cursorFrame = 0;
    Vector2 _dragFrom{};
    Vector2 _position{};
};

}  // namespace Engine
