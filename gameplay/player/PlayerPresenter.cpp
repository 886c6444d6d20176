/*
 * Turns physics contacts and a fall into one failure of the stage, with the effects that suit the
 * hit. Awake spawns the model and hands two detectors callbacks that lead to OnStepCollision and
 * OnBodyCollision; the step handler drops harmless footing and passes the rest to the body
 * handler. That handler and Update share Fail, and both test _gameOver and the phase first. Inject
 * must run before Awake, which uses the prefab and the phase presenter it resolves.
 */
#include "gameplay/player/PlayerPresenter.h"

#include <string>

#include "contracts/PhaseConversions.h"
#include "contracts/frame/IGamePhasePresenter.h"
#include "contracts/frame/IHaptic.h"
#include "contracts/gameplay/IPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/emitter/BombPresenter.h"

namespace VCT::Presenter {

namespace {

using VCT::Definition::VellumcrestGamePhase;

// Where an effect of this contact goes: its first contact point, in the plane of the stage.
Engine::Vector3 ContactPosition(const Engine::Collision2D& collision, const Engine::Transform& fallback) {
    // A collision without contact points falls back to the character's own x and y, with z forced
    // to 0.
    if (collision.contacts.empty()) return Engine::Vector3(fallback.Position().XY(), 0);
    return Engine::Vector3(collision.contacts.front().point, 0);
}

}  // namespace

// Each of these is looked up with TryResolve and tested before use, so the character can also run
// in a scene that binds only some of them.
void PlayerPresenter::Inject(Engine::DI::Container& container) {
    _haptic = container.TryResolve<Service::IHaptic>();
    _player = container.TryResolve<VCT::Domain::IPlayer>();
    _gamePhasePresenter = container.TryResolve<GPM::IGamePhasePresenter>();
    // The installer binds no model for a skin that has none.
    _characterPrefab = container.TryResolve<Engine::Template>("CharacterPrefab");
}

void PlayerPresenter::Awake() {
    _rigidbody = GetGameObject().GetComponent<Engine::Rigidbody2D>();

    // The model is parented to this transform, so it moves with the character. _characterPresenter
    // stays empty without a prefab, when no model is made, or when the model lacks the component.
    if (_characterPrefab)
        if (Engine::GameObject* model = Engine::Instantiate(GetRuntime(), *_characterPrefab, {.parent = &GetTransform()}))
            _characterPresenter = model->GetComponent<CharacterPresenter>();

    // The detectors hold these callbacks in their own objects, so they capture a Ref and look it
    // up on each contact instead of keeping a raw pointer to this presenter.
    Engine::Ref<PlayerPresenter> self(this);
    if (auto* body = _bodyCollisionDetector.Get())
        body->RegisterCallback([self](const Engine::Collision2D& c) {
            if (auto* p = self.Get()) p->OnBodyCollision(c);
        });
    if (auto* feet = _stepCollisionDetector.Get())
        feet->RegisterCallback([self](const Engine::Collision2D& c) {
            if (auto* p = self.Get()) p->OnStepCollision(c);
        });

    if (_gamePhasePresenter)
        _gamePhasePresenter->ObservablePhase<VellumcrestGamePhase>()
            .Where([](VellumcrestGamePhase phase) { return phase == VellumcrestGamePhase::GameClear; })
            .Subscribe([this] {
                // Capturing this directly relies on AddTo(Lifetime()), which ties the subscription
                // to this component.
                if (auto* character = _characterPresenter.Get()) character->ClearEffect();
            })
            .AddTo(Lifetime());

    ReportMissingParts();
}

// Gathers all absent parts into one warning: with no haptic service and no body, the list reads
// "vibration service, Rigidbody2D". It runs last in Awake, since earlier the model and the body
// would count as missing.
void PlayerPresenter::ReportMissingParts() {
    std::string missing;
    auto note = [&missing](bool present, std::string_view what) {
        if (!present) missing += (missing.empty() ? "" : ", ") + std::string(what);
    };
    note(_haptic != nullptr, "vibration service");
    note(_player != nullptr, "player domain");
    note(_gamePhasePresenter != nullptr, "phase machine");
    // The wording separates a skin without a model from a model that was expected but gave no
    // CharacterPresenter.
    note(_characterPresenter.Get() != nullptr, _characterPrefab ? "CharacterPresenter on the model" : "character model");
    note(_rigidbody.Get() != nullptr, "Rigidbody2D");
    note(_bodyCollisionDetector.Get() != nullptr, "body detector");
    note(_stepCollisionDetector.Get() != nullptr, "feet detector");
    note(_bloodEffectPresenter.Get() != nullptr, "blood effect");
    note(_lineCollisionEffect.Get() != nullptr, "hit effect");
    note(_characterCharredPresenter.Get() != nullptr, "charred effect");
    if (!missing.empty())
        GetRuntime().GetLog().Warning("PlayerPresenter on '" + GetGameObject().Name() + "': missing " + missing +
                                      "; what is there still plays");
}

void PlayerPresenter::Start() {
    // A character standing on layer-0 ground is pinned there until something knocks it over.
    auto* physics = GetRuntime().GetSystem<Engine::Physics2D>();
    // The pin needs both the physics system and a body. From y = 1.2 the ray reaches down to y =
    // 0.7; if it hits nothing there, the body keeps its current mode.
    auto* body = _rigidbody.Get();
    if (!physics || !body) return;
    if (physics->Raycast(GetTransform().Position().XY(), {0, -1}, LandingRayLength, LandingLayerMask))
        body->SetIsKinematic(true);
}

// The comparison is strict: y = -4.0 does not count as fallen, y = -4.01 does. A fall goes
// straight to Fail, with no ragdoll, fail animation or contact effect.
void PlayerPresenter::Update() {
    if (!_gameOver && GetTransform().Position().y < FallHeight && IsPlaying()) Fail();
}

bool PlayerPresenter::IsPlaying() const {
    return _gamePhasePresenter && _gamePhasePresenter->Phase<VellumcrestGamePhase>() == VellumcrestGamePhase::Playing;
}

void PlayerPresenter::OnStepCollision(const Engine::Collision2D& collision) {
    // Feet on a stroke or the ground end here, so not even the hit effect plays. A contact whose
    // object is gone is not excused and counts as a body hit.
    const Engine::GameObject* other = collision.gameObject.Get();
    if (other && (other->CompareTag("Line") || other->CompareTag("Ground"))) return;
    OnBodyCollision(collision);
}

void PlayerPresenter::OnBodyCollision(const Engine::Collision2D& collision) {
    Engine::GameObject* other = collision.gameObject.Get();
    // A missing object is read as "Untagged", which makes it a strike below: while playing it
    // shows the hit effect, knocks the character over and fails the stage.
    const std::string_view tag = other ? std::string_view(other->Tag()) : std::string_view("Untagged");
    const bool struck = tag == "Line" || tag == "Untagged" || tag == "Rigid";

    // The contact's own effect, in every phase.
    if (tag == "Bomb") {
        // The bomb explodes even after the game is over or outside play; only the failure further
        // down depends on the phase.
        if (auto* bomb = other ? other->GetComponent<BombPresenter>() : nullptr) bomb->Explode();
    } else if (struck && !_gameOver) {
        if (auto* effect = _lineCollisionEffect.Get()) effect->PlayCollisionEffect(ContactPosition(collision, GetTransform()));
    } else if (tag == "Spike") {
        if (auto* blood = _bloodEffectPresenter.Get()) blood->PlayEffect(ContactPosition(collision, GetTransform()));
    }

    // After a clear or a fail, contacts never fail the stage again.
    if (_gameOver || !IsPlaying()) return;

    CharacterPresenter* character = _characterPresenter.Get();
    if (struck || tag == "Spike") {
        // Undoes the pin that Start may have set. A kinematic body ignores forces and gravity, so
        // the character would otherwise stay fixed in place while its ragdoll is applied.
        if (auto* body = _rigidbody.Get()) body->SetIsKinematic(false);
        if (character) {
            character->ApplyRagdoll();
            character->PlayFailAnimation();
        }
    } else if (tag == "Bomb") {
        if (character) character->PlayFailAnimation();
        if (auto* charred = _characterCharredPresenter.Get()) charred->ApplyCharredEffect(true);
    } else if (character) {
        // Other tags, such as "Ground" touching the body, get the fail animation alone but still
        // fail the stage.
        character->PlayFailAnimation();
    }
    Fail();
}

// Callers must have checked _gameOver, because nothing here stops a second run. The flag is set
// after the player domain is told, so IsGameOver() still answers false during Collision().
void PlayerPresenter::Fail() {
    if (_player) _player->Collision();
    _gameOver = true;
    if (_haptic) _haptic->ImpactHeavy();
}

}  // namespace VCT::Presenter
