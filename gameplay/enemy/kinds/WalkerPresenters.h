/*
 * Joins the walk and death hooks of EnemyPresenterBase to an enemy's animation, blood, charring or
 * ragdoll. Templates override the hooks once for a group of enemies; the final class passed as
 * Derived supplies its TypeName and, for the animals, a Style table. Fields hands each stored
 * reference to a visitor under a string name, after the base class's own fields, and the hooks
 * then test those references or pass them on. The templates' Dead bodies live in the .cpp, so a
 * class added to one of them must also be instantiated there.
 */
#pragma once
// Enemies without an attack: people and animals that walk their route and fail a character only by
// touching it. They differ in how their animation follows the walk and in how they die.
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/BoxCollider2D.h"
#include "gameplay/character/CharacterBloodEffectPresenter.h"
#include "gameplay/character/CharacterCharredPresenter.h"
#include "gameplay/character/CharacterRagdollPresenter.h"
#include "gameplay/enemy/EnemyPresenterBase.h"
#include "gameplay/enemy/HumanoidEnemyAnimationPresenter.h"

namespace VCT::Presenter {

// People: the humanoid driver runs and idles; they go limp when killed.
template <class Derived>
class HumanoidWalkerPresenter : public Engine::Named<Derived, EnemyPresenterBase> {
public:
    // The visitor receives the string, not the C++ name: changing a string changes the field's
    // identity to it, while renaming only the member does not.
    template <class F>
    void Fields(F& f) {
        EnemyPresenterBase::Fields(f);
        f("_animation", _animation);
        f("_bloodEffect", _bloodEffect);
        f("_characterRagdollPresenter", _characterRagdollPresenter);
        f("_charredPresenter", _charredPresenter);
    }

protected:
    void OnStartMove() override {
        if (_animation) _animation->Run();
    }
    void OnEndMove() override {
        if (_animation) _animation->Idle();
    }
    void Dead(std::string_view otherTag, Engine::Vector3 contactPoint) override;

private:
    Engine::Ref<HumanoidEnemyAnimationPresenter> _animation;
    Engine::Ref<CharacterBloodEffectPresenter> _bloodEffect;
    Engine::Ref<CharacterRagdollPresenter> _characterRagdollPresenter;
    Engine::Ref<CharacterCharredPresenter> _charredPresenter;
};

class AttackEnemyPresenter final : public HumanoidWalkerPresenter<AttackEnemyPresenter> {
public:
    static constexpr std::string_view TypeName = "AttackEnemyPresenter";
};

class ChiteijinPresenter final : public HumanoidWalkerPresenter<ChiteijinPresenter> {
public:
    static constexpr std::string_view TypeName = "ChiteijinPresenter";
};

// Beasts on the humanoid driver: the "Death" trigger and blood on every lethal contact.
template <class Derived>
class DeathTriggerWalkerPresenter : public Engine::Named<Derived, EnemyPresenterBase> {
public:
    template <class F>
    void Fields(F& f) {
        EnemyPresenterBase::Fields(f);
        // The animal classes use the same key for another type: here it is the humanoid driver
        // with its Run, Idle and Dead calls, not an Engine::Animator.
        f("_animator", _animator);
        f("_charredPresenter", _charredPresenter);
        f("_bloodEffectPresenter", _bloodEffectPresenter);
    }

protected:
    void OnStartMove() override {
        if (_animator) _animator->Run();
    }
    void OnEndMove() override {
        if (_animator) _animator->Idle();
    }
    void Dead(std::string_view otherTag, Engine::Vector3 contactPoint) override;

private:
    // Private, so Cerberus reaches these references only by calling the template's Dead.
    Engine::Ref<HumanoidEnemyAnimationPresenter> _animator;
    Engine::Ref<CharacterCharredPresenter> _charredPresenter;
    Engine::Ref<CharacterBloodEffectPresenter> _bloodEffectPresenter;
};

class WolfPresenter final : public DeathTriggerWalkerPresenter<WolfPresenter> {
public:
    static constexpr std::string_view TypeName = "WolfPresenter";
};

// Rolls onto its side as it dies.
class CerberusPresenter final : public DeathTriggerWalkerPresenter<CerberusPresenter> {
public:
    static constexpr std::string_view TypeName = "CerberusPresenter";
    // Degrees, applied as the local rotation of the model child rather than of the enemy itself.
    static constexpr Engine::Vector3 FallenEuler{215.0f, -90.0f, 0.0f};
    // Absolute local y of that child, not an offset; being negative, it lies below the parent's
    // origin.
    static constexpr float FallenHeight = -0.15f;
    // Shared by the turn and the drop, so both take the same time.
    static constexpr float FallSeconds = 0.5f;

protected:
    void Dead(std::string_view otherTag, Engine::Vector3 contactPoint) override;
};

// Falls into a heap of bones once: stops where it is and keeps only its heap's collider.
class FossilPresenter final : public Engine::Named<FossilPresenter, EnemyPresenterBase> {
public:
    static constexpr std::string_view TypeName = "FossilPresenter";
    template <class F>
    void Fields(F& f) {
        EnemyPresenterBase::Fields(f);
        f("_animator", _animator);
        f("_deadCollider", _deadCollider);
    }

protected:
    void Awake() override;
    void OnStartMove() override;
    void OnEndMove() override;
    void Dead(std::string_view otherTag, Engine::Vector3 contactPoint) override;

private:
    Engine::Ref<Engine::Animator> _animator;
    // Disabled in Awake and enabled only by Dead, so the heap's shape does not count while the
    // fossil walks.
    Engine::Ref<Engine::BoxCollider2D> _deadCollider;
    // Not passed to Fields, so the visitor does not see it; nothing in this class resets it once
    // set.
    bool _fossilDead = false;  // its own, apart from the base's
};

// Animals whose animator takes one parameter for the walk and one for the death. Their death plays
// once; a second hit changes nothing.
enum class AnimalParameter { BoolTrue, BoolFalse, FloatOne, FloatZero, Trigger };
// Describes how one animal's animator is driven. The names and parameter kinds must match those
// its animator defines.
struct AnimalStyle {
    // Read only where onStart or onEnd is not Trigger; a trigger walk uses the fixed names Run and
    // Idle instead.
    std::string_view walkParameter;
    // Judged separately: with a bool onStart and a Trigger onEnd, the start would write
    // walkParameter and the end would fire Idle.
    AnimalParameter onStart, onEnd;
    // Used for every kind of onDeath, triggers included, unlike walkParameter.
    std::string_view deathParameter;
    AnimalParameter onDeath;
};

// Derived must have a static constexpr Style. It is read inside the hooks, not at class scope,
// because Derived is still incomplete when this base is instantiated.
template <class Derived>
class AnimalPresenter : public Engine::Named<Derived, EnemyPresenterBase> {
public:
    template <class F>
    void Fields(F& f) {
        EnemyPresenterBase::Fields(f);
        f("_animator", _animator);
        f("_bloodEffect", _bloodEffect);
        f("_charredPresenter", _charredPresenter);
    }

protected:
    void OnStartMove() override;
    void OnEndMove() override;
    void Dead(std::string_view otherTag, Engine::Vector3 contactPoint) override;

    // Protected because DeerPresenter::Awake writes to the animator directly.
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<CharacterBloodEffectPresenter> _bloodEffect;
    Engine::Ref<CharacterCharredPresenter> _charredPresenter;
};

class HorsePresenter final : public AnimalPresenter<HorsePresenter> {
public:
    static constexpr std::string_view TypeName = "HorsePresenter";
    // The walk writes isRunning = true at its start and false at its end; death sets isDead = true
    // and leaves isRunning as it was.
    static constexpr AnimalStyle Style{"isRunning", AnimalParameter::BoolTrue, AnimalParameter::BoolFalse, "isDead",
                                       AnimalParameter::BoolTrue};
};

class DeerPresenter final : public AnimalPresenter<DeerPresenter> {
public:
    static constexpr std::string_view TypeName = "DeerPresenter";
    // The walk is a float here: Speed_f is set to 1 at the start and 0 at the end, with no values
    // written in between. Death sets the bool isDead.
    static constexpr AnimalStyle Style{"Speed_f", AnimalParameter::FloatOne, AnimalParameter::FloatZero, "isDead",
                                       AnimalParameter::BoolTrue};

protected:
    void Awake() override;
};

class KangarooPresenter final : public AnimalPresenter<KangarooPresenter> {
public:
    static constexpr std::string_view TypeName = "KangarooPresenter";
    // Both walk entries are Trigger, so the first entry is never read: the walk fires Run, then
    // Idle, and death fires the Death trigger.
    static constexpr AnimalStyle Style{"", AnimalParameter::Trigger, AnimalParameter::Trigger, "Death",
                                       AnimalParameter::Trigger};
};

class KoalaPresenter final : public AnimalPresenter<KoalaPresenter> {
public:
    static constexpr std::string_view TypeName = "KoalaPresenter";
    // Same table as the kangaroo's, so this animator also needs the triggers Run, Idle and Death.
    static constexpr AnimalStyle Style{"", AnimalParameter::Trigger, AnimalParameter::Trigger, "Death",
                                       AnimalParameter::Trigger};
};

// Small animals whose animation simply stops when they die.
template <class Derived>
class AnimatorStopPresenter : public Engine::Named<Derived, EnemyPresenterBase> {
public:
    template <class F>
    void Fields(F& f) {
        EnemyPresenterBase::Fields(f);
        f("_bloodEffect", _bloodEffect);
        f("_charredPresenter", _charredPresenter);
        f("_animator", _animator);
    }

protected:
    // Switches the animator off, then blood or the charred look; only the first time.
    void Dead(std::string_view otherTag, Engine::Vector3 contactPoint) override;

    Engine::Ref<CharacterBloodEffectPresenter> _bloodEffect;
    Engine::Ref<CharacterCharredPresenter> _charredPresenter;
    Engine::Ref<Engine::Animator> _animator;
};

// Neither this class nor its template overrides the walk hooks, so the animator is left alone at
// the start and end of a move and only death touches it.
class CrabPresenter final : public AnimatorStopPresenter<CrabPresenter> {
public:
    static constexpr std::string_view TypeName = "CrabPresenter";
};

class MolePresenter final : public AnimatorStopPresenter<MolePresenter> {
public:
    static constexpr std::string_view TypeName = "MolePresenter";
};

// Walks on the bool isWalking and dies by having its animator switched off, so it needs no death
// parameter. Without an animator its Dead returns before any blood or charring.
class CrocodilePresenter final : public Engine::Named<CrocodilePresenter, EnemyPresenterBase> {
public:
    static constexpr std::string_view TypeName = "CrocodilePresenter";
    template <class F>
    void Fields(F& f) {
        EnemyPresenterBase::Fields(f);
        f("_animator", _animator);
        f("_bloodEffect", _bloodEffect);
        f("_charredPresenter", _charredPresenter);
    }

protected:
    void OnStartMove() override;
    void OnEndMove() override;
    void Dead(std::string_view otherTag, Engine::Vector3 contactPoint) override;

private:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<CharacterBloodEffectPresenter> _bloodEffect;
    Engine::Ref<CharacterCharredPresenter> _charredPresenter;
};

// Lies still, its animation off, until its route starts.
class ScorpionPresenter final : public Engine::Named<ScorpionPresenter, EnemyPresenterBase> {
public:
    static constexpr std::string_view TypeName = "ScorpionPresenter";
    template <class F>
    void Fields(F& f) {
        EnemyPresenterBase::Fields(f);
        f("_animator", _animator);
        f("_bloodEffect", _bloodEffect);
        f("_charredPresenter", _charredPresenter);
    }

protected:
    void Awake() override;
    // Turns on the animator that Awake switched off. No OnEndMove goes with it, so the animation
    // runs on after the walk ends, until Dead disables it.
    void OnStartMove() override;
    void Dead(std::string_view otherTag, Engine::Vector3 contactPoint) override;

private:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<CharacterBloodEffectPresenter> _bloodEffect;
    Engine::Ref<CharacterCharredPresenter> _charredPresenter;
};

}  // namespace VCT::Presenter
