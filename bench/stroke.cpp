// One 500-point stroke from press to release: the start (stroke object instantiated from its template,
// mesh shown), 499 accepted points (spacing and line-of-sight checks, mesh growth), and the release
// (outline, polygon collider and body added, the collider's shapes built). Budget: 2 ms in total.
//
// As in play, the stroke is the first one of a stage: the stage's bodies are frozen, so every segment
// is also checked against them. They sit below the stroke and never block it.
#include <benchmark/benchmark.h>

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

constexpr int StrokePoints = 500;

// A wavy stroke with points 0.02 apart, as a finger draws it.
std::vector<Engine::Vector3> Stroke() {
    std::vector<Engine::Vector3> points;
    for (int i = 0; i < StrokePoints; ++i) {
        const float x = -5.0f + 0.02f * static_cast<float>(i);
        points.push_back({x, 2.0f + 0.3f * std::sin(2.0f * x), 0});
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

void BM_StrokePressToRelease(benchmark::State& state) {
    Scene scene;
    const auto points = Stroke();
    for (auto _ : state) {
        scene.runtime->Step();  // a new frame, as between two strokes in play
        const auto start = std::chrono::steady_clock::now();
        scene.drawLine->StartDrawing(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) scene.drawLine->Drawing(points[i]);
        scene.drawLine->FinishDrawing();
        // The collider's shapes are built lazily, before the next step or query: make it now.
        benchmark::DoNotOptimize(scene.physics->OverlapPoint({100, 100}));
        const auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(elapsed);

        Engine::GameObject* line = scene.drawnLine->DrawingLine();
        if (!line || line->GetComponent<Engine::PolygonCollider2D>()->ShapeCount() == 0) {
            state.SkipWithError("the stroke did not become a body with a shape");
            break;
        }
        scene.runtime->DestroyImmediate(*line);
    }
}
BENCHMARK(BM_StrokePressToRelease)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
