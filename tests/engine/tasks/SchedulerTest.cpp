/*
 * Runs coroutine tasks on a scheduler driven frame by frame and checks when they resume, how they
 * end and when their frames are freed. Run starts a body at once up to its first wait; later a
 * Tick, which Step includes, resumes it when the wait is due. Tests read the journal of what@frame
 * notes or count Guard destructions. Tasks end by finishing, failing, or being dropped through an
 * owner, a token or the scheduler's destruction. Coroutine lambdas take their data as parameters,
 * which live in the coroutine frame, while captures would stay in the closure.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/Tasks.h"
#include "tests/support/FrameDriver.h"

using namespace Engine;
using namespace Engine::Tasks;

namespace {

// Counts how many frames of its kind were destroyed (a coroutine local is destroyed with its frame).
struct Guard {
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

class SchedulerTest : public ::testing::Test {
public:
    // "what@frame", so that a test reads as the order and the frame things happened in.
    void Note(const std::string& what) { journal.push_back(what + "@" + std::to_string(f.time.FrameCount())); }

protected:
    Testing::FrameDriver f;
    std::vector<std::string> journal;
};

struct DelayCase {
    const char* name;
    // A factory, so that the awaiter is made inside the running task, at the moment of the wait.
    std::function<Detail::DelayAwaiter()> wait;
    // Frame number expected for a task started at frame 0.
    std::int64_t resumesAt;
};

class DelayResumes : public SchedulerTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayResumes, OnTheFrameTheTimeHasPassed) {
    // wait is taken by value, so the coroutine frame owns its copy across the suspension.
    auto task = [](SchedulerTest& t, std::function<Detail::DelayAwaiter()> wait) -> Task<> {
        co_await wait();
        t.Note("resumed");
    };
    f.scheduler.Run(task(*this, GetParam().wait));
    // The longest case is 0.5 s * 60 = 30 frames. Zero and negative waits still cost one frame:
    // the task starts at frame 0 and resumes at 1.
    f.Steps(40);
    EXPECT_EQ(journal, std::vector<std::string>{"resumed@" + std::to_string(GetParam().resumesAt)});
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DelayResumes,
    ::testing::Values(DelayCase{"seconds", [] { return Delay(0.5); }, 30},
                      DelayCase{"milliseconds", [] { return DelayMs(250); }, 15},
                      DelayCase{"real", [] { return Delay(0.5, TimeKind::Real); }, 30},
                      DelayCase{"zero", [] { return Delay(0); }, 1},
                      DelayCase{"negative", [] { return Delay(-3); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, NothingResumesInlineEvenInTheSameFramesTick) {
    auto task = [](SchedulerTest& t) -> Task<> {
        t.Note("start");
        co_await Delay(0);
        t.Note("after zero delay");
        co_await NextFrame();
        t.Note("after next frame");
        co_await WaitUntil([] { return true; });
        t.Note("after condition");
    };
    f.Step();
    f.scheduler.Run(task(*this));
    f.scheduler.Tick();  // a second Tick in the frame the wait was made in
    EXPECT_EQ(journal, std::vector<std::string>{"start@1"});
    // Each wait costs one frame even when its condition already holds, so the three end in frames
    // 2, 3 and 4.
    f.Steps(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"start@1", "after zero delay@2", "after next frame@3",
                                                 "after condition@4"}));
}

TEST_F(SchedulerTest, ScaledDelaysStopAtTimeScaleZeroRealOnesDoNot) {
    auto task = [](SchedulerTest& t, TimeKind kind, std::string name) -> Task<> {
        co_await Delay(0.1, kind);
        t.Note(name);
    };
    f.scheduler.Run(task(*this, TimeKind::Scaled, "scaled"));
    f.scheduler.Run(task(*this, TimeKind::Real, "real"));
    f.time.SetTimeScale(0);
    // At scale 0 only real time advances: the real 0.1 s is over after six frames, and sixty
    // frames leave the scaled wait untouched.
    f.Steps(60);
    EXPECT_EQ(journal, std::vector<std::string>{"real@6"});
    // At scale 2 a frame is worth 1/30 s, so the full 0.1 s takes three frames and ends in 60 + 3
    // = 63.
    f.time.SetTimeScale(2);
    f.Steps(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"real@6", "scaled@63"}));
}

TEST_F(SchedulerTest, EqualDueTimesResumeInTheOrderTheWaitsWereMade) {
    auto task = [](SchedulerTest& t, double seconds, std::string name) -> Task<> {
        co_await Delay(seconds);
        t.Note(name);
    };
    const std::vector<std::pair<double, std::string>> waits{{0.3, "a"}, {0.1, "b"}, {0.2, "c"}, {0.1, "d"}};
    // The wait is made inside Run, so the order of these calls decides between b and d, which are
    // both due in frame 6.
    for (const auto& [seconds, name] : waits) f.scheduler.Run(task(*this, seconds, name));
    f.Steps(20);
    EXPECT_EQ(journal, (std::vector<std::string>{"b@6", "d@6", "c@12", "a@18"}));
}

TEST_F(SchedulerTest, ACrowdWaitingTogetherResumesInOrderWithoutItsDroppedMembers) {
    // Waits made one after another with the same due time share a heap entry; dropping one must not
    // disturb the others.
    auto task = [](SchedulerTest& t, std::string name) -> Task<> {
        co_await Delay(0.1);
        t.Note(name);
        // The survivors wait together a second time, and their order must hold there too; the
        // added ' tells the two resumes apart.
        co_await Delay(0);
        t.Note(name + "'");
    };
    std::vector<Lifetime> owners(5);
    for (int i = 0; i < 5; ++i) f.scheduler.Run(task(*this, std::string(1, char('a' + i))), owners[i].Token());
    // Drops c from the middle of the group while all five wait for frame 6.
    owners[2].End();
    f.Steps(8);
    EXPECT_EQ(journal, (std::vector<std::string>{"a@6", "b@6", "d@6", "e@6", "a'@7", "b'@7", "d'@7", "e'@7"}));
    EXPECT_EQ(f.scheduler.RunningTasks(), 0u);
}

TEST_F(SchedulerTest, WaitUntilChecksOncePerTick) {
    int checks = 0;
    bool open = false;
    auto task = [](SchedulerTest& t, int& checks, bool& open) -> Task<> {
        co_await WaitUntil([&] {
            ++checks;
            return open;
        });
        t.Note("open");
    };
    f.scheduler.Run(task(*this, checks, open));
    // Reaching the wait makes no check of its own: Run gets there in frame 0, and the three Ticks
    // account for all three checks.
    f.Steps(3);
    EXPECT_EQ(checks, 3);
    open = true;
    f.Step();
    EXPECT_EQ(checks, 4);
    EXPECT_EQ(journal, std::vector<std::string>{"open@4"});
}

Task<int> Twice(int x) {
    co_await NextFrame();
    co_return x * 2;
}

// The result is move-only, so awaiting has to move it out of the child; a copy would not compile.
Task<std::unique_ptr<int>> Boxed(int x) {
    co_await NextFrame();
    co_return std::make_unique<int>(x);
}

TEST_F(SchedulerTest, AwaitedTasksHandBackTheirResults) {
    int sum = 0;
    auto task = [](int& sum) -> Task<> {
        sum = co_await Twice(10);
        std::unique_ptr<int> box = co_await Boxed(5);
        sum += *box;
    };
    f.scheduler.Run(task(sum));
    // Each child waits a frame before it returns: 2 * 10 from the first and 5 from the second make
    // 25.
    f.Steps(3);
    EXPECT_EQ(sum, 25);
    EXPECT_EQ(f.scheduler.RunningTasks(), 0u);
}

struct OwnerCase {
    const char* name;
    std::function<void(Testing::FrameDriver&)> release;  // what frees the dropped task
};

class OwnerDeath : public SchedulerTest, public ::testing::WithParamInterface<OwnerCase> {};

// Waits far longer than the tests step, so here the task ends only by being dropped. If continued
// turned true, the body would have been resumed.
Task<> GuardedWait(int& destroyed, bool& continued) {
    Guard g{&destroyed};
    co_await Delay(1000);
    continued = true;
}

TEST_P(OwnerDeath, DropsTheTaskMidWaitAndFreesEveryFrame) {
    int destroyed = 0;
    bool continued = false, parentContinued = false;
    Lifetime owner;
    auto parent = [](int& destroyed, bool& continued, bool& parentContinued) -> Task<> {
        Guard g{&destroyed};
        // Parent and child each hold a Guard, so a count of 2 shows that the frame of the awaited
        // child went along with its parent's.
        co_await GuardedWait(destroyed, continued);
        parentContinued = true;
    };
    f.scheduler.Run(parent(destroyed, continued, parentContinued), owner.Token());
    f.Step();
    // The awaited child is not counted as a task of its own.
    EXPECT_EQ(f.scheduler.RunningTasks(), 1u);
    owner.End();
    GetParam().release(f);
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(continued);
    EXPECT_FALSE(parentContinued);
    EXPECT_EQ(f.scheduler.RunningTasks(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Release, OwnerDeath,
    ::testing::Values(OwnerCase{"ByTheSweepInTick", [](Testing::FrameDriver& d) { d.Step(); }},
                      OwnerCase{"ByReleaseDead", [](Testing::FrameDriver& d) { d.scheduler.ReleaseDead(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, DroppedTaskIsFreedNotResumedWhenItsWaitComesDue) {
    int othersDestroyed = 0, destroyed = 0;
    bool othersContinued = false, continued = false;
    // Many running tasks ahead of it, so the sweep does not reach this one before its wait is due.
    std::vector<Lifetime> others(8 * Scheduler::SweepPerTick);
    for (auto& o : others) f.scheduler.Run(GuardedWait(othersDestroyed, othersContinued), o.Token());
    Lifetime owner;
    auto task = [](int& destroyed, bool& continued) -> Task<> {
        Guard g{&destroyed};
        co_await Delay(0.05);
        continued = true;
    };
    f.scheduler.Run(task(destroyed, continued), owner.Token());
    owner.End();
    // 0.05 s is three frames. After two of them neither the sweep nor the wait has come to this
    // task, and ending the owner freed nothing by itself. The third finds the wait due and frees
    // the frame instead of resuming it.
    f.Steps(2);
    EXPECT_EQ(destroyed, 0);
    f.Step();  // its wait is due
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(continued);
    // The others still have living owners, so they stay.
    EXPECT_EQ(f.scheduler.RunningTasks(), others.size());
}

TEST_F(SchedulerTest, TaskForADeadOwnerNeverStarts) {
    Lifetime owner;
    owner.End();
    bool ran = false;
    auto task = [](bool& ran) -> Task<> {
        ran = true;
        co_return;
    };
    // With the owner gone, not even the part before a first wait runs, which Run or Forget would
    // otherwise start at once.
    task(ran).Forget(f.scheduler, owner.Token());
    EXPECT_FALSE(ran);
}

struct FailureCase {
    const char* name;
    // A factory, so that each case makes its task inside the test that runs it.
    std::function<Task<>()> make;
};

// The unreachable co_return makes this function a coroutine. Without it the exception would leave
// the call itself and never become the failure of a task.
Task<> ThrowAtOnce() { throw std::runtime_error("boom at once"); co_return; }
Task<> ThrowAfterWait() {
    co_await Delay(0.05);
    throw std::runtime_error("boom after a wait");
}
Task<int> ThrowingChild() {
    co_await NextFrame();
    throw std::runtime_error("boom in a child");
}
Task<> AwaitThrowingChild() {
    // The child's exception is rethrown at this co_await, so the variable gets no value and the
    // failure passes on to this task.
    int never = co_await ThrowingChild();
    (void)never;
}

class Failures : public SchedulerTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(Failures, EndOnlyTheirTaskAndAreLoggedAsUnobserved) {
    bool otherDone = false;
    auto other = [](bool& done) -> Task<> {
        co_await Delay(0.2);
        done = true;
    };
    // An unrelated task that runs for twelve frames. The failures come at frames 0, 3 and 1, so it
    // has to survive each of them.
    f.scheduler.Run(other(otherDone));
    f.scheduler.Run(GetParam().make());
    f.Steps(20);
    EXPECT_TRUE(otherDone);
    // One entry even in the child case: the failure is reported for the task nobody awaits, not
    // for the child as well.
    EXPECT_EQ(f.log.Count("unobserved failure"), 1);
    EXPECT_TRUE(f.log.Contains("boom"));
    EXPECT_EQ(f.scheduler.RunningTasks(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Where, Failures,
                         ::testing::Values(FailureCase{"AtOnce", ThrowAtOnce}, FailureCase{"AfterAWait", ThrowAfterWait},
                                           FailureCase{"InAnAwaitedChild", AwaitThrowingChild}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, FailureCaughtByTheAwaiterIsNotLogged) {
    std::string caught;
    auto task = [](std::string& caught) -> Task<> {
        // The exception surfaces at the co_await, so an ordinary try block handles it and nothing
        // is left to report.
        try {
            (void)co_await ThrowingChild();
        } catch (const std::exception& e) {
            caught = e.what();
        }
    };
    f.scheduler.Run(task(caught));
    f.Steps(2);
    EXPECT_EQ(caught, "boom in a child");
    EXPECT_FALSE(f.log.Contains("unobserved failure"));
}

Task<> NoteAfter(SchedulerTest& t, double seconds, std::string name) {
    co_await Delay(seconds);
    t.Note(name);
}

TEST_F(SchedulerTest, WhenAllCompletesAfterTheLastTask) {
    auto task = [](SchedulerTest& t) -> Task<> {
        // A default-made Task counts as finished already. The slow task ends at frame 12, and the
        // wait is over in that same frame.
        co_await WhenAll(NoteAfter(t, 0.2, "slow"), NoteAfter(t, 0.1, "fast"), Task<>{});
        t.Note("all");
        std::vector<Task<>> none;
        // Waiting for an empty list takes no frame, so the next note lands in frame 12 too.
        co_await WhenAll(std::move(none));
        t.Note("none");
    };
    f.scheduler.Run(task(*this));
    f.Steps(20);
    EXPECT_EQ(journal, (std::vector<std::string>{"fast@6", "slow@12", "all@12", "none@12"}));
}

TEST_F(SchedulerTest, WhenAllRethrowsAFailureOnceEveryTaskHasEnded) {
    std::string caught;
    auto task = [](SchedulerTest& t, std::string& caught) -> Task<> {
        std::vector<Task<>> tasks;
        tasks.push_back(ThrowAfterWait());
        tasks.push_back(NoteAfter(t, 0.3, "survivor"));
        try {
            // The first task fails at frame 3, but the failure is held back until the survivor
            // ends at frame 18 and is thrown here in that frame.
            co_await WhenAll(std::move(tasks));
        } catch (const std::exception& e) {
            caught = e.what();
            t.Note("caught");
        }
    };
    f.scheduler.Run(task(*this, caught));
    f.Steps(30);
    EXPECT_EQ(caught, "boom after a wait");
    EXPECT_EQ(journal, (std::vector<std::string>{"survivor@18", "caught@18"}));
    // A failure handed on to a task that catches it counts as observed.
    EXPECT_FALSE(f.log.Contains("unobserved failure"));
}

TEST_F(SchedulerTest, DroppingAWhenAllFreesEveryBranch) {
    int destroyed = 0;
    bool continued = false;
    Lifetime owner;
    auto task = [](int& destroyed, bool& continued) -> Task<> {
        // Each branch holds one Guard and the outer task none, so a count of 2 means that both
        // branches were freed.
        co_await WhenAll(GuardedWait(destroyed, continued), GuardedWait(destroyed, continued));
    };
    f.scheduler.Run(task(destroyed, continued), owner.Token());
    f.Step();
    owner.End();
    f.scheduler.ReleaseDead();
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(continued);
}

TEST_F(SchedulerTest, CancelledWaitEndsTheTaskWithoutResumingIt) {
    CancellationTokenSource cts;
    int destroyed = 0;
    bool continued = false;
    auto task = [](CancellationToken token, int& destroyed, bool& continued) -> Task<> {
        Guard g{&destroyed};
        // The token is given to this wait only, yet cancelling it ends the whole task: the frame
        // is destroyed and the next statement does not run.
        co_await Delay(10, TimeKind::Scaled, token);
        continued = true;
    };
    f.scheduler.Run(task(cts.Token(), destroyed, continued));
    f.Step();
    cts.Cancel();
    EXPECT_EQ(destroyed, 0);  // ended by the next Tick, not inside Cancel
    f.Step();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(continued);
    EXPECT_EQ(f.scheduler.RunningTasks(), 0u);
}

TEST_F(SchedulerTest, TokenGivenToRunCancelsTheWholeTask) {
    CancellationTokenSource cts;
    auto task = [](SchedulerTest& t) -> Task<> {
        for (;;) {
            co_await NextFrame();
            t.Note("frame");
        }
    };
    // The empty second argument means no owner, so the loop, which has no exit of its own, is
    // stopped through the token.
    f.scheduler.Run(task(*this), {}, cts.Token());
    f.Steps(2);
    cts.Cancel();
    // The task was cancelled after frame 2, and three more Ticks add no note.
    f.Steps(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"frame@1", "frame@2"}));
}

TEST_F(SchedulerTest, DestroyingTheSchedulerFreesPendingTasks) {
    int destroyed = 0;
    bool continued = false;
    {
        // Time and Log come first so that they are destroyed after the scheduler that was given
        // them.
        Time time;
        Log log;
        Scheduler scheduler(time, log);
        scheduler.Run(GuardedWait(destroyed, continued));
        // Forget hands the task over as Run does. No Tick happens in this block, yet both Guards
        // exist, because each body ran up to its wait at once.
        GuardedWait(destroyed, continued).Forget(scheduler);
    }
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(continued);
}

TEST_F(SchedulerTest, TimerCallbacksRunOnALaterFrameAndTheirFailuresAreLogged) {
    // Set at frame 0, the three timers come due in frames 1, 2 and 3. The Tick below still belongs
    // to frame 0 and must run none of them.
    f.scheduler.After(0, TimeKind::Scaled, [this] { Note("timer"); });
    f.scheduler.AfterFrames(2, [this] { Note("frames"); });
    f.scheduler.After(0.05, TimeKind::Real, [] { throw std::runtime_error("timer broke"); });
    f.scheduler.Tick();
    EXPECT_TRUE(journal.empty());
    // The exception thrown in frame 3 does not escape from the steps; it ends up in the log.
    f.Steps(4);
    EXPECT_EQ(journal, (std::vector<std::string>{"timer@1", "frames@2"}));
    EXPECT_TRUE(f.log.Contains("unobserved failure: timer broke"));
}

}  // namespace
