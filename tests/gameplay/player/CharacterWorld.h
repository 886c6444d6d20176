#pragma once
// A small headless game world for the character tests: the runtime with 2D and 3D physics,
// animation, the template registry and the repository's assets, and a game-scene container holding
// a phase machine and recording doubles for the fail hook and vibration. Players are instantiated
// through the container, as the stage does; stage pieces are built in code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/di/Container.h"
#include "engine/physics/Physics2D.h"
#include "gameplay/player/PlayerPresenter.h"
#include "tests/gameplay/player/GameplayDoubles.h"

namespace GameplayTesting {

// Layer of the player objects in the player template: kept off layer 0, which the landing test reads.
inline constexpr int PlayerLayer = 9;

class CharacterWorld {
public:
    // With `characterModel` empty the container binds no character model.
    explicit CharacterWorld(std::string_view characterModel = "CharacterSkins/MorvikChan_Default");

    Engine::Runtime rt;
    Engine::Physics2D& physics;
    Engine::ComponentRegistry& registry;
    Engine::Resources& resources;
    std::shared_ptr<Engine::DI::Container> container;
    std::shared_ptr<PhaseMachine> phase;
    std::shared_ptr<RecordingHaptic> haptic;
    std::shared_ptr<RecordingPlayer> player;

    // The player template (or another one) through the container, its root at `feet`.
    Engine::GameObject& SpawnPlayer(Engine::Vector2 feet, std::string_view templatePath = "Prefabs/PlayerBase");
    Engine::GameObject& SpawnPlayer(Engine::Vector2 feet, const Engine::Template& source);
    VCT::Presenter::PlayerPresenter& Presenter(Engine::GameObject& playerObject);

    // A collider without a body (static), like the stage's ground.
    Engine::GameObject& Ground(Engine::Vector2 center, Engine::Vector2 size, int layer = 0, std::string tag = "Ground");
    // A dynamic box with the given tag, moving at `velocity`, gravity off so it flies straight.
    Engine::GameObject& Projectile(std::string tag, Engine::Vector2 center, Engine::Vector2 size, Engine::Vector2 velocity);

    void SetPhase(VellumcrestGamePhase p) { phase->SetPhase(p); }
    void RunSeconds(double seconds);
    // Live objects with this name (effects are recognised by their template's root name).
    int CountObjects(std::string_view name) const;
    // Warnings and errors of the log, one per line.
    std::string Problems();

    std::shared_ptr<Engine::Template> Parse(const std::string& json, std::string path = "Tests/inline");
    // Replaces the container's character model (before any player is spawned).
    void BindCharacterModel(std::shared_ptr<Engine::Template> model);
};

}  // namespace GameplayTesting
