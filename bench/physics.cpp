// The 2D physics wrapper must cost little over Box2D itself: a settled world of dynamic bodies (100,
// 300, 1,000 and 10,000) over 50 static ones is stepped through the engine (transform sync, contacts,
// write-back) and, with the same bodies, straight through Box2D. The engine's step may cost at most
// 1.15 times the raw one at every size: the wrapper's work follows the bodies that move, not the
// world's size. Turning a drawn stroke's outline into collider pieces happens
// on the frame the finger lifts and must stay well under a frame.
//
// The raw variant talks to Box2D directly: benchmarks are the one place outside the engine where
// that is the point.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonDecomposition.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/drawnline/DrawnLineModelGenerateDomain.h"

namespace {

constexpr int kPlatforms = 49;  // and the ground: 50 static bodies
constexpr int kSettleSteps = 1500;
constexpr float kStep = 0.02f;
constexpr float kHalf = 0.4f;  // boxes 0.8 wide, circles 0.4 in radius, each of mass 1

struct Layout {
    b2Vec2 position;
    float angle;
};

Layout Platform(int i) { return {{(i % 10) * 4.0f - 20, (i / 10) * -3.0f}, 0.1f * (i % 3 - 1)}; }
// Rows of 30 for small worlds, of 500 for the large one, so that its pile stays low (20 rows) and
// settles in the set-up's steps.
int Columns(int dynamic) { return dynamic <= 1000 ? 30 : 500; }
b2Vec2 DynamicStart(int i, int dynamic) {
    const int columns = Columns(dynamic);
    return {static_cast<float>(i % columns) * 1.2f - 0.6f * static_cast<float>(columns), 2 + static_cast<float>(i / columns) * 1.2f};
}
float GroundHalfWidth(int dynamic) { return 0.6f * static_cast<float>(Columns(dynamic)) + 12; }
bool IsBox(int i) { return i % 2 == 1; }

void BM_RawBox2DStep(benchmark::State& state) {
    const int dynamicCount = static_cast<int>(state.range(0));
    b2World world(b2Vec2(0, Engine::Physics2D::DefaultGravityY));
    auto addStatic = [&](b2Vec2 position, float angle, float hx, float hy) {
        b2BodyDef def;
        def.position = position;
        def.angle = angle;
        b2PolygonShape shape;
        shape.SetAsBox(hx, hy);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.friction = 0.4f;
        world.CreateBody(&def)->CreateFixture(&fixture);
    };
    for (int i = 0; i < kPlatforms; ++i) addStatic(Platform(i).position, Platform(i).angle, 1.8f, 0.2f);
    addStatic({0, -20.5f}, 0, GroundHalfWidth(dynamicCount), 0.5f);
    for (int i = 0; i < dynamicCount; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = DynamicStart(i, dynamicCount);
        def.angularDamping = 0.05f;
        b2Body* body = world.CreateBody(&def);
        b2FixtureDef fixture;
        fixture.friction = 0.4f;
        b2PolygonShape box;
        b2CircleShape circle;
        if (IsBox(i)) {
            box.SetAsBox(kHalf, kHalf);
            fixture.shape = &box;
            fixture.density = 1 / (4 * kHalf * kHalf);
        } else {
            circle.m_radius = kHalf;
            fixture.shape = &circle;
            fixture.density = 1 / (b2_pi * kHalf * kHalf);
        }
        body->CreateFixture(&fixture);
    }
    for (int i = 0; i < kSettleSteps; ++i) world.Step(kStep, 8, 3);
    for (auto _ : state) world.Step(kStep, 8, 3);
    int awake = 0, touching = 0;
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) awake += b->IsAwake();
    for (const b2Contact* c = world.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching();
    state.counters["awake"] = awake;
    state.counters["contacts"] = touching;
}
// Each size is set up once (settling the largest takes seconds), so the iterations are fixed.
#define WORLD_SIZES(bm)                                                                            \
    BENCHMARK(bm)->Arg(100)->Iterations(3000)->Unit(benchmark::kMicrosecond);                      \
    BENCHMARK(bm)->Arg(300)->Iterations(2000)->Unit(benchmark::kMicrosecond);                      \
    BENCHMARK(bm)->Arg(1000)->Iterations(1000)->Unit(benchmark::kMicrosecond);                     \
    BENCHMARK(bm)->Arg(10000)->Iterations(200)->Unit(benchmark::kMicrosecond)
WORLD_SIZES(BM_RawBox2DStep);

// The same world as game objects, one frame per fixed step.
void BM_EngineStep(benchmark::State& state) {
    const int dynamicCount = static_cast<int>(state.range(0));
    Engine::RuntimeOptions options;
    options.clock = std::make_unique<Engine::ManualClock>(kStep);
    options.echoLog = false;
    Engine::Runtime rt(std::move(options));
    auto& physics = rt.AddSystem(std::make_unique<Engine::Physics2D>(rt));
    auto addStatic = [&](b2Vec2 position, float angle, float w, float h) {
        Engine::GameObject& o = rt.CreateGameObject("Platform");
        o.GetTransform().SetPosition({position.x, position.y, 0});
        o.GetTransform().SetEulerAngles({0, 0, angle * Engine::Rad2Deg});
        o.AddComponent<Engine::BoxCollider2D>().SetSize({w, h});
    };
    for (int i = 0; i < kPlatforms; ++i) addStatic(Platform(i).position, Platform(i).angle, 3.6f, 0.4f);
    addStatic({0, -20.5f}, 0, 2 * GroundHalfWidth(dynamicCount), 1);
    for (int i = 0; i < dynamicCount; ++i) {
        Engine::GameObject& o = rt.CreateGameObject(IsBox(i) ? "Box" : "Ball");
        const b2Vec2 at = DynamicStart(i, dynamicCount);
        o.GetTransform().SetPosition({at.x, at.y, 0});
        if (IsBox(i)) o.AddComponent<Engine::BoxCollider2D>().SetSize({2 * kHalf, 2 * kHalf});
        else o.AddComponent<Engine::CircleCollider2D>().SetRadius(kHalf);
        o.AddComponent<Engine::Rigidbody2D>();
    }
    rt.RunFrames(kSettleSteps);
    for (auto _ : state) rt.Step();
    int awake = 0;
    for (auto* body : rt.FindObjectsOfType<Engine::Rigidbody2D>()) awake += body->IsAwake();
    state.counters["awake"] = awake;
    state.counters["contacts"] = physics.TouchingContactCount();
}
WORLD_SIZES(BM_EngineStep);

// A drawn scribble of `points` stroke points, 0.02 apart, turning this way and that, as the game's
// own line generator outlines it.
std::vector<Engine::Vector2> StrokeOutline(int points) {
    DLMG::DrawnLineModelGenerateDomain generator(0.05f, 0.5f);
    Engine::Vector2 p{-5, 0};
    float heading = 0;
    for (int i = 0; i < points; ++i) {
        generator.AppendPoint({p.x, p.y, 0});
        heading += 0.15f * std::sin(i * 0.05f) + (i % 97 == 0 ? 1.2f : 0.0f);
        p += Engine::Vector2{std::cos(heading), std::sin(heading)} * 0.02f;
    }
    return generator.GetPolygonColliderPath();
}

void BM_DecomposeStroke(benchmark::State& state) {
    const auto outline = StrokeOutline(static_cast<int>(state.range(0)) / 2);
    std::size_t pieces = 0;
    for (auto _ : state) {
        auto result = Engine::DecomposeOutline(outline);
        pieces = result.pieces.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["outline_points"] = static_cast<double>(outline.size());
    state.counters["pieces"] = static_cast<double>(pieces);
}

void BM_DecomposeStroke1000(benchmark::State& state) { BM_DecomposeStroke(state); }
BENCHMARK(BM_DecomposeStroke1000)->Arg(1000)->Unit(benchmark::kMicrosecond);
// For scale: the outline of a 1000-point stroke.
void BM_DecomposeStroke2000(benchmark::State& state) { BM_DecomposeStroke(state); }
BENCHMARK(BM_DecomposeStroke2000)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
