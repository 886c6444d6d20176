// Software-rendered portrait frames.
//
//   BM_SoftwareFrame: 300 vector shapes and 20 text labels at 540 x 960.
//   BM_StageWindowFrame: the whole game, headless at the window's size on a 1366 x 768 screen
//     (388 x 691), playing a stage: the backdrop, the scenery, the hazards at work after a stroke,
//     the HUD. Each iteration runs a game frame untimed, then draws it once more, timed. Of the
//     built-in stages 6 (the fountain spraying) cost the most to draw through SDL's copies, 1 (rain)
//     and 601 (the most renderers, 176) the most on our own path. Budget: 4 ms of CPU.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/platform/Presentation.h"
#include "frame/state/GameSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderer.h"

namespace {

using namespace Engine;

// Builds the scene once and times only RenderFrame, so creating objects and loading the font stay
// out of the result.
void BM_SoftwareFrame(benchmark::State& state) {
    RuntimeOptions options;
    options.echoLog = false;
    Runtime rt(std::move(options));
    auto& renderer = rt.AddSystem(std::make_unique<Renderer>(rt));
    renderer.AttachBackend(RenderBackend::CreateOffscreen(540, 960, rt.GetLog()));
    GameObject& cam = rt.CreateGameObject("camera");
    cam.GetTransform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().SetOrthographicSize(9.6f);  // 50 pixels a unit

    Random& random = rt.GetRandom();
    // Shape kind, outline and sorting order cycle with periods 5, 2 and 3, which repeat together
    // every 30 shapes; 300 shapes hold each combination ten times.
    const ShapeKind kinds[] = {ShapeKind::Box, ShapeKind::Circle, ShapeKind::RoundedBox, ShapeKind::Polygon, ShapeKind::Capsule};
    for (int i = 0; i < 300; ++i) {
        GameObject& o = rt.CreateGameObject("shape" + std::to_string(i));
        // The view is 19.2 units high and 540 / 50 = 10.8 wide, so centres within 5 and 9 units of
        // the middle stay in view. Adding or reordering random calls changes the layout that
        // follows.
        o.GetTransform().SetPosition({random.Range(-5.0f, 5.0f), random.Range(-9.0f, 9.0f), random.Range(-1.0f, 1.0f)});
        o.GetTransform().SetEulerAngles({0, 0, random.Range(0.0f, 360.0f)});
        auto& s = o.AddComponent<ShapeRenderer>();
        s.SetShape(kinds[i % 5]);
        s.SetSize({random.Range(0.3f, 1.5f), random.Range(0.3f, 1.5f)});
        s.SetRadius(random.Range(0.2f, 0.8f));
        s.SetCornerRadius(0.15f);
        // The outline dents inward at (0, 0.1), making the polygon concave.
        s.SetPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.6f, 0.2f}, {0, 0.1f}, {-0.4f, 0.6f}});
        s.SetFillColor({random.Value(), random.Value(), random.Value(), 1});
        s.SetOutlineWidth(i % 2 ? 0.05f : 0);
        s.SetSortingOrder(i % 3);
    }
    auto font = Font::LoadDefault(rt.GetLog());
    renderer.AddOverlayPass([&](DrawContext& dc) {
        // Every fourth label is Japanese, five of the twenty. Even labels start at x 20 and odd
        // ones at 280, each 46 lower than the last.
        for (int i = 0; i < 20; ++i)
            dc.DrawText(*font, 28, i % 4 ? "Stage " + std::to_string(i + 1) : "線を描いて助けよう！",
                        {20.0f + static_cast<float>(i % 2) * 260, 940.0f - static_cast<float>(i) * 46}, Color::White());
    });

    renderer.RenderFrame();  // warm the caches as a running game has them
    for (auto _ : state) renderer.RenderFrame();
    state.counters["drawn"] = static_cast<double>(renderer.LastFrameDrawCount());
}
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond);

class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        _path = std::filesystem::temp_directory_path() / ("vc-bench-render-" + std::to_string(random()));
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

void BM_StageWindowFrame(benchmark::State& state) {
    constexpr int Width = 388, Height = 691;
    TempFolder data;
    Core::GameSettings::StageIndex = static_cast<std::int32_t>(state.range(0));
    App::CommandLine line;
    line.headless = true;
    line.dataDir = data.Path().string();
    line.width = Width;
    line.height = Height;
    line.sizeGiven = true;
    line.screenshot = (data.Path() / "unused.png").string();  // headless draws only with a screenshot to take
    App::Game game(line);
    Runtime& rt = game.Runtime();
    rt.GetLog().SetEcho(false);
    game.Start();
    rt.RunFrames(240);  // the launch and the title
    auto* input = rt.GetSystem<Input>();
    // Leave the title, then a stroke high up, out of everything's way, that starts the hazards.
    const auto screen = [&](float x, float y) { return Vector2{Width / 2.0f + x * Height / 10.0f, Height / 2.0f + y * Height / 10.0f}; };
    auto script = std::make_unique<ScriptedPointer>();
    script->Tap(screen(0, -1)).Wait(1.0);
    const Vector2 stroke[] = {screen(-1.0f, 3.6f), screen(-0.3f, 3.6f), screen(0.4f, 3.3f)};
    script->Stroke(stroke, 0.1);
    input->UseScript(std::move(script));
    rt.RunFrames(120);
    Renderer& renderer = game.Presentation().GetRenderer();
    for (auto _ : state) {
        state.PauseTiming();
        rt.Step();
        state.ResumeTiming();
        renderer.RenderFrame();
    }
    state.counters["drawn"] = static_cast<double>(renderer.LastFrameDrawCount());
    Core::GameSettings::StageIndex = 0;
}
BENCHMARK(BM_StageWindowFrame)->Arg(1)->Arg(6)->Arg(601)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
