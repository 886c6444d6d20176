#pragma once
// Task<T>: a frame-loop coroutine. Tasks start lazily: nothing runs until the task is awaited by another
// task or started with Scheduler::Run / Forget, which runs it at once up to its first wait. Awaiting a
// task passes its result, or its exception, to the awaiter; the awaiter's scheduler and owner carry over
// to the awaited task, so the waits inside it know where to go and die with the same owner.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/Forward.h"
#include "engine/core/Lifetime.h"
#include "engine/tasks/Cancellation.h"

namespace Engine::Tasks {

class Scheduler;

namespace Detail {

// Where a task's waits go: its scheduler, and the running (fire-and-forget) task it belongs to. Every
// frame of a started task carries it; the scheduler resumes a wait only while that running task is
// still the same and alive, so a dropped task never leaves a live handle behind.
struct TaskContext {
    Scheduler* scheduler = nullptr;
    std::uint32_t root = 0;
    std::uint32_t generation = 0;
};

// Counts down the tasks of a WhenAll; the last one to finish resumes the awaiter.
struct Join {
    std::size_t remaining = 0;
    std::coroutine_handle<> awaiter;
};

class PromiseBase {
public:
    std::suspend_always initial_suspend() const noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) const noexcept {
            return h.promise().Finished();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { _failure = std::current_exception(); }

    void RethrowIfFailed() const {
        if (_failure) std::rethrow_exception(_failure);
    }
    const std::exception_ptr& Failure() const { return _failure; }

    TaskContext context;
    std::coroutine_handle<> continuation;
    Join* join = nullptr;

private:
    // A started task has neither continuation nor join: it stops at its end, where the scheduler finds it.
    std::coroutine_handle<> Finished() noexcept {
        if (continuation) return continuation;
        if (join) return --join->remaining == 0 ? join->awaiter : std::noop_coroutine();
        return std::noop_coroutine();
    }
    std::exception_ptr _failure;
};

template <class T>
class Promise final : public PromiseBase {
public:
    Task<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& value) {
        _value.emplace(std::forward<U>(value));
    }
    T TakeResult() {
        RethrowIfFailed();
        return std::move(*_value);
    }

private:
    std::optional<T> _value;
};

template <>
class Promise<void> final : public PromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void return_void() const noexcept {}
    void TakeResult() const { RethrowIfFailed(); }
};

}  // namespace Detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) noexcept : _h(h) {}
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    Task(Task&& other) noexcept : _h(std::exchange(other._h, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            if (_h) _h.destroy();
            _h = std::exchange(other._h, {});
        }
        return *this;
    }
    ~Task() {
        if (_h) _h.destroy();
    }

    bool IsValid() const noexcept { return static_cast<bool>(_h); }

    auto operator co_await() && noexcept { return Awaiter{_h}; }
    auto operator co_await() & noexcept { return Awaiter{_h}; }

    // Fire and forget on the scheduler, tied to the owner's lifetime (see Scheduler::Run).
    template <class S>
    void Forget(S& scheduler, LifetimeToken owner = {}, CancellationToken cancel = {}) && {
        scheduler.Run(std::move(*this), std::move(owner), std::move(cancel));
    }

    // For the scheduler and WhenAll.
    Handle GetHandle() const noexcept { return _h; }
    Handle Release() noexcept { return std::exchange(_h, {}); }

private:
    struct Awaiter {
        Handle h;
        bool await_ready() const noexcept { return !h || h.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) const noexcept {
            auto& p = h.promise();
            p.context = awaiting.promise().context;
            p.continuation = awaiting;
            return h;
        }
        T await_resume() const {
            if (!h) throw std::logic_error("awaited an empty task");
            return h.promise().TakeResult();
        }
    };

    Handle _h;
};

template <class T>
Task<T> Detail::Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}

inline Task<void> Detail::Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}

}  // namespace Engine::Tasks
