// The cost of one stroke point must not grow with the stroke: an append at 1000 points may cost at
// most 1.5 times an append at 10. Each iteration times the appends that take a stroke from n to 2n
// points, so the lists' occasional growth is amortised as in play; per_append is the mean cost of
// one append, in seconds.
//
// Every iteration drops a stroke and builds the next. Left alone, glibc hands the large lists of a
// 2000-point stroke back to the system each time and the next stroke pays page faults for them
// again, which would measure the allocator's trimming rather than the append. The allocator is told
// to keep freed memory, as it does anyway for small strokes.
#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/render/Mesh.h"
#include "gameplay/drawnline/DrawnLineModelGenerateDomain.h"

namespace {

void KeepFreedMemory() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

// A wavy stroke with points 0.05 apart, as a finger draws them.
std::vector<Engine::Vector3> Stroke(int count) {
    std::vector<Engine::Vector3> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float x = 0.05f * static_cast<float>(i);
        points.push_back({x, 0.5f * std::sin(3.0f * x), 0});
    }
    return points;
}

void BM_AppendPoint(benchmark::State& state) {
    KeepFreedMemory();
    const int n = static_cast<int>(state.range(0));
    const auto points = Stroke(2 * n);
    for (auto _ : state) {
        DLMG::DrawnLineModelGenerateDomain generator(0.05f, 0.5f);
        for (int i = 0; i < n; ++i) generator.AppendPoint(points[static_cast<std::size_t>(i)]);
        const auto start = std::chrono::steady_clock::now();
        for (int i = n; i < 2 * n; ++i) generator.AppendPoint(points[static_cast<std::size_t>(i)]);
        const auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(generator.Mesh()->Normals().data());
        state.SetIterationTime(elapsed);
    }
    state.counters["per_append"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AppendPoint)->Arg(10)->Arg(1000)->UseManualTime();

}  // namespace
