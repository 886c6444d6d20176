/*
 * Sets up the world the hazard and enemy tests run in and moves it forward in whole frames of a
 * fixed length. The constructor registers loaders and components and binds the test doubles; after
 * that, Build turns JSON into live objects through the container, while Ground and Box put plain
 * physics bodies straight into the runtime. StartSimulation stores the time that SinceStart and
 * Watch measure from, so those two count from clock zero until it has been called. The helpers
 * that take seconds round them to a frame count, which ties their precision to the frame length.
 */
#include "HazardTestSupport.h"

#include "engine/animation/AnimationModule.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/Material.h"
#include "engine/render/RenderRegistration.h"
#include "gameplay/emitter/RegisterEmitterComponents.h"
#include "gameplay/emitter/RegisterHazardEmitters.h"
#include "gameplay/enemy/RegisterEnemyComponents.h"
#include "gameplay/feedback/CharredPresenter.h"

namespace HazardTest {

namespace {
Engine::RuntimeOptions Options(double frameSeconds) {
    Engine::RuntimeOptions options;
    options.clock = std::make_unique<Engine::ManualClock>(frameSeconds);
    options.echoLog = false;
    return options;
}
}  // namespace

// Members initialise in the order the header declares them, so rt exists before the three
// references, which refer to systems that rt.AddSystem hands back.
HazardFixture::HazardFixture(double frameSeconds)
    : _frameSeconds(frameSeconds),
      rt(Options(frameSeconds)),
      physics(rt.AddSystem(std::make_unique<Engine::Physics2D>(rt))),
      resources(rt.AddSystem(std::make_unique<Engine::Resources>(Engine::Resources::DefaultAssetRoot(), rt.GetLog()))),
      registry(rt.AddSystem(std::make_unique<Engine::ComponentRegistry>())) {
    // Capture is on before anything is built, so Logged can also find messages written during
    // instantiation.
    rt.GetLog().SetCapture(true);
    Engine::RegisterTemplateLoader(resources);
    Engine::RegisterRenderLoaders(resources);
    Engine::RegisterAnimationLoaders(resources);
    Engine::RegisterPhysicsComponents(registry);
    Engine::RegisterRenderComponents(registry);
    Engine::RegisterAnimationComponents(registry);
    // Only what the hazards and their spawned templates use, so that these tests do not depend on
    // the rest of the game's components.
    Gameplay::RegisterEmitterComponents(registry);
    Gameplay::RegisterHazardEmitters(registry);
    Gameplay::RegisterEnemyComponents(registry);
    registry.Register<VCT::Presenter::CharredPresenter>();
    container->Bind<VCT::Domain::IStage>().FromInstance(stage);
    container->Bind<VCT::Domain::IClearJudge>().FromInstance(judge);
    container->Bind<VCT::Domain::IRigidbodyHolder>().FromInstance(holder);
    container->Start();
}

Engine::GameObject& HazardFixture::Build(const nlohmann::json& object) {
    // The counter rises first, so the first template is named Test/hazard1 and later builds in the
    // same fixture get different names.
    auto source = Engine::Template::FromJson(object, "Test/hazard" + std::to_string(++_built), rt.GetLog());
    if (!source) throw std::runtime_error("the test template does not parse");
    Engine::InstantiateOptions options;
    options.container = container.get();
    Engine::GameObject* built = Engine::Instantiate(rt, *source, options);
    if (!built) throw std::runtime_error("the test template was not instantiated");
    return *built;
}

Engine::GameObject& HazardFixture::Ground(float top, float left, float right, std::string tag) {
    auto& ground = rt.CreateGameObject("Ground");
    ground.SetTag(std::move(tag));
    // The box is 1 unit high, so its centre lies half a unit under top: Ground(0, 1.5, 4) is
    // centred at (2.75, -0.5) and 2.5 wide.
    ground.GetTransform().SetPosition({(left + right) / 2, top - 0.5f, 0});
    ground.AddComponent<Engine::Rigidbody2D>().SetBodyType(Engine::RigidbodyType2D::Static);
    ground.AddComponent<Engine::BoxCollider2D>().SetSize({right - left, 1});
    return ground;
}

Engine::GameObject& HazardFixture::Box(Engine::Vector2 at, Engine::Vector2 size, std::string tag) {
    auto& box = rt.CreateGameObject("Box");
    box.SetTag(std::move(tag));
    box.GetTransform().SetPosition({at.x, at.y, 0});
    box.AddComponent<Engine::Rigidbody2D>();
    box.AddComponent<Engine::BoxCollider2D>().SetSize(size);
    return box;
}

void HazardFixture::StartSimulation() {
    _startTime = Now();
    stage->Start();
}

void HazardFixture::RunSeconds(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame. At 1/60 s, 0.45 s gives 27 frames
    // even if the division lands slightly below 27.
    const int frames = static_cast<int>(seconds / _frameSeconds + 0.5);
    rt.RunFrames(frames);
}

bool HazardFixture::RunUntil(const std::function<bool()>& predicate, double seconds) {
    return rt.RunUntil(predicate, static_cast<int>(seconds / _frameSeconds + 0.5));
}

// The predicate is asked before each step, so one that already holds gives an empty result.
// Objects made within one frame share a single entry holding the net change.
Growth HazardFixture::Watch(std::string_view name, const std::function<bool()>& done, double seconds) {
    Growth growth;
    int last = Count(name);
    const int frames = static_cast<int>(seconds / _frameSeconds + 0.5);
    for (int frame = 0; frame < frames && !done(); ++frame) {
        rt.Step();
        const int now = Count(name);
        if (now != last) {
            growth.times.push_back(SinceStart());
            growth.amounts.push_back(now - last);
            last = now;
        }
    }
    return growth;
}

std::vector<Engine::GameObject*> HazardFixture::Named(std::string_view name) const {
    std::vector<Engine::GameObject*> out;
    for (auto* object : rt.AllObjects())
        if (object->Name() == name && !object->IsDestroyQueued()) out.push_back(object);
    return out;
}

}  // namespace HazardTest
