// The scene reload of a retry, from the request to the new game scene's first frame, the fades left
// out: the real game headless, on the real scene files, reloading stage 1.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "contracts/Contracts.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"

namespace {

Engine::Scene* TopScene(Engine::Runtime& rt) {
    Engine::Scene* active = rt.Scenes().GetActiveScene();
    return active && active->Name() != "Root" ? active : nullptr;
}

void BM_RetrySceneReload(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("vc-bench-reload-" + std::to_string(::getpid()));
    App::CommandLine line;
    line.headless = true;
    line.dataDir = data.string();
    App::Game game(line);
    Engine::Runtime& rt = game.Runtime();
    rt.GetLog().SetEcho(false);
    game.Start();
    if (!rt.RunUntil([&] { return TopScene(rt) && TopScene(rt)->IsLoaded(); }, 600)) {
        state.SkipWithError("no game scene");
        return;
    }
    rt.RunFrames(5);
    auto scenes = rt.Scenes().GetSceneByName("Root")->Container()->Resolve<GSM::ISceneController>();
    for (auto _ : state) {
        Engine::Scene* before = TopScene(rt);
        scenes->ReloadScene();
        rt.RunUntil([&] { return TopScene(rt) && TopScene(rt) != before && TopScene(rt)->IsLoaded(); }, 60);
        rt.Step();  // the new scene's first frame: its starts and first update
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_RetrySceneReload)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
