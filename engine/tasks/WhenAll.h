#pragma once
// WhenAll: runs tasks side by side under the awaiter's scheduler and owner, and completes when the last
// one has. Every task runs to its end; then the first failure, if any, is rethrown to the awaiter.
#include <concepts>
#include <coroutine>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"

namespace Engine::Tasks {

namespace Detail {

class JoinAwaiter {
public:
    explicit JoinAwaiter(std::vector<Task<>> tasks) : _tasks(std::move(tasks)) {}
    bool await_ready() const noexcept { return _tasks.empty(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> awaiting) {
        // One extra count, so that tasks finishing while they are being started cannot resume the awaiter
        // from inside this call.
        _join.remaining = _tasks.size() + 1;
        _join.awaiter = awaiting;
        for (auto& task : _tasks) {
            auto h = task.GetHandle();
            if (!h || h.done()) {
                --_join.remaining;
                continue;
            }
            h.promise().context = awaiting.promise().context;
            h.promise().join = &_join;
            h.resume();
        }
        return --_join.remaining != 0;
    }
    void await_resume() const {
        for (const auto& task : _tasks)
            if (auto h = task.GetHandle()) h.promise().RethrowIfFailed();
    }

private:
    std::vector<Task<>> _tasks;
    Join _join;
};

}  // namespace Detail

inline Task<> WhenAll(std::vector<Task<>> tasks) { co_await Detail::JoinAwaiter(std::move(tasks)); }

template <class... Ts>
    requires(std::same_as<Ts, Task<>> && ...)
Task<> WhenAll(Ts... tasks) {
    std::vector<Task<>> all;
    all.reserve(sizeof...(tasks));
    (all.push_back(std::move(tasks)), ...);
    return WhenAll(std::move(all));
}

}  // namespace Engine::Tasks
