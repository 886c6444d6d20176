/*
 * Pushes values through chains of stream operators and records what comes out, for most delay
 * tests together with the frame of arrival. A Subject, a ReactiveProperty or a per-frame stream is
 * the source, and the handle from Subscribe must be kept or tied to an owner, since dropping it
 * ends the subscription. FrameDriver supplies the clock, the scheduler and the per-frame streams;
 * one Step advances a frame of 1/60 s. A delayed value waits in the scheduler and reaches its
 * subscriber during a later Step, not inside OnNext.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "tests/support/FrameDriver.h"

using namespace Engine;
using Engine::Rx::Subject;
using Engine::Rx::Unit;

namespace {

TEST(Operators, WhereAndSelectFilterAndChangeTheType) {
    Subject<int> subject;
    std::vector<std::string> heard;
    auto sub = subject.AsObservable()
                   .Where([](int v) { return v % 2 == 0; })
                   .Select([](int v) { return "#" + std::to_string(v); })
                   .Subscribe([&](const std::string& s) { heard.push_back(s); });
    for (int v = 1; v <= 5; ++v) subject.OnNext(v);
    EXPECT_EQ(heard, (std::vector<std::string>{"#2", "#4"}));
}

TEST(Operators, SkipCountsPerSubscription) {
    Subject<int> subject;
    // The count of skipped values belongs to each subscription, not to the stream: a skips 1 and
    // 2, while b joins after 1 and so skips 2 and 3.
    auto stream = subject.AsObservable().Skip(2);
    std::vector<int> a, b;
    auto subA = stream.Subscribe([&](int v) { a.push_back(v); });
    subject.OnNext(1);
    auto subB = stream.Subscribe([&](int v) { b.push_back(v); });
    for (int v = 2; v <= 4; ++v) subject.OnNext(v);
    EXPECT_EQ(a, (std::vector<int>{3, 4}));
    EXPECT_EQ(b, (std::vector<int>{4}));
}

TEST(Operators, FirstTakesOneValueThenUnsubscribes) {
    Subject<int> subject;
    std::vector<int> heard;
    auto sub = subject.AsObservable().Where([](int v) { return v > 1; }).First().Subscribe([&](int v) {
        heard.push_back(v);
    });
    for (int v = 1; v <= 4; ++v) subject.OnNext(v);
    EXPECT_EQ(heard, std::vector<int>{2});
    // First also releases the upstream Where, so the subject has no observer left; 3 and 4 would
    // pass the filter and still go unheard.
    EXPECT_EQ(subject.ObserverCount(), 0u);
}

TEST(Operators, SignalStreamsTakeCallbacksWithoutArguments) {
    Subject<int> subject;
    int signals = 0;
    // Two equal values give two signals: turning values into units merges nothing.
    auto sub = subject.AsObservable().AsUnitObservable().Subscribe([&] { ++signals; });
    subject.OnNext(7);
    subject.OnNext(7);
    EXPECT_EQ(signals, 2);
}

class Delay : public ::testing::Test {
protected:
    Testing::FrameDriver f;
    Subject<int> subject;
    std::vector<std::pair<int, std::int64_t>> heard;  // value, frame it arrived in
    // Reads the frame count when the value arrives, not when it is raised. The callback holds
    // this, so it must not run after the fixture is gone.
    auto Record() {
        return [this](int v) { heard.emplace_back(v, f.time.FrameCount()); };
    }
};

TEST_F(Delay, EveryValueIsDelayedOnItsOwnInOrderAndNoneIsMerged) {
    auto sub = subject.AsObservable().Delay(0.1, f.scheduler).Subscribe(Record());
    f.Step();  // frame 1
    subject.OnNext(1);
    f.Step();  // frame 2
    subject.OnNext(2);
    subject.OnNext(3);
    f.Steps(10);
    // 0.1 s is six frames of 1/60 s.
    using Heard = std::vector<std::pair<int, std::int64_t>>;
    // Raised in frame 1, the first value arrives in 1 + 6 = 7. The other two share frame 2 and
    // both arrive in frame 8, in the order raised.
    EXPECT_EQ(heard, (Heard{{1, 7}, {2, 8}, {3, 8}}));
}

TEST_F(Delay, ZeroDelayStillWaitsForALaterFrame) {
    // Values raised from the per-frame stream come before the scheduler's Tick in the same frame.
    auto sub = f.frameStreams.EveryUpdate()
                   .Select([this](Unit) { return static_cast<int>(f.time.FrameCount()); })
                   .Delay(0, f.scheduler)
                   .Subscribe(Record());
    // Frame 1 raises the value 1, which the Tick of that same frame must leave alone. The second
    // Step delivers it in frame 2, while the value raised there waits in turn.
    f.Step();
    EXPECT_TRUE(heard.empty());
    f.Step();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::make_pair(1, std::int64_t{2}));
}

TEST_F(Delay, DisposingDropsThePendingValues) {
    auto sub = subject.AsObservable().Delay(0.1, f.scheduler).Subscribe(Record());
    // Raised at frame 0 and due at 6. The 2 is raised at frame 3 and due at 9, so at frame 7 only
    // the first has arrived.
    subject.OnNext(1);
    f.Steps(3);
    subject.OnNext(2);
    f.Steps(4);  // 1 has arrived, 2 is on its way
    ASSERT_EQ(heard.size(), 1u);
    sub.Dispose();
    f.Steps(20);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Delay, StopsWithTheSubscriptionOwner) {
    Lifetime owner;
    subject.AsObservable().Delay(0.1, f.scheduler).Subscribe(Record()).AddTo(owner.Token());
    subject.OnNext(1);
    // The value is already waiting in the scheduler, so ending the owner has to silence it as
    // well, not just later ones.
    owner.End();
    f.Steps(20);
    EXPECT_TRUE(heard.empty());
}

struct ClockCase {
    TimeKind kind;
    bool arrivesWhilePaused;
};

class DelayClock : public Delay, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(DelayClock, ScaledDelayStandsStillAtTimeScaleZero) {
    auto sub = subject.AsObservable().Delay(0.1, f.scheduler, GetParam().kind).Subscribe(Record());
    f.time.SetTimeScale(0);
    subject.OnNext(1);
    // Thirty frames are far more than the six that 0.1 s of real time needs, while the scaled wait
    // makes no progress at all.
    f.Steps(30);
    EXPECT_EQ(!heard.empty(), GetParam().arrivesWhilePaused);
    f.time.SetTimeScale(1);
    // Six frames at normal speed finish the scaled wait, with one to spare. The real one has
    // delivered already and must not do so twice.
    f.Steps(7);
    EXPECT_EQ(heard.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Clocks, DelayClock,
                         ::testing::Values(ClockCase{TimeKind::Scaled, false}, ClockCase{TimeKind::Real, true}));

TEST_F(Delay, DelayedStreamsKeepTheOrderTheirValuesAroseIn) {
    // A phase that enters and leaves a target within the delay: both signals arrive, in that order.
    Rx::ReactiveProperty<int> phase{0};
    // A const int with a constant initialiser can be read in the lambdas without being captured.
    const int target = 1;
    std::vector<std::string> signals;
    auto enter = phase.AsObservable()
                     .Where([](int p) { return p == target; })
                     .AsUnitObservable()
                     .Delay(0.5, f.scheduler)
                     .Subscribe([&] { signals.push_back("enter"); });
    auto exit = phase.AsObservable()
                    .Where([](int p) { return p != target; })
                    .AsUnitObservable()
                    .Delay(0.5, f.scheduler)
                    .Subscribe([&] { signals.push_back("exit"); });
    // 0.5 s is thirty frames. Subscribing replays phase 0, which only the exit stream lets
    // through.
    f.Steps(29);
    EXPECT_TRUE(signals.empty());
    f.Step();  // 0.5 s after subscribing: the replayed non-target phase
    EXPECT_EQ(signals, std::vector<std::string>{"exit"});
    signals.clear();
    // All four changes fall into one frame, so the signals of two separate delays come due
    // together. They must interleave as raised instead of arriving grouped by stream.
    phase.SetValue(1);
    phase.SetValue(2);
    phase.SetValue(1);
    phase.SetValue(3);
    f.Steps(31);
    EXPECT_EQ(signals, (std::vector<std::string>{"enter", "exit", "enter", "exit"}));
}

TEST_F(Delay, DelayFrameCountsFrames) {
    auto sub = subject.AsObservable().DelayFrame(2, f.scheduler).Subscribe(Record());
    f.Step();
    subject.OnNext(5);
    // Two frames after frame 1 is frame 3; the step beyond it shows that nothing follows.
    f.Steps(3);
    using Heard = std::vector<std::pair<int, std::int64_t>>;
    EXPECT_EQ(heard, (Heard{{5, 3}}));
}

TEST(FrameStreams, FireOncePerCall) {
    Testing::FrameDriver f;
    int updates = 0;
    std::vector<bool> pauses;
    auto u = f.frameStreams.EveryUpdate().Subscribe([&] { ++updates; });
    auto p = f.frameStreams.OnApplicationPause().Subscribe([&](bool paused) { pauses.push_back(paused); });
    f.Steps(3);
    // Pause is raised by hand and carries its state, so both states come through. It leaves the
    // update count at the three Steps.
    f.frameStreams.FirePause(true);
    f.frameStreams.FirePause(false);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

}  // namespace
