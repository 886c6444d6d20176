#pragma once
// The frame-loop scheduler: resumes tasks whose delay, frame wait or condition is due, and runs plain
// timers for code that is not a coroutine (delayed streams). The frame loop calls Tick once a frame,
// after the per-frame streams. Nothing is ever resumed inline: a wait made in frame N is first looked at
// in the Tick of frame N+1 (a zero delay included).
//
// Waits are kept in min-heaps keyed by due time, one per clock plus one by frame number, so a Tick costs
// what is due rather than what is pending. Waits made one after another in a frame with the same due
// time (a crowd started by one event) share one heap entry and come out in the order they were made. Every wait names the running task it belongs to (slot and
// generation); a task that has been dropped (owner gone, cancelled) is never resumed, and its frames are
// freed when one of its waits comes due, when the incremental sweep in Tick reaches it, or at ReleaseDead.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/DueHeap.h"
#include "engine/tasks/Task.h"

namespace Engine::Tasks {

class Scheduler {
public:
    // Due times within this of the clock count as reached (clocks are sums of frame lengths).
    static constexpr double DueTolerance = 1e-9;
    // Running tasks whose owner and token are looked at by each Tick, round robin.
    static constexpr std::size_t SweepPerTick = 16;

    Scheduler(Time& time, Log& log);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Once a frame. Ignored when called from inside a task or timer.
    void Tick();

    // Starts the task at once, up to its first wait. It is dropped, never to be resumed, when the owner's
    // lifetime ends or the token is cancelled. A failure inside it ends only this task and is logged as
    // an unobserved failure.
    template <class T>
    void Run(Task<T> task, LifetimeToken owner = {}, CancellationToken cancel = {}) {
        auto h = task.Release();
        if (h) Start(h, h.promise(), std::move(owner), std::move(cancel));
    }

    // Calls back from a later frame's Tick once `seconds` have passed on the clock.
    void After(double seconds, TimeKind kind, std::function<void()> callback);
    // Calls back from the Tick `frames` frames from now (at least one).
    void AfterFrames(int frames, std::function<void()> callback);

    // Frees at once every task whose owner has gone or whose token is cancelled (the frame loop may call
    // it after destroying objects; Tick otherwise gets to them a few at a time). Ignored inside a task.
    void ReleaseDead();

    std::size_t RunningTasks() const { return _runningCount; }
    std::size_t PendingWaits() const;
    Time& GetTime() const { return _time; }
    Log& GetLog() const { return _log; }

    // For the awaiters: leave the suspended coroutine `h` of the running task `context` with the scheduler.
    void SuspendFor(double seconds, TimeKind kind, std::coroutine_handle<> h, const Detail::TaskContext& context,
                    CancellationToken token);
    void SuspendFrames(int frames, std::coroutine_handle<> h, const Detail::TaskContext& context,
                       CancellationToken token);
    void SuspendUntil(std::function<bool()> predicate, std::coroutine_handle<> h, const Detail::TaskContext& context,
                      CancellationToken token);

private:
    static constexpr std::uint32_t NoSlot = ~std::uint32_t{0};

    // A running fire-and-forget task, in a slot reused once it ends.
    struct alignas(32) Running {
        std::coroutine_handle<> frame;  // the outermost coroutine; destroying it destroys the awaited ones
        const Detail::PromiseBase* promise = nullptr;
        std::uint32_t generation = 0;
        bool live = false;
        bool guarded = false;  // has an owner or a token, kept in `_guards`
    };
    struct Guards {
        LifetimeToken owner;
        CancellationToken cancel;
    };
    // A pending wait, in a slot reused once it is resumed or dropped; the heaps hold only (due, order)
    // keys, which keeps them small and their pops cheap when many waits are pending.
    struct alignas(32) Wait {
        std::coroutine_handle<> handle;
        std::int64_t frame = 0;  // frame the wait was made in
        std::uint32_t root = 0;
        std::uint32_t rootGeneration = 0;
        std::uint32_t generation = 0;  // tells a reused slot from the wait a watch was made for
        bool inUse = false;
        bool hasExtras = false;  // a token or a callback waits in `_extras`
    };
    // Kept apart so that the common wait (a task's delay) stays small.
    struct WaitExtras {
        CancellationToken token;
        std::function<void()> callback;  // a plain timer instead of a task
    };
    struct Taken {
        std::coroutine_handle<> handle;
        std::uint32_t root;
        std::uint32_t rootGeneration;
        WaitExtras extras;
    };
    struct Condition {
        std::coroutine_handle<> handle;
        Detail::TaskContext context;
        CancellationToken token;
        std::function<bool()> predicate;
        std::int64_t frame;
    };
    struct Watch {
        Detail::TaskContext context;
        std::uint32_t slot;  // NoSlot: the task's own token, watched until the task ends
        std::uint32_t slotGeneration;
        CancellationToken token;
    };
    using Entry = Detail::DueHeap::Entry;
    // One clock's waits. The run is the last heap entry made, still open to waits made right after it
    // in the same frame with the same due time; draining closes it.
    struct Queue {
        Detail::DueHeap heap;
        std::uint64_t runDue = 0;
        std::int64_t runFrame = 0;
        std::uint32_t runTail = NoSlot;
        bool runOpen = false;
    };

    void Start(std::coroutine_handle<> h, Detail::PromiseBase& promise, LifetimeToken owner, CancellationToken cancel);
    bool IsRunning(std::uint32_t root, std::uint32_t generation) const {
        return root < _running.size() && _running[root].live && _running[root].generation == generation;
    }
    bool Alive(std::uint32_t root, std::uint32_t generation) const;
    void AfterResume(std::uint32_t root, std::uint32_t generation);
    void Drop(std::uint32_t root, std::uint32_t generation);
    void End(std::uint32_t root);

    std::uint32_t NewWait();
    std::uint32_t NewTaskWait(std::coroutine_handle<> h, const Detail::TaskContext& context, CancellationToken token);
    void Push(Queue& queue, double due, std::uint32_t slot);
    Taken TakeWait(std::uint32_t slot);
    void Drain(Queue& queue, double now, std::int64_t frame);
    void ResumeDue(Queue& queue, std::int64_t frame);
    void Resume(Taken wait);
    void CheckConditions(std::int64_t frame);
    void CheckCancellations();
    void Sweep(std::size_t budget);
    void LogFailure(const char* who, const std::exception_ptr& failure);

    Time& _time;
    Log& _log;
    Queue _scaled, _real, _frames;
    std::vector<Entry> _due;            // the heap entries that came due in this Tick
    std::vector<std::uint32_t> _dueSlots;  // their waits, in order
    std::vector<Wait> _waits;
    std::vector<WaitExtras> _extras;     // by wait slot
    std::vector<std::uint32_t> _nextWait;  // by wait slot: the wait made after it into the same heap entry
    std::vector<std::uint32_t> _freeWaits;
    std::vector<Running> _running;
    std::vector<Guards> _guards;  // by running slot
    std::vector<std::uint32_t> _freeRunning;
    std::size_t _runningCount = 0;
    std::vector<Condition> _conditions;
    std::vector<Watch> _watches;
    std::size_t _sweepCursor = 0;
    std::uint64_t _seq = 0;
    int _depth = 0;  // > 0 while a task or timer runs
    bool _shuttingDown = false;
};

}  // namespace Engine::Tasks
