// Frame-loop overhead: what the runtime itself costs per frame with many live components.
#include <benchmark/benchmark.h>

#include "engine/ads/AdNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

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

// The same frame with the ad network idle beside it (1) or absent (0): initialised, the banner on
// screen, an interstitial and a rewarded ad loaded and waiting, no full-screen ad up.
void BM_FrameAdNetworkIdle(benchmark::State& state) {
    Engine::RuntimeOptions o;
    o.echoLog = false;
    Engine::Runtime rt(std::move(o));
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) rt.CreateGameObject("obj").AddComponent<Trivial>();
    rt.AddSystem(std::make_unique<Engine::Input>(rt.GetTime()));
    if (state.range(1)) {
        Engine::AdNetworkOptions options;
        options.initializeSeconds = 0;
        options.loadLatencySeconds = 0;
        auto& ads = rt.AddSystem(std::make_unique<Engine::AdNetwork>(rt, options, false));
        ads.Initialize("bench");
        rt.RunFrames(2);
        ads.CreateBanner("b", Engine::AdViewPosition::BottomCenter);
        ads.ShowBanner("b");
        ads.CreateMRec("r", Engine::AdViewPosition::BottomCenter);
        ads.LoadInterstitial("i");
        ads.LoadRewardedAd("w");
    }
    rt.RunFrames(3);
    for (auto _ : state) rt.Step();
    state.counters["objects"] = n;
    state.counters["adNetwork"] = static_cast<double>(state.range(1));
}
BENCHMARK(BM_FrameAdNetworkIdle)->Args({0, 0})->Args({0, 1})->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMicrosecond);

}  // namespace
