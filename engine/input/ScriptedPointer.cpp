/*
 * Plays a queue of pointer steps into a sink. The chained builder calls do no more than append
 * steps; Feed then runs every step that is due, in order, and stops at the first one that must
 * wait, to resume there on its next call. A cursor of time and frame marks where the current step
 * was scheduled to begin, and RunStep measures drags and waits from it.
 */
#include "engine/input/ScriptedPointer.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine {

namespace {
// Manual-clock frames are sums of 1/60; without slack a 0.5 s wait would end one frame late.
constexpr double TimeSlack = 1e-6;
}  // namespace

ScriptedPointer& ScriptedPointer::Add(Step step) {
    _steps.push_back(step);
    return *this;
}

ScriptedPointer& ScriptedPointer::Press(Vector2 screen) { return Add({Kind::Press, screen}); }
ScriptedPointer& ScriptedPointer::Release() { return Add({Kind::Release}); }
ScriptedPointer& ScriptedPointer::MoveTo(Vector2 screen) { return Add({Kind::Move, screen}); }
ScriptedPointer& ScriptedPointer::DragTo(Vector2 screen, double seconds) {
    // A negative duration counts as zero, which makes the drag a single jump.
    return Add({Kind::Drag, screen, std::max(0.0, seconds)});
}
ScriptedPointer& ScriptedPointer::Tap(Vector2 screen) { return Press(screen).WaitFrames(1).Release(); }
ScriptedPointer& ScriptedPointer::Wait(double seconds) { return Add({Kind::Wait, {}, std::max(0.0, seconds)}); }
ScriptedPointer& ScriptedPointer::WaitFrames(int frames) {
    return Add({Kind::WaitFrames, {}, 0, std::max(0, frames)});
}

ScriptedPointer& ScriptedPointer::Stroke(std::span<const Vector2> points, double secondsPerPoint) {
    if (points.empty()) return *this;
    Press(points.front());
    for (Vector2 p : points.subspan(1)) DragTo(p, secondsPerPoint);
    return WaitFrames(1).Release();
}

void ScriptedPointer::Feed(const Time& time, PointerSink& sink) {
    const double now = time.UnscaledTimeSeconds();
    const std::int64_t frame = time.FrameCount();
    if (!_started) {
        _started = true;
        // The clock may have run long before the script starts, so the timeline begins at this
        // reading and not at zero.
        _cursorTime = now;
        _cursorFrame = frame;
    }
    while (_next < _steps.size()) {
        const Step& step = _steps[_next];
        if (!_stepEntered) {
            // Taken once per step: a drag changes _position on each Feed, so interpolating from
            // there would bend its speed.
            _stepEntered = true;
            _dragFrom = _position;
        }
        if (!RunStep(step, now, frame, sink)) return;
        _stepEntered = false;
        ++_next;
    }
}

bool ScriptedPointer::RunStep(const Step& step, double now, std::int64_t frame, PointerSink& sink) {
    switch (step.kind) {
        case Kind::Press:
            _position = step.target;
            sink.PointerDown(_position);
            return true;
        case Kind::Release:
            sink.PointerUp(_position);
            return true;
        case Kind::Move:
            _position = step.target;
            sink.PointerMove(_position);
            return true;
        case Kind::Drag: {
            const double end = _cursorTime + step.seconds;
            if (now + TimeSlack >= end) {
                _position = step.target;
                sink.PointerMove(_position);
                // The cursor moves to the scheduled end, not to now. With feeds every 0.04 s, a
                // 0.05 s wait is noticed at 0.08, yet a second one still ends at 0.10 and not at
                // 0.13.
                _cursorTime = end;
                _cursorFrame = frame;
                return true;
            }
            // A zero duration has already finished above, so this does not divide by zero. The
            // clamp covers a cursor that TimeSlack has let run slightly ahead of now.
            const auto t = static_cast<float>((now - _cursorTime) / step.seconds);
            _position = Vector2::Lerp(_dragFrom, step.target, std::clamp(t, 0.0f, 1.0f));
            sink.PointerMove(_position);
            return false;
        }
        case Kind::Wait: {
            const double end = _cursorTime + step.seconds;
            if (now + TimeSlack < end) return false;
            _cursorTime = end;
            _cursorFrame = frame;
            return true;
        }
        case Kind::WaitFrames:
            if (frame < _cursorFrame + step.frames) return false;
            _cursorFrame += step.frames;
            // Frames have no scheduled time, so the next timed step counts from the moment this
            // wait was seen to end.
            _cursorTime = now;
            return true;
    }
    return true;
}

}  // namespace Engine
