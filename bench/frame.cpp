// Frame-loop overhead: what the runtime itself costs per frame with many live components.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

class Trivial final : public Engine::Component {
public:
    void Update() override { ++_ticks; }
    int _ticks = 0;
};

void BM_Frame10kUpdates(benchmark::State& state) {
    Engine::RuntimeOptions o;
    o.echoLog = false;
    Engine::Runtime rt(std::move(o));
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) rt.CreateGameObject("obj").AddComponent<Trivial>();
    rt.RunFrames(3);
    for (auto _ : state) rt.Step();
    state.counters["objects"] = n;
}
BENCHMARK(BM_Frame10kUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
