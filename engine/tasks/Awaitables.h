#pragma once
// What a task can wait for on the frame loop. None of them completes inline: the earliest resumption
// is the Tick of the next frame. A wait given a cancelled token ends its whole task at the next Tick.
#include <coroutine>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/tasks/Scheduler.h"

namespace Engine::Tasks {

namespace Detail {

template <class P>
const TaskContext& StartedContext(std::coroutine_handle<P> h) {
    const TaskContext& context = h.promise().context;
    if (!context.scheduler) throw std::logic_error("a frame-loop wait needs a task started on a scheduler");
    return context;
}

// Awaiters without a token stay small: they live in the task's frame, which the scheduler touches on
// every resume.
class DelayAwaiter {
public:
    DelayAwaiter(double seconds, TimeKind kind) : _seconds(seconds), _kind(kind) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        const TaskContext& context = StartedContext(h);
        context.scheduler->SuspendFor(_seconds, _kind, h, context, {});
    }
    void await_resume() const noexcept {}

private:
    double _seconds;
    TimeKind _kind;
};

class CancellableDelayAwaiter {
public:
    CancellableDelayAwaiter(double seconds, TimeKind kind, CancellationToken token)
        : _seconds(seconds), _kind(kind), _token(std::move(token)) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        const TaskContext& context = StartedContext(h);
        context.scheduler->SuspendFor(_seconds, _kind, h, context, _token);
    }
    void await_resume() const noexcept {}

private:
    double _seconds;
    TimeKind _kind;
    CancellationToken _token;
};

class FrameAwaiter {
public:
    FrameAwaiter(int frames, CancellationToken token) : _frames(frames), _token(std::move(token)) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        const TaskContext& context = StartedContext(h);
        context.scheduler->SuspendFrames(_frames, h, context, _token);
    }
    void await_resume() const noexcept {}

private:
    int _frames;
    CancellationToken _token;
};

class UntilAwaiter {
public:
    UntilAwaiter(std::function<bool()> predicate, CancellationToken token)
        : _predicate(std::move(predicate)), _token(std::move(token)) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        const TaskContext& context = StartedContext(h);
        context.scheduler->SuspendUntil(std::move(_predicate), h, context, _token);
    }
    void await_resume() const noexcept {}

private:
    std::function<bool()> _predicate;
    CancellationToken _token;
};

}  // namespace Detail

// Resumes once `seconds` have passed on the clock (a scaled delay stands still while the time scale is 0).
inline Detail::DelayAwaiter Delay(double seconds, TimeKind kind = TimeKind::Scaled) { return {seconds, kind}; }
inline Detail::CancellableDelayAwaiter Delay(double seconds, TimeKind kind, CancellationToken token) {
    return {seconds, kind, std::move(token)};
}
inline Detail::DelayAwaiter DelayMs(int milliseconds, TimeKind kind = TimeKind::Scaled) {
    return {milliseconds / 1000.0, kind};
}
inline Detail::CancellableDelayAwaiter DelayMs(int milliseconds, TimeKind kind, CancellationToken token) {
    return {milliseconds / 1000.0, kind, std::move(token)};
}
inline Detail::FrameAwaiter NextFrame(CancellationToken token = {}) { return {1, std::move(token)}; }
inline Detail::FrameAwaiter DelayFrame(int frames, CancellationToken token = {}) {
    return {frames, std::move(token)};
}
// The predicate is checked once per Tick, from the first Tick after the wait was made.
inline Detail::UntilAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token = {}) {
    return {std::move(predicate), std::move(token)};
}

}  // namespace Engine::Tasks
