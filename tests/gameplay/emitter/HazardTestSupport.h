#pragma once
// A small stage world for the hazard tests: a headless runtime on the manual clock with the real 2D
// physics, the game's templates and components, and a scene container holding test doubles of the
// stage (its simulation start is a plain subject), the clear judge (records the hazards) and the body
// holder (records the bodies). Stage objects are built from JSON through the container, the way the
// stage template is instantiated.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "contracts/gameplay/IClearJudge.h"
#include "contracts/gameplay/IEnemy.h"
#include "contracts/gameplay/IRigidbodyHolder.h"
#include "contracts/gameplay/IStage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

namespace HazardTest {

class FakeStage final : public VCT::Domain::IStage {
public:
    int LoadStageIndex() const override { return 1; }
    bool SimulationStarted() const override { return _started; }
    Engine::Rx::Observable<Engine::Rx::Unit> ObservableStartSimulation() const override {
        return _start.AsObservable();
    }
    void Start() {
        _started = true;
        _start.OnNext(Engine::Rx::Unit{});
    }

private:
    Engine::Rx::Subject<Engine::Rx::Unit> _start;
    bool _started = false;
};

class RecordingClearJudge final : public VCT::Domain::IClearJudge {
public:
    void RegisterEnemy(Engine::Ref<VCT::Presenter::IEnemy> approachEnemy) override { enemies.push_back(approachEnemy); }
    void StartJudging() override { judging = true; }
    // The hazards as the clear judge weighs them: a destroyed one has finished.
    bool AllFinished() const {
        for (const auto& enemy : enemies)
            if (enemy && !enemy->FinishAction()) return false;
        return true;
    }
    std::vector<Engine::Ref<VCT::Presenter::IEnemy>> enemies;
    bool judging = false;
};

class RecordingRigidbodyHolder final : public VCT::Domain::IRigidbodyHolder {
public:
    std::vector<Engine::Ref<Engine::Rigidbody2D>> Rigidbodies() const override { return bodies; }
    void RegisterRigidbody(Engine::Ref<Engine::Rigidbody2D> rigidbody) override { bodies.push_back(rigidbody); }
    std::vector<Engine::Ref<Engine::Rigidbody2D>> bodies;
};

// When (seconds since the start) the number of objects of one name grew, and by how much.
struct Growth {
    std::vector<double> times;
    std::vector<int> amounts;
};

class HazardFixture : public ::testing::Test {
protected:
    explicit HazardFixture(double frameSeconds = 1.0 / 60.0);

    // Instantiates one stage object (a template object in JSON) through the scene container.
    Engine::GameObject& Build(const nlohmann::json& object);
    Engine::GameObject& Build(const char* json) { return Build(nlohmann::json::parse(json)); }
    // A static box on layer 0, its top at `top`, spanning x in [left, right].
    Engine::GameObject& Ground(float top = 0, float left = -20, float right = 20, std::string tag = "Ground");
    // A dynamic box of the given size whose centre starts at `at`.
    Engine::GameObject& Box(Engine::Vector2 at, Engine::Vector2 size = {0.4f, 0.4f}, std::string tag = "Untagged");

    // Publishes the simulation start, as the first finished stroke does, and notes the time.
    void StartSimulation();
    double SinceStart() { return Now() - _startTime; }
    double Now() { return rt.GetTime().TimeSeconds(); }
    void RunSeconds(double seconds);
    // Steps until the predicate holds; false when `seconds` ran out first.
    bool RunUntil(const std::function<bool()>& predicate, double seconds);
    double FrameSeconds() const { return _frameSeconds; }
    // Steps frame by frame until `done` holds (or `seconds` run out), noting every growth of `name`.
    Growth Watch(std::string_view name, const std::function<bool()>& done, double seconds);

    // Live objects (not destroyed, not queued for destruction) with this name.
    std::vector<Engine::GameObject*> Named(std::string_view name) const;
    int Count(std::string_view name) const { return static_cast<int>(Named(name).size()); }
    bool Logged(std::string_view text) { return rt.GetLog().Contains(text); }

    template <class T>
    T& Get(Engine::GameObject& object) {
        T* component = object.GetComponent<T>();
        EXPECT_NE(component, nullptr);
        return *component;
    }

    double _frameSeconds;
    Engine::Runtime rt;
    Engine::Physics2D& physics;
    Engine::Resources& resources;
    Engine::ComponentRegistry& registry;
    std::shared_ptr<FakeStage> stage = std::make_shared<FakeStage>();
    std::shared_ptr<RecordingClearJudge> judge = std::make_shared<RecordingClearJudge>();
    std::shared_ptr<RecordingRigidbodyHolder> holder = std::make_shared<RecordingRigidbodyHolder>();
    std::shared_ptr<Engine::DI::Container> container = std::make_shared<Engine::DI::Container>();

private:
    double _startTime = 0;
    int _built = 0;
};

// The same world on a clock of 1/64 s frames, whose sums are exact in 32-bit floats, for timings
// that count frames of a per-frame accumulator.
class ExactClockFixture : public HazardFixture {
protected:
    ExactClockFixture() : HazardFixture(1.0 / 64.0) {}
};

}  // namespace HazardTest
