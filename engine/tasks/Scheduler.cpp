/*
 * Runs coroutine tasks and timer callbacks from a per-frame Tick. Start runs a task up to its
 * first wait; the wait keeps the coroutine handle in a slot queued by due time, or in the polled
 * condition list, and a later Tick takes it out and resumes it. Tasks and waits live in reused
 * slots with a generation that changes when the slot is freed, so a stale reference is recognised.
 * Resumed code may start tasks and add waits, so lists are moved aside and values copied before it
 * runs.
 */
#include "engine/tasks/Scheduler.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>
#include <utility>

namespace Engine::Tasks {

namespace {

// A heap key is a sequence number shifted left by 24 with the slot in the low bits: sequence 3 and
// slot 5 give 3 * 16777216 + 5. Equal due times thus pop in the order they were queued, and
// masking gives the slot back.
constexpr unsigned SlotBits = 24;
constexpr std::uint64_t SlotMask = (std::uint64_t{1} << SlotBits) - 1;

std::uint64_t DueBits(double due) {
    // NaN fails this comparison as negatives do, so both become 0; the heap's bit order holds only
    // for non-negative doubles.
    if (!(due >= 0)) due = 0;
    return std::bit_cast<std::uint64_t>(due);
}

double DueOf(std::uint64_t bits) { return std::bit_cast<double>(bits); }

std::uint32_t SlotOf(const Detail::DueHeap::Entry& e) { return static_cast<std::uint32_t>(e.key & SlotMask); }

// Counts the tasks and timers running, so that Tick and ReleaseDead can refuse to run inside one.
struct Depth {
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
    int& depth;
};

}  // namespace

Scheduler::Scheduler(Time& time, Log& log) : _time(time), _log(log) {}

Scheduler::~Scheduler() {
    // Set first: destructors run by End may call Start, which then destroys the new frame instead
    // of registering it.
    _shuttingDown = true;
    for (std::uint32_t i = 0; i < _running.size(); ++i)
        if (_running[i].live) End(i);
}

// --- running tasks -----------------------------------------------------------------------------

void Scheduler::Start(std::coroutine_handle<> h, Detail::PromiseBase& promise, LifetimeToken owner,
                      CancellationToken cancel) {
    const bool guarded = owner.IsBound() || cancel.CanBeCanceled();
    // Start owns the frame it is given, so a task that may not run is destroyed here without being
    // resumed.
    if (_shuttingDown || !owner.IsAlive() || cancel.IsCancellationRequested()) {
        h.destroy();
        return;
    }
    std::uint32_t root;
    if (!_freeRunning.empty()) {
        root = _freeRunning.back();
        _freeRunning.pop_back();
    } else {
        root = static_cast<std::uint32_t>(_running.size());
        _running.emplace_back();
        _guards.emplace_back();
    }
    Running& r = _running[root];
    r.frame = h;
    r.promise = &promise;
    r.live = true;
    r.guarded = guarded;
    // Copied because the resume below may start other tasks and grow _running, which would leave r
    // dangling.
    const std::uint32_t generation = r.generation;
    if (guarded) _guards[root] = {std::move(owner), cancel};
    ++_runningCount;
    promise.context = {this, root, generation};
    // A watch without a slot covers the whole task and is kept until the task ends.
    if (cancel.CanBeCanceled()) _watches.push_back({promise.context, NoSlot, 0, std::move(cancel)});
    {
        Depth depth(_depth);
        h.resume();
    }
    AfterResume(root, generation);
}

bool Scheduler::Alive(std::uint32_t root, std::uint32_t generation) const {
    if (!IsRunning(root, generation)) return false;
    if (!_running[root].guarded) return true;
    const Guards& g = _guards[root];
    return g.owner.IsAlive() && !g.cancel.IsCancellationRequested();
}

void Scheduler::AfterResume(std::uint32_t root, std::uint32_t generation) {
    // A started task stops at its end instead of resuming anyone: that is where it is found finished.
    if (!IsRunning(root, generation) || !_running[root].frame.done()) return;
    // Read before End, which destroys the frame that holds the promise.
    if (const auto& failure = _running[root].promise->Failure()) LogFailure("A forgotten task", failure);
    End(root);
}

void Scheduler::Drop(std::uint32_t root, std::uint32_t generation) {
    if (IsRunning(root, generation)) End(root);
}

// Releases the slot completely before destroying the frame: a destructor that calls Start can
// reuse this slot or reallocate _running and invalidate r. The raised generation keeps leftover
// waits and watches of the old task from matching the slot's next one.
void Scheduler::End(std::uint32_t root) {
    Running& r = _running[root];
    std::coroutine_handle<> frame = r.frame;
    r.frame = {};
    r.promise = nullptr;
    r.live = false;
    ++r.generation;
    if (r.guarded) _guards[root] = {};
    r.guarded = false;
    _freeRunning.push_back(root);
    --_runningCount;
    // Destroying the outermost frame destroys every task it was awaiting; their waits stay behind in the
    // heaps only as slots naming a generation that is gone. Destructors run here may start new tasks.
    Depth depth(_depth);
    frame.destroy();
}

// --- waits -------------------------------------------------------------------------------------

std::uint32_t Scheduler::NewWait() {
    std::uint32_t slot;
    if (!_freeWaits.empty()) {
        slot = _freeWaits.back();
        _freeWaits.pop_back();
    } else {
        // Slot indices must fit the key's 24 bits, so 16777216 slots is the limit.
        if (_waits.size() > SlotMask) throw std::length_error("too many pending frame-loop waits");
        slot = static_cast<std::uint32_t>(_waits.size());
        _waits.emplace_back();
        _extras.emplace_back();
        _nextWait.push_back(NoSlot);
    }
    Wait& wait = _waits[slot];
    wait.inUse = true;
    wait.frame = _time.FrameCount();
    return slot;
}

std::uint32_t Scheduler::NewTaskWait(std::coroutine_handle<> h, const Detail::TaskContext& context,
                                     CancellationToken token) {
    std::uint32_t slot = NewWait();
    Wait& wait = _waits[slot];
    wait.handle = h;
    wait.root = context.root;
    wait.rootGeneration = context.generation;
    if (token.CanBeCanceled()) {
        // The watch records the slot's generation, so it lapses once the wait is taken, even if
        // the slot is in use again.
        _watches.push_back({context, slot, wait.generation, token});
        wait.hasExtras = true;
        _extras[slot].token = std::move(token);
    }
    return slot;
}

// Empties and frees the slot before anything is resumed, because the resumed code may ask for a
// wait and get this same slot. The link is reset too, which is why ResumeDue collects whole runs
// before taking the first slot.
Scheduler::Taken Scheduler::TakeWait(std::uint32_t slot) {
    Wait& stored = _waits[slot];
    Taken taken{stored.handle, stored.root, stored.rootGeneration, {}};
    if (stored.hasExtras) {
        taken.extras = std::move(_extras[slot]);
        _extras[slot] = {};
    }
    stored.handle = {};
    _nextWait[slot] = NoSlot;
    stored.inUse = false;
    stored.hasExtras = false;
    ++stored.generation;
    _freeWaits.push_back(slot);
    return taken;
}

// Waits pushed one after another in one frame with the same due time form a run: one heap entry
// for the first slot, the rest chained through _nextWait. Slots 5, 2 and 7 give an entry for 5 and
// the links 5 to 2 to 7. A different due time starts a new entry, and so does a later return to
// the earlier one.
void Scheduler::Push(Queue& queue, double due, std::uint32_t slot) {
    const std::uint64_t bits = DueBits(due);
    const std::int64_t frame = _time.FrameCount();
    if (queue.runOpen && queue.runDue == bits && queue.runFrame == frame) {
        _nextWait[queue.runTail] = slot;
        queue.runTail = slot;
        return;
    }
    queue.heap.Push({bits, (++_seq << SlotBits) | slot});
    queue.runOpen = true;
    queue.runDue = bits;
    queue.runFrame = frame;
    queue.runTail = slot;
}

void Scheduler::After(double seconds, TimeKind kind, std::function<void()> callback) {
    if (!callback) return;
    if (!(seconds > 0)) seconds = 0;
    std::uint32_t slot = NewWait();
    _waits[slot].hasExtras = true;
    _extras[slot].callback = std::move(callback);
    Push(kind == TimeKind::Scaled ? _scaled : _real, _time.Now(kind) + seconds, slot);
}

void Scheduler::AfterFrames(int frames, std::function<void()> callback) {
    if (!callback) return;
    std::uint32_t slot = NewWait();
    _waits[slot].hasExtras = true;
    _extras[slot].callback = std::move(callback);
    // At least one frame ahead: in frame 10, a count of 0 or 1 is due in frame 11 and 3 in frame
    // 13.
    Push(_frames, static_cast<double>(_time.FrameCount() + std::max(frames, 1)), slot);
}

void Scheduler::SuspendFor(double seconds, TimeKind kind, std::coroutine_handle<> h,
                           const Detail::TaskContext& context, CancellationToken token) {
    if (!(seconds > 0)) seconds = 0;
    std::uint32_t slot = NewTaskWait(h, context, std::move(token));
    Push(kind == TimeKind::Scaled ? _scaled : _real, _time.Now(kind) + seconds, slot);
}

void Scheduler::SuspendFrames(int frames, std::coroutine_handle<> h, const Detail::TaskContext& context,
                              CancellationToken token) {
    std::uint32_t slot = NewTaskWait(h, context, std::move(token));
    Push(_frames, static_cast<double>(_time.FrameCount() + std::max(frames, 1)), slot);
}

void Scheduler::SuspendUntil(std::function<bool()> predicate, std::coroutine_handle<> h,
                             const Detail::TaskContext& context, CancellationToken token) {
    _conditions.push_back({h, context, std::move(token), std::move(predicate), _time.FrameCount()});
}

std::size_t Scheduler::PendingWaits() const {
    // Includes waits left by ended tasks, whose slots come back only when they fall due.
    return _waits.size() - _freeWaits.size() + _conditions.size();
}

// --- the frame's Tick --------------------------------------------------------------------------

void Scheduler::Tick() {
    // A Tick called from inside a task or timer would overwrite the _dueSlots being walked and
    // could destroy the frame that is running, so it does nothing.
    if (_depth > 0) return;
    const std::int64_t frame = _time.FrameCount();
    CheckCancellations();
    // Frame waits always point at a later frame than the one they were made in.
    Drain(_frames, static_cast<double>(frame), frame);
    Drain(_scaled, _time.Now(TimeKind::Scaled), frame);
    Drain(_real, _time.Now(TimeKind::Real), frame);
    CheckConditions(frame);
    Sweep(SweepPerTick);
}

void Scheduler::Drain(Queue& queue, double now, std::int64_t frame) {
    // Closes the run: its tail may be freed below, and a wait chained to a freed slot would be
    // lost.
    queue.runOpen = false;
    _due.clear();
    while (!queue.heap.Empty() && DueOf(queue.heap.Front().due) <= now + DueTolerance) _due.push_back(queue.heap.Pop());
    // Everything due is popped before this call, so entries that ResumeDue pushes back cannot be
    // popped again in the same pass.
    ResumeDue(queue, frame);
}

void Scheduler::ResumeDue(Queue& queue, std::int64_t frame) {
    _dueSlots.clear();
    for (const Entry& e : _due) {
        const std::uint32_t head = SlotOf(e);
        if (_waits[head].frame >= frame) {
            // Made in this very frame (a zero delay): it waits for the next Tick. A run shares one frame.
            queue.heap.Push(e);
            continue;
        }
        for (std::uint32_t s = head; s != NoSlot; s = _nextWait[s]) _dueSlots.push_back(s);
    }
    _due.clear();
    // Everything due is known before anything is resumed, so what the next waits touch is fetched early:
    // their slots first, then their tasks. With many pending waits these are rarely in cache.
    constexpr std::size_t Ahead = 8;
    const std::size_t count = _dueSlots.size();
    for (std::size_t i = 0; i < std::min(count, 2 * Ahead); ++i) __builtin_prefetch(&_waits[_dueSlots[i]]);
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 2 * Ahead < count) __builtin_prefetch(&_waits[_dueSlots[i + 2 * Ahead]]);
        if (i + Ahead < count) {
            const Wait& next = _waits[_dueSlots[i + Ahead]];
            const char* frameBytes = static_cast<const char*>(next.handle.address());
            // The first lines of a coroutine frame hold its resume point, its promise and its awaiter.
            // A timer callback has no frame: nothing to fetch, and no pointer arithmetic on null.
            if (frameBytes)
                for (int offset = 0; offset < 192; offset += 64) __builtin_prefetch(frameBytes + offset);
            if (next.root < _running.size()) __builtin_prefetch(&_running[next.root]);
        }
        Resume(TakeWait(_dueSlots[i]));
    }
    _dueSlots.clear();
}

void Scheduler::Resume(Taken wait) {
    // Tested first: timers set no root, so the task fields of their slot mean nothing.
    if (wait.extras.callback) {
        Depth depth(_depth);
        try {
            wait.extras.callback();
        } catch (...) {
            LogFailure("A frame-loop timer", std::current_exception());
        }
        return;
    }
    if (!Alive(wait.root, wait.rootGeneration) || wait.extras.token.IsCancellationRequested()) {
        // A cancelled wait token ends the whole task; for a task already gone, Drop does nothing.
        Drop(wait.root, wait.rootGeneration);
        return;
    }
    {
        Depth depth(_depth);
        wait.handle.resume();
    }
    AfterResume(wait.root, wait.rootGeneration);
}

void Scheduler::CheckConditions(std::int64_t frame) {
    if (_conditions.empty()) return;
    // Moved aside because predicates and resumed tasks may call SuspendUntil, and growing the
    // vector being walked would invalidate c.
    std::vector<Condition> checking = std::move(_conditions);
    _conditions.clear();
    std::vector<Condition> waiting;
    for (auto& c : checking) {
        const auto& ctx = c.context;
        if (!Alive(ctx.root, ctx.generation) || c.token.IsCancellationRequested()) {
            Drop(ctx.root, ctx.generation);
            continue;
        }
        if (c.frame >= frame) {
            waiting.push_back(std::move(c));
            continue;
        }
        bool ready = false;
        try {
            Depth depth(_depth);
            ready = c.predicate();
        } catch (...) {
            LogFailure("A forgotten task", std::current_exception());
            Drop(ctx.root, ctx.generation);
            continue;
        }
        if (!ready) {
            waiting.push_back(std::move(c));
            continue;
        }
        // A predicate may have ended its own task (by destroying its owner).
        if (!Alive(ctx.root, ctx.generation)) {
            Drop(ctx.root, ctx.generation);
            continue;
        }
        {
            Depth depth(_depth);
            c.handle.resume();
        }
        AfterResume(ctx.root, ctx.generation);
    }
    // Conditions made while checking wait for the next frame, behind the older ones.
    for (auto& c : _conditions) waiting.push_back(std::move(c));
    _conditions = std::move(waiting);
}

void Scheduler::CheckCancellations() {
    if (_watches.empty()) return;
    // Ending a task runs destructors that may start tasks and add watches; those land in the
    // emptied _watches and are joined on at the end.
    std::vector<Watch> watching = std::move(_watches);
    _watches.clear();
    std::vector<Watch> kept;
    for (auto& w : watching) {
        if (!IsRunning(w.context.root, w.context.generation)) continue;
        // The wait was already taken or its slot reused, so this token no longer concerns the
        // task.
        if (w.slot != NoSlot && (!_waits[w.slot].inUse || _waits[w.slot].generation != w.slotGeneration)) continue;
        if (w.token.IsCancellationRequested()) {
            Drop(w.context.root, w.context.generation);
            continue;
        }
        kept.push_back(std::move(w));
    }
    for (auto& w : _watches) kept.push_back(std::move(w));
    _watches = std::move(kept);
}

// Finds tasks whose owner is gone but which have no watch and may be waiting for something far
// off. It looks at up to budget slots and carries on from the cursor: with 10 slots, a budget of 4
// and the cursor at 8 it visits 8, 9, 0 and 1.
void Scheduler::Sweep(std::size_t budget) {
    const std::size_t count = _running.size();
    for (std::size_t k = 0; k < std::min(budget, count); ++k) {
        if (_sweepCursor >= count) _sweepCursor = 0;
        const auto root = static_cast<std::uint32_t>(_sweepCursor++);
        const Running& r = _running[root];
        if (r.live && !Alive(root, r.generation)) End(root);
    }
}

void Scheduler::ReleaseDead() {
    if (_depth > 0) return;
    for (std::uint32_t root = 0; root < _running.size(); ++root)
        if (_running[root].live && !Alive(root, _running[root].generation)) End(root);
    CheckCancellations();
}

void Scheduler::LogFailure(const char* who, const std::exception_ptr& failure) {
    std::string what = "unknown exception";
    // An exception_ptr is inspected by rethrowing it; what does not derive from std::exception
    // keeps the default text.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    _log.Error(std::string(who) + " ended by an unobserved failure: " + what);
}

}  // namespace Engine::Tasks
