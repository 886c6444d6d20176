// The UI hit test that every tap and the game's "is this tap on a widget" question go through.
// Budget: BM_HitTest500 at most 20 us.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace Engine;

RectTransform& Child(Runtime& rt, GameObject& parent, const std::string& name, Vector2 at, Vector2 size) {
    GameObject& g = rt.CreateGameObject(name);
    g.GetTransform().SetParent(&parent.GetTransform(), false);
    auto& r = g.AddComponent<RectTransform>();
    r.SetAnchorMin({0, 0});
    r.SetAnchorMax({0, 0});
    r.SetPivot({0, 0});
    r.SetAnchoredPosition(at);
    r.SetSizeDelta(size);
    return r;
}

// A screen like the skin list: ten panels under canvas groups, fifty labelled buttons in each
// (500 widgets, 1,011 objects), on a scaled 1080 x 1920 canvas over a 540 x 960 screen.
RuntimeOptions Quiet() {
    RuntimeOptions options;
    options.echoLog = false;
    return options;
}

struct Screen {
    Runtime rt{Quiet()};
    EventSystem* events;
    Screen() {
        events = &rt.AddSystem(std::make_unique<EventSystem>(rt));
        events->SetScreenSize({540, 960});
        GameObject& canvas = rt.CreateGameObject("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>().SetReferenceResolution({1080, 1920});
        for (int p = 0; p < 10; ++p) {
            RectTransform& panel = Child(rt, canvas, "Panel" + std::to_string(p), {0, 190.0f * p}, {1080, 190});
            panel.GetGameObject().AddComponent<CanvasGroup>();
            for (int b = 0; b < 50; ++b) {
                float x = 21.6f * static_cast<float>(b);
                RectTransform& button = Child(rt, panel.GetGameObject(), "Button", {x, 10}, {20, 170});
                button.GetGameObject().AddComponent<Image>();
                button.GetGameObject().AddComponent<Button>();
                RectTransform& label = Child(rt, button.GetGameObject(), "Label", {0, 0}, {20, 170});
                auto& text = label.GetGameObject().AddComponent<Text>();
                text.SetText("Skin");
                text.SetRaycastTarget(false);
            }
        }
    }
};

void BM_HitTest500(benchmark::State& state) {
    Screen screen;
    const Vector2 point{530, 900};  // on the last panel's last buttons: every object is visited
    for (auto _ : state) {
        auto hits = screen.events->RaycastAll(point);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["visited"] = static_cast<double>(screen.events->LastVisitCount());
}
BENCHMARK(BM_HitTest500)->Unit(benchmark::kMicrosecond);

// The first hit test after a UI object was created, destroyed or switched on or off also rebuilds
// the canvas's flat tree.
void BM_HitTest500AfterTreeChange(benchmark::State& state) {
    Screen screen;
    const Vector2 point{530, 900};
    for (auto _ : state) {
        screen.events->UiStructureChanged();
        auto hits = screen.events->RaycastAll(point);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_HitTest500AfterTreeChange)->Unit(benchmark::kMicrosecond);

void BM_IsPointerOverWidget500(benchmark::State& state) {
    Screen screen;
    const Vector2 point{535, 2};  // below the buttons of the first panel: a miss walks the whole tree
    for (auto _ : state) benchmark::DoNotOptimize(screen.events->IsPointerOverWidget(point));
}
BENCHMARK(BM_IsPointerOverWidget500)->Unit(benchmark::kMicrosecond);

}  // namespace
