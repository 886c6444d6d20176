#pragma once
// A character to be saved. Spawns the selected skin's model, fails the stage when something hits
// its body (or its feet touch anything but a stroke or the ground) while playing, or when it falls
// below the stage, and shows the effect the contact calls for. Every part but the body is optional:
// a character without a model or effects still fails when hit.
#include <memory>
#include <string_view>

#include "contracts/frame/VellumcrestGamePhase.h"
#include "engine/core/Named.h"
#include "engine/data/Template.h"
#include "gameplay/character/CharacterBloodEffectPresenter.h"
#include "gameplay/character/CharacterCharredPresenter.h"
#include "gameplay/character/CharacterLineCollisionEffectPresenter.h"
#include "gameplay/character/CharacterPresenter.h"
#include "gameplay/character/CharacterWaterdropsEffectPresenter.h"
#include "gameplay/player/CollisionEnter2dDetector.h"

namespace Engine {
class Rigidbody2D;
struct Collision2D;
}  // namespace Engine
namespace GPM {
class IGamePhasePresenter;
}
namespace Service {
class IHaptic;
}
namespace VCT::Domain {
class IPlayer;
}

namespace VCT::Presenter {

class PlayerPresenter final : public Engine::Named<PlayerPresenter> {
public:
    static constexpr std::string_view TypeName = "PlayerPresenter";
    template <class F>
    void Fields(F& f) {
        f("_bodyCollisionDetector", _bodyCollisionDetector);
        f("_stepCollisionDetector", _stepCollisionDetector);
        f("_bloodEffectPresenter", _bloodEffectPresenter);
        f("_lineCollisionEffect", _lineCollisionEffect);
        f("_waterdropsEffectPresenter", _waterdropsEffectPresenter);
        f("_characterCharredPresenter", _characterCharredPresenter);
    }

    // Below this height a playing character has fallen out of the stage.
    static constexpr float FallHeight = -4.0f;
    // The landing test: this far straight down, against layer 0 only.
    static constexpr float LandingRayLength = 0.5f;
    static constexpr int LandingLayerMask = 1;

    // _haptic, _player, _gamePhasePresenter and the "CharacterPrefab" model template.
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    bool IsGameOver() const { return _gameOver; }
    CharacterPresenter* GetCharacterPresenter() const { return _characterPresenter.Get(); }

private:
    void OnBodyCollision(const Engine::Collision2D& collision);
    void OnStepCollision(const Engine::Collision2D& collision);
    void Fail();
    bool IsPlaying() const;
    void ReportMissingParts();

    std::shared_ptr<Service::IHaptic> _haptic;
    std::shared_ptr<VCT::Domain::IPlayer> _player;
    std::shared_ptr<GPM::IGamePhasePresenter> _gamePhasePresenter;
    std::shared_ptr<Engine::Template> _characterPrefab;

    Engine::Ref<CollisionEnter2dDetector> _bodyCollisionDetector;
    Engine::Ref<CollisionEnter2dDetector> _stepCollisionDetector;
    Engine::Ref<CharacterBloodEffectPresenter> _bloodEffectPresenter;
    Engine::Ref<CharacterLineCollisionEffectPresenter> _lineCollisionEffect;
    Engine::Ref<CharacterWaterdropsEffectPresenter> _waterdropsEffectPresenter;
    Engine::Ref<CharacterCharredPresenter> _characterCharredPresenter;

    bool _gameOver = false;
    Engine::Ref<CharacterPresenter> _characterPresenter;
    Engine::Ref<Engine::Rigidbody2D> _rigidbody;
};

}  // namespace VCT::Presenter
