// Costs of the frame-loop plumbing: publishing to many subscribers (directly and through operators),
// making and ending subscriptions (by hand and with their owner), and one scheduler Tick with a
// steady number of pending delays of which 100 come due each frame. The Tick at 100000 pending should
// cost at most 1.5 times the Tick at 1000.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/rx/Subject.h"
#include "engine/tasks/Tasks.h"

using namespace Engine;

namespace {

void BM_Publish100Subscribers(benchmark::State& state) {
    Rx::Subject<int> subject;
    std::int64_t sum = 0;
    std::vector<Rx::Disposable> subscriptions;
    for (int i = 0; i < 100; ++i) subscriptions.push_back(subject.Subscribe([&sum](int v) { sum += v; }));
    int v = 0;
    for (auto _ : state) {
        subject.OnNext(++v);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Publish100Subscribers);

// The same 100 subscribers, each behind a filter, a map and a skip.
void BM_Publish100Chains(benchmark::State& state) {
    Rx::Subject<int> subject;
    std::int64_t sum = 0;
    std::vector<Rx::Disposable> subscriptions;
    for (int i = 0; i < 100; ++i)
        subscriptions.push_back(subject.AsObservable()
                                    .Where([](int v) { return v >= 0; })
                                    .Select([](int v) { return v * 2; })
                                    .Skip(1)
                                    .Subscribe([&sum](int v) { sum += v; }));
    int v = 0;
    for (auto _ : state) {
        subject.OnNext(++v);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Publish100Chains);

// One chain made and disposed on a subject that 100 others keep.
void BM_SubscribeDispose(benchmark::State& state) {
    Rx::Subject<int> subject;
    std::int64_t sum = 0;
    std::vector<Rx::Disposable> kept;
    for (int i = 0; i < 100; ++i) kept.push_back(subject.Subscribe([&sum](int v) { sum += v; }));
    for (auto _ : state) {
        auto sub = subject.AsObservable().Where([](int v) { return v > 0; }).Subscribe([&sum](int v) { sum += v; });
        sub.Dispose();
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_SubscribeDispose);

// A scene's worth of owned subscriptions (10 chains on a subject that 100 others keep), the owner
// gone, then a value: what a scene that comes and goes costs the stream it listened to.
void BM_OwnedSubscriptionsOwnerEnds(benchmark::State& state) {
    Rx::Subject<int> subject;
    std::int64_t sum = 0;
    std::vector<Rx::Disposable> kept;
    for (int i = 0; i < 100; ++i) kept.push_back(subject.Subscribe([&sum](int v) { sum += v; }));
    int v = 0;
    for (auto _ : state) {
        {
            Lifetime owner;
            for (int i = 0; i < 10; ++i)
                subject.AsObservable()
                    .Where([](int w) { return w > 0; })
                    .Subscribe([&sum](int w) { sum += w; })
                    .AddTo(owner.Token());
        }
        subject.OnNext(++v);
    }
    benchmark::DoNotOptimize(sum);
    state.counters["observers"] = static_cast<double>(subject.ObserverCount());
}
BENCHMARK(BM_OwnedSubscriptionsOwnerEnds);

// A frame length that is a power of two keeps every due time exact, so exactly 100 waits come due each
// frame however long the run.
constexpr double FrameSeconds = 1.0 / 64.0;
constexpr int DuePerFrame = 100;

Tasks::Task<> Ticker(double firstWait, double period, std::int64_t& resumed) {
    co_await Tasks::Delay(firstWait);
    for (;;) {
        ++resumed;
        co_await Tasks::Delay(period);
    }
}

// `spread` gives the 100 waits of a frame distinct due times inside the frame, so that none share a heap
// entry: the harder case for the heap.
void TickWithPending(benchmark::State& state, bool spread) {
    const int pending = static_cast<int>(state.range(0));
    const int framesPerRound = pending / DuePerFrame;
    Time time;
    Log log;
    log.SetEcho(false);
    Tasks::Scheduler scheduler(time, log);
    std::int64_t resumed = 0;
    for (int i = 0; i < pending; ++i) {
        double offset = spread ? (i % DuePerFrame) * (FrameSeconds / 128) : 0;
        scheduler.Run(Ticker((i / DuePerFrame + 1) * FrameSeconds + offset, framesPerRound * FrameSeconds, resumed));
    }
    // One full round first, so that every task is in its steady loop.
    for (int f = 0; f < framesPerRound + 1; ++f) {
        time.BeginFrame(FrameSeconds);
        scheduler.Tick();
    }
    const std::int64_t before = resumed;
    for (auto _ : state) {
        time.BeginFrame(FrameSeconds);
        scheduler.Tick();
    }
    state.counters["resumed_per_tick"] =
        static_cast<double>(resumed - before) / static_cast<double>(state.iterations());
    state.counters["pending"] = static_cast<double>(scheduler.PendingWaits());
}

void BM_SchedulerTick(benchmark::State& state) { TickWithPending(state, false); }
BENCHMARK(BM_SchedulerTick)->Arg(1000)->Arg(100000);

void BM_SchedulerTickDistinctDue(benchmark::State& state) { TickWithPending(state, true); }
BENCHMARK(BM_SchedulerTickDistinctDue)->Arg(1000)->Arg(100000);

}  // namespace
