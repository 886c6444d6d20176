// One software-rendered portrait frame of a busy stage: 300 vector shapes and 20 text labels.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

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

}  // namespace
