// How the runtime's own costs grow with the number of objects: each benchmark runs at 100 and at
// 10,000 objects, and the larger may cost at most 120 times the smaller (the work itself grows 100
// times; anything faster than that growth is fixed overhead, anything slower is a search or erase
// inside a loop).
//
//   BM_Teardown: destroying every object of a stage-like hierarchy (roots with children, each with a
//     renderer and a script), as a stage reload does. Budget: 5 ms for 10,000 objects.
//   BM_FrameObjects: one frame with that many live objects drawn offscreen by one camera.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderer.h"

namespace {

using namespace Engine;

// A script with state and no per-frame hook, so that the frames time the runtime's own work.
class Script final : public Component {
public:
    int ticks = 0;
};

// Roots of five objects each: a root and four children, every one with a small shape and a script.
std::vector<GameObject*> Populate(Runtime& rt, int objects) {
    std::vector<GameObject*> roots;
    for (int i = 0; i < objects; i += 5) {
        GameObject& root = rt.CreateGameObject("Group");
        roots.push_back(&root);
        root.GetTransform().SetPosition({static_cast<float>(i % 100) * 0.1f - 5, static_cast<float>(i / 100) * 0.1f - 5, 0});
        for (int k = 0; k < 5 && i + k < objects; ++k) {
            GameObject& o = k == 0 ? root : rt.CreateGameObject("Part");
            if (k > 0) o.GetTransform().SetParent(&root.GetTransform(), false);
            o.GetTransform().SetLocalPosition({0.02f * static_cast<float>(k), 0, 0});
            auto& shape = o.AddComponent<ShapeRenderer>();
            shape.SetShape(ShapeKind::Box);
            shape.SetSize({0.05f, 0.05f});
            o.AddComponent<Script>();
        }
    }
    return roots;
}

void BM_Teardown(benchmark::State& state) {
    RuntimeOptions options;
    options.echoLog = false;
    Runtime rt(std::move(options));
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto roots = Populate(rt, n);
        rt.Step();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (GameObject* root : roots) rt.Destroy(*root);
        rt.Step();  // the destroys run at the end of the frame
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["objects"] = n;
}
BENCHMARK(BM_Teardown)->Arg(100)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FrameObjects(benchmark::State& state) {
    RuntimeOptions options;
    options.echoLog = false;
    Runtime rt(std::move(options));
    auto& renderer = rt.AddSystem(std::make_unique<Renderer>(rt));
    renderer.AttachBackend(RenderBackend::CreateOffscreen(540, 960, rt.GetLog()));
    GameObject& camera = rt.CreateGameObject("Camera");
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.AddComponent<Camera>().SetOrthographicSize(9.6f);
    const int n = static_cast<int>(state.range(0));
    Populate(rt, n);
    rt.RunFrames(3);
    for (auto _ : state) rt.Step();
    state.counters["objects"] = n;
    state.counters["drawn"] = static_cast<double>(renderer.LastFrameDrawCount());
}
BENCHMARK(BM_FrameObjects)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
