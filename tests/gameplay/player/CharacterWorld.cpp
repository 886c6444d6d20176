/*
 * Builds a complete game world without a window for the character tests and offers shortcuts to
 * fill, run and inspect it. The constructor adds the engine systems to the runtime, registers
 * loaders and component types, and then binds the doubles and the character model in a container.
 * Players are instantiated from templates through that container, while ground and projectiles are
 * assembled in code and activated when complete. Tests then advance time in fixed frames and read
 * the results from the doubles, the object list and the captured log. A model must be bound before
 * the player that should receive it is spawned.
 */
#include "tests/gameplay/player/CharacterWorld.h"

#include <cmath>

#include "engine/animation/AnimationModule.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderRegistration.h"
#include "frame/RegisterComponents.h"
#include "gameplay/RegisterComponents.h"

namespace GameplayTesting {

namespace {
// Keeps the log off the console, since many tests provoke warnings on purpose. The lines are still
// captured for the tests to read.
Engine::RuntimeOptions Quiet() {
    Engine::RuntimeOptions options;
    options.echoLog = false;
    return options;
}
}  // namespace

// Members are initialised in the order the header declares them, not the order written here. `rt`
// must come first because the systems are added to it, and `phase` must precede `player`, which
// takes it. The reference members point at systems held by the runtime and are valid only as long
// as it is.
CharacterWorld::CharacterWorld(std::string_view characterModel)
    : rt(Quiet()),
      physics(rt.AddSystem(std::make_unique<Engine::Physics2D>(rt))),
      registry(rt.AddSystem(std::make_unique<Engine::ComponentRegistry>())),
      resources(rt.AddSystem(std::make_unique<Engine::Resources>(Engine::Resources::DefaultAssetRoot(), rt.GetLog()))),
      container(std::make_shared<Engine::DI::Container>()),
      phase(std::make_shared<PhaseMachine>()),
      haptic(std::make_shared<RecordingHaptic>()),
      player(std::make_shared<RecordingPlayer>(phase)) {
    // Turned on before the first template is loaded, so that warnings from loading also reach
    // Problems().
    rt.GetLog().SetCapture(true);
    rt.AddSystem(std::make_unique<Engine::Physics3D>(rt));
    rt.AddSystem(std::make_unique<Engine::AnimationSystem>(rt.GetTime()));
    // Loaders must be registered before the first Load at the end of this constructor, and
    // component types before a template that names them is instantiated.
    Engine::RegisterTemplateLoader(resources);
    Engine::RegisterRenderLoaders(resources);
    Engine::RegisterAnimationLoaders(resources);
    Engine::RegisterPhysicsComponents(registry);
    Engine::RegisterRenderComponents(registry);
    Engine::RegisterAnimationComponents(registry);
    Frame::RegisterComponents(registry);
    Gameplay::RegisterComponents(registry);

    // One object serves both interfaces, so a phase set through the controller is the one
    // observers receive through the presenter.
    container->Bind<GPM::IGamePhaseController, GPM::IGamePhasePresenter>().FromInstance(phase);
    container->Bind<Service::IHaptic>().FromInstance(haptic);
    container->Bind<VCT::Domain::IPlayer>().FromInstance(player);
    if (!characterModel.empty()) BindCharacterModel(resources.Load<Engine::Template>(characterModel));
}

// A null model, such as a failed load, is skipped and leaves the container as it was.
void CharacterWorld::BindCharacterModel(std::shared_ptr<Engine::Template> model) {
    if (model) container->Bind<Engine::Template>().WithId("CharacterPrefab").FromInstance(std::move(model));
}

// Throws on a missing template, because the returned reference could not express the failure.
Engine::GameObject& CharacterWorld::SpawnPlayer(Engine::Vector2 feet, std::string_view templatePath) {
    auto source = resources.Load<Engine::Template>(templatePath);
    if (!source) throw std::runtime_error("no player template " + std::string(templatePath));
    return SpawnPlayer(feet, *source);
}

Engine::GameObject& CharacterWorld::SpawnPlayer(Engine::Vector2 feet, const Engine::Template& source) {
    // Passing the container is what lets the player's components receive the doubles and the model
    // bound above.
    Engine::GameObject* object =
        Engine::Instantiate(rt, source, {.position = Engine::Vector3(feet, 0), .container = container.get()});
    if (!object) throw std::runtime_error("the player template did not instantiate");
    return *object;
}

VCT::Presenter::PlayerPresenter& CharacterWorld::Presenter(Engine::GameObject& playerObject) {
    auto* presenter = playerObject.GetComponent<VCT::Presenter::PlayerPresenter>();
    if (!presenter) throw std::runtime_error("no PlayerPresenter on " + playerObject.Name());
    return *presenter;
}

Engine::GameObject& CharacterWorld::Ground(Engine::Vector2 center, Engine::Vector2 size, int layer, std::string tag) {
    // Deferred, so the collider has its size and place before physics first sees it.
    Engine::GameObject& g = rt.CreateGameObjectDeferred("Ground");
    g.SetTag(std::move(tag));
    g.SetLayer(layer);
    g.GetTransform().SetPosition(Engine::Vector3(center, 0));
    g.AddComponent<Engine::BoxCollider2D>().SetSize(size);
    rt.Activate(g);
    return g;
}

Engine::GameObject& CharacterWorld::Projectile(std::string tag, Engine::Vector2 center, Engine::Vector2 size,
                                               Engine::Vector2 velocity) {
    // The name is built before `tag` is moved from on the next line; swapping the two could lose
    // the prefix. For "Line" it becomes "LineProjectile".
    Engine::GameObject& g = rt.CreateGameObjectDeferred(tag + "Projectile");
    g.SetTag(std::move(tag));
    g.GetTransform().SetPosition(Engine::Vector3(center, 0));
    auto& body = g.AddComponent<Engine::Rigidbody2D>();
    body.SetGravityScale(0);
    body.SetVelocity(velocity);
    g.AddComponent<Engine::BoxCollider2D>().SetSize(size);
    rt.Activate(g);
    return g;
}

// Converts to frames at 60 per second: 0.5 s gives 30 and 0.4 s gives 24. Rounding keeps a product
// that lands just below a whole number from losing a frame.
void CharacterWorld::RunSeconds(double seconds) { rt.RunFrames(static_cast<int>(std::lround(seconds * 60.0))); }

// Destroyed objects stay in the list until the frame ends, so those already queued are left out.
int CharacterWorld::CountObjects(std::string_view name) const {
    int n = 0;
    for (Engine::GameObject* g : rt.AllObjects())
        if (g->Name() == name && !g->IsDestroyQueued()) ++n;
    return n;
}

// Covers everything since the world was built, each entry ending in a newline. An empty string
// means there were none.
std::string CharacterWorld::Problems() {
    std::string all;
    for (const auto& line : rt.GetLog().Lines())
        if (line.level != Engine::LogLevel::Info) all += line.text + "\n";
    return all;
}

std::shared_ptr<Engine::Template> CharacterWorld::Parse(const std::string& json, std::string path) {
    return Engine::Template::Parse(json, std::move(path), rt.GetLog());
}

}  // namespace GameplayTesting
