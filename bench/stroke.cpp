// A stroke from press to release: the start (stroke object instantiated from its template, mesh
// shown), the accepted points (spacing and line-of-sight checks, mesh growth), and the release
// (outline, polygon collider and body added, the collider's shapes built). Budgets: 2 ms for 500
// points; 3 ms for a 5,000-point scribble, and 3 ms for its first physics step and 1 ms to destroy it.
// The 100-point runs beside the 5,000-point ones show how the cost grows with the stroke: linearly.
// Time is the wall time of the measured part, CPU its CPU time (on a shared machine the wall time
// also counts the waits for a core); the rest of an iteration is counted in neither.
//
// As in play, the stroke is the first one of a stage: the stage's bodies are frozen, so every segment
// is also checked against them. They sit below the stroke and never block it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateRef.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderRegistration.h"
#include "gameplay/drawline/DrawLineDomain.h"
#include "gameplay/drawline/DrawnLinePresenter.h"
#include "gameplay/drawline/RegisterDrawLineComponents.h"
#include "gameplay/stage/HoldRigidbodyDomain.h"

namespace {

// A stroke with points 0.02 apart, as a finger draws it: a wave up to 500 points, beyond that a
// scribble that loops back and forth over the upper half of the screen.
std::vector<Engine::Vector3> Stroke(int count) {
    std::vector<Engine::Vector3> points;
    if (count <= 500) {
        for (int i = 0; i < count; ++i) {
            const float x = -5.0f + 0.02f * static_cast<float>(i);
            points.push_back({x, 2.0f + 0.3f * std::sin(2.0f * x), 0});
        }
        return points;
    }
    float t = 0;
    for (int i = 0; i < count; ++i) {
        const Engine::Vector3 p{2.4f * std::sin(t), 2.0f + 1.5f * std::sin(1.37f * t + 0.5f), 0};
        points.push_back(p);
        const float dx = 2.4f * std::cos(t), dy = 1.5f * 1.37f * std::cos(1.37f * t + 0.5f);
        t += 0.02f / std::max(0.05f, std::sqrt(dx * dx + dy * dy));
    }
    return points;
}

struct Scene {
    Scene() {
        Engine::RuntimeOptions options;
        options.echoLog = false;
        runtime = std::make_unique<Engine::Runtime>(std::move(options));
        Engine::Runtime& rt = *runtime;
        auto& resources = rt.AddSystem(std::make_unique<Engine::Resources>(Engine::Resources::DefaultAssetRoot(), rt.GetLog()));
        Engine::RegisterTemplateLoader(resources);
        Engine::RegisterRenderLoaders(resources);
        auto& registry = rt.AddSystem(std::make_unique<Engine::ComponentRegistry>());
        Engine::RegisterPhysicsComponents(registry);
        Engine::RegisterRenderComponents(registry);
        Gameplay::RegisterDrawLineComponents(registry);
        physics = &rt.AddSystem(std::make_unique<Engine::Physics2D>(rt));

        holder = std::make_shared<VCT::Domain::HoldRigidbodyDomain>();
        // A stage's worth of frozen bodies: a ground and a row of crates.
        for (int i = 0; i < 12; ++i) {
            Engine::GameObject& body = rt.CreateGameObject("Body");
            body.GetTransform().SetPosition({-5.5f + static_cast<float>(i), i == 0 ? -4.0f : -2.0f, 0});
            auto& rb = body.AddComponent<Engine::Rigidbody2D>();
            body.AddComponent<Engine::BoxCollider2D>().SetSize(i == 0 ? Engine::Vector2{12, 1} : Engine::Vector2{0.8f, 0.8f});
            rb.SetSimulated(false);
            holder->RegisterRigidbody(&rb);
        }

        drawLine = std::make_shared<VCT::Domain::DrawLineDomain>(
            std::shared_ptr<Engine::Runtime>(std::shared_ptr<void>(), &rt), holder);
        Engine::GameObject& lines = rt.CreateGameObjectDeferred("DrawnLines");
        auto& presenter = lines.AddComponent<VCT::Presenter::DrawnLinePresenter>();
        presenter.SetDrawLine(drawLine);
        presenter.SetDrawnLineBase(Engine::TemplateRef("Prefabs/DrawnLine", resources.Load<Engine::Template>("Prefabs/DrawnLine")));
        rt.Activate(lines);
        drawnLine = &presenter;
    }

    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Physics2D* physics = nullptr;
    std::shared_ptr<VCT::Domain::HoldRigidbodyDomain> holder;
    std::shared_ptr<VCT::Domain::DrawLineDomain> drawLine;
    VCT::Presenter::DrawnLinePresenter* drawnLine = nullptr;
};

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

enum class Measure { PressToRelease, FirstStep, Destroy };

void RunStroke(benchmark::State& state, Measure measure) {
    Scene scene;
    const auto points = Stroke(static_cast<int>(state.range(0)));
    std::size_t shapes = 0;
    // Runs one part of the iteration: its wall time is the benchmark's time when it is the part
    // measured, and the benchmark's CPU time counts it only then.
    double elapsed = 0;
    auto part = [&](Measure which, auto&& run) {
        const bool measured = which == measure;
        if (measured) state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        run();
        if (!measured) return;
        elapsed = Since(start);
        state.PauseTiming();
    };
    for (auto _ : state) {
        state.PauseTiming();
        scene.runtime->Step();  // a new frame, as between two strokes in play
        part(Measure::PressToRelease, [&] {
            scene.drawLine->StartDrawing(points.front());
            for (std::size_t i = 1; i < points.size(); ++i) scene.drawLine->Drawing(points[i]);
            scene.drawLine->FinishDrawing();
            // The collider's shapes are built lazily, before the next step or query: make it now.
            benchmark::DoNotOptimize(scene.physics->OverlapPoint({100, 100}));
        });

        Engine::GameObject* line = scene.drawnLine->DrawingLine();
        if (!line || line->GetComponent<Engine::PolygonCollider2D>()->ShapeCount() == 0) {
            state.ResumeTiming();
            state.SkipWithError("the stroke did not become a body with a shape");
            break;
        }
        shapes = static_cast<std::size_t>(line->GetComponent<Engine::PolygonCollider2D>()->ShapeCount());
        if (measure != Measure::PressToRelease)
            part(Measure::FirstStep, [&] { scene.physics->FixedStep(Engine::Time::FixedDeltaTime()); });
        part(Measure::Destroy, [&] { scene.runtime->DestroyImmediate(*line); });
        state.SetIterationTime(elapsed);
        state.ResumeTiming();
    }
    state.counters["points"] = static_cast<double>(points.size());
    state.counters["shapes"] = static_cast<double>(shapes);
}

void BM_StrokePressToRelease(benchmark::State& state) { RunStroke(state, Measure::PressToRelease); }
BENCHMARK(BM_StrokePressToRelease)->Arg(100)->Arg(500)->Arg(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_StrokeFirstStep(benchmark::State& state) { RunStroke(state, Measure::FirstStep); }
BENCHMARK(BM_StrokeFirstStep)->Arg(100)->Arg(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_StrokeDestroy(benchmark::State& state) { RunStroke(state, Measure::Destroy); }
BENCHMARK(BM_StrokeDestroy)->Arg(100)->Arg(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
