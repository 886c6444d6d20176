#pragma once
// Enemies that let a projectile go at the character once their route has ended: the shooters
// (archer, gunman), whose shot grows with the distance to the target, and the throwers (boomerang
// agent, ninja), whose throw has always the same strength. A dead one lets nothing go.
#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"
#include "gameplay/character/CharacterBloodEffectPresenter.h"
#include "gameplay/character/CharacterCharredPresenter.h"
#include "gameplay/character/CharacterRagdollPresenter.h"
#include "gameplay/enemy/EnemyPresenterBase.h"
#include "gameplay/enemy/HumanoidEnemyAnimationPresenter.h"

namespace VCT::Presenter {

// The shot's impulse is the offset to the target × ShotImpulse, not normalised: a target twice as
// far gets a shot twice as strong. Stages are tuned on it.
inline constexpr float ShotImpulse = 750.0f;
inline constexpr int ShotAimMilliseconds = 1000;
inline constexpr float ThrowImpulse = 500.0f;
inline constexpr int ThrowWindUpMilliseconds = 800;
inline constexpr int ThrowOnTheRunMilliseconds = 200;
// The projectile starts this far along its way, clear of the thrower.
inline constexpr float ThrowStartOffset = 0.1f;

class ArcherPresenter final : public Engine::Named<ArcherPresenter, EnemyPresenterBase> {
public:
    static constexpr std::string_view TypeName = "ArcherPresenter";
    template <class F>
    void Fields(F& f) {
        EnemyPresenterBase::Fields(f);
        f("_animation", _animation);
        f("_bloodEffect", _bloodEffect);
        f("_characterRagdollPresenter", _characterRagdollPresenter);
        f("_charredPresenter", _charredPresenter);
        f("_bowBody", _bowBody);
    }

protected:
    void Awake() override;
    void OnStartMove() override;
    void OnEndMove() override;
    Engine::Tasks::Task<> Attack() override;
    void Dead(std::string_view otherTag, Engine::Vector3 contactPoint) override;

private:
    Engine::Ref<HumanoidEnemyAnimationPresenter> _animation;
    Engine::Ref<CharacterBloodEffectPresenter> _bloodEffect;
    Engine::Ref<CharacterRagdollPresenter> _characterRagdollPresenter;
    Engine::Ref<CharacterCharredPresenter> _charredPresenter;
    Engine::Ref<Engine::Transform> _bowBody;
};

class GunEnemyPresenter final : public Engine::Named<GunEnemyPresenter, EnemyPresenterBase> {
public:
    static constexpr std::string_view TypeName = "GunEnemyPresenter";
    template <class F>
    void Fields(F& f) {
        EnemyPresenterBase::Fields(f);
        f("_bullet", _bullet);
        f("_animation", _animation);
        f("_bloodEffect", _bloodEffect);
        f("_characterRagdollPresenter", _characterRagdollPresenter);
        f("_charredPresenter", _charredPresenter);
    }

protected:
    void Awake() override;
    void OnStartMove() override;
    void OnEndMove() override;
    Engine::Tasks::Task<> Attack() override;
    void Dead(std::string_view otherTag, Engine::Vector3 contactPoint) override;

private:
    Engine::Ref<Engine::Transform> _bullet;
    Engine::Ref<HumanoidEnemyAnimationPresenter> _animation;
    Engine::Ref<CharacterBloodEffectPresenter> _bloodEffect;
    Engine::Ref<CharacterRagdollPresenter> _characterRagdollPresenter;
    Engine::Ref<CharacterCharredPresenter> _charredPresenter;
};

class BoomerangAgentPresenter final : public Engine::Named<BoomerangAgentPresenter, EnemyPresenterBase> {
public:
    static constexpr std::string_view TypeName = "BoomerangAgentPresenter";
    template <class F>
    void Fields(F& f) {
        EnemyPresenterBase::Fields(f);
        f("_boomerang", _boomerang);
        f("_animation", _animation);
        f("_bloodEffect", _bloodEffect);
        f("_characterRagdollPresenter", _characterRagdollPresenter);
        f("_charredPresenter", _charredPresenter);
    }

protected:
    void OnStartMove() override;
    void OnEndMove() override;
    Engine::Tasks::Task<> Attack() override;
    void Dead(std::string_view otherTag, Engine::Vector3 contactPoint) override;

private:
    Engine::Ref<Engine::Transform> _boomerang;
    Engine::Ref<HumanoidEnemyAnimationPresenter> _animation;
    Engine::Ref<CharacterBloodEffectPresenter> _bloodEffect;
    Engine::Ref<CharacterRagdollPresenter> _characterRagdollPresenter;
    Engine::Ref<CharacterCharredPresenter> _charredPresenter;
};

class NinjaPresenter final : public Engine::Named<NinjaPresenter, EnemyPresenterBase> {
public:
    static constexpr std::string_view TypeName = "NinjaPresenter";
    template <class F>
    void Fields(F& f) {
        EnemyPresenterBase::Fields(f);
        f("_bloodEffect", _bloodEffect);
        f("_characterRagdollPresenter", _characterRagdollPresenter);
        f("_charredPresenter", _charredPresenter);
        f("_shuriken", _shuriken);
        f("_animator", _animator);
    }

protected:
    // It runs on until its throw: no end-of-move hook.
    void OnStartMove() override;
    Engine::Tasks::Task<> Attack() override;
    void Dead(std::string_view otherTag, Engine::Vector3 contactPoint) override;

private:
    Engine::Ref<CharacterBloodEffectPresenter> _bloodEffect;
    Engine::Ref<CharacterRagdollPresenter> _characterRagdollPresenter;
    Engine::Ref<CharacterCharredPresenter> _charredPresenter;
    Engine::Ref<Engine::Transform> _shuriken;
    Engine::Ref<HumanoidEnemyAnimationPresenter> _animator;
};

}  // namespace VCT::Presenter
