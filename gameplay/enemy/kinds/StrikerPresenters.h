#pragma once
// Enemies that walk up and then switch on an attack object (a blade's reach, a fist, a kick, a bite)
// that fails a character it touches. The attack object stays on until the scene unloads.
//
// Most strikers do not look at their own death once the attack has begun: one that dies during
// its wind-up still strikes. Stages rely on that (a strike lands however late the stroke kills).
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"
#include "gameplay/character/CharacterBloodEffectPresenter.h"
#include "gameplay/character/CharacterCharredPresenter.h"
#include "gameplay/character/CharacterRagdollPresenter.h"
#include "gameplay/enemy/EnemyPresenterBase.h"
#include "gameplay/enemy/HumanoidEnemyAnimationPresenter.h"

namespace VCT::Presenter {

class SwordEnemyPresenter final : public Engine::Named<SwordEnemyPresenter, EnemyPresenterBase> {
public:
    static constexpr std::string_view TypeName = "SwordEnemyPresenter";
    static constexpr int DrawMilliseconds = 750;
    static constexpr int SwingMilliseconds = 1500;
    static constexpr int StrikeMilliseconds = 100;
    static constexpr float Reach = 0.6f;
    // The sword's grip in the right hand.
    static constexpr Engine::Vector3 GripPosition{0.0008f, 0.0004f, 0.0075f};
    static constexpr Engine::Vector3 GripEuler{-192.0f, 180.0f, 45.0f};
    template <class F>
    void Fields(F& f) {
        EnemyPresenterBase::Fields(f);
        f("_animation", _animation);
        f("_bloodEffect", _bloodEffect);
        f("_characterRagdollPresenter", _characterRagdollPresenter);
        f("_charredPresenter", _charredPresenter);
        f("_swordObject", _swordObject);
        f("_rightHandRig", _rightHandRig);
        f("_attackBase", _attackBase);
    }

protected:
    void OnStartMove() override;
    void OnEndMove() override;
    Engine::Tasks::Task<> Attack() override;
    void Dead(std::string_view otherTag, Engine::Vector3 contactPoint) override;

private:
    Engine::Ref<HumanoidEnemyAnimationPresenter> _animation;
    Engine::Ref<CharacterBloodEffectPresenter> _bloodEffect;
    Engine::Ref<CharacterRagdollPresenter> _characterRagdollPresenter;
    Engine::Ref<CharacterCharredPresenter> _charredPresenter;
    Engine::Ref<Engine::GameObject> _swordObject;
    Engine::Ref<Engine::Transform> _rightHandRig;
    Engine::Ref<Engine::GameObject> _attackBase;
};

// The humanoid strikers that differ only in their move, their wind-up and the reach of the blow.
enum class StrikeMove { Punch, Kick, Attack, Throw };
struct StrikeStyle {
    StrikeMove move;
    int windUpMilliseconds;
    float reach;             // along the model's forward axis, from the enemy's position
    bool needsAnimation;     // the attack is skipped without the humanoid driver
    int settleMilliseconds;  // after the blow, before the attack completes
};

template <class Derived>
class HumanoidStrikerPresenter : public Engine::Named<Derived, EnemyPresenterBase> {
public:
    template <class F>
    void Fields(F& f) {
        EnemyPresenterBase::Fields(f);
        f("_animation", _animation);
        f("_bloodEffect", _bloodEffect);
        f("_characterRagdollPresenter", _characterRagdollPresenter);
        f("_charredPresenter", _charredPresenter);
        f("_attackBase", _attackBase);
    }

protected:
    void OnStartMove() override {
        if (_animation) _animation->Run();
    }
    void OnEndMove() override {
        if (_animation) _animation->Idle();
    }
    Engine::Tasks::Task<> Attack() override;
    void Dead(std::string_view otherTag, Engine::Vector3 contactPoint) override;

private:
    Engine::Ref<HumanoidEnemyAnimationPresenter> _animation;
    Engine::Ref<CharacterBloodEffectPresenter> _bloodEffect;
    Engine::Ref<CharacterRagdollPresenter> _characterRagdollPresenter;
    Engine::Ref<CharacterCharredPresenter> _charredPresenter;
    Engine::Ref<Engine::GameObject> _attackBase;
};

class BoxerPresenter final : public HumanoidStrikerPresenter<BoxerPresenter> {
public:
    static constexpr std::string_view TypeName = "BoxerPresenter";
    static constexpr StrikeStyle Style{StrikeMove::Punch, 500, 0.0f, true, 100};
};

class ChunLiPresenter final : public HumanoidStrikerPresenter<ChunLiPresenter> {
public:
    static constexpr std::string_view TypeName = "ChunLiPresenter";
    static constexpr StrikeStyle Style{StrikeMove::Kick, 700, 0.0f, true, 100};
};

class CavalryPresenter final : public HumanoidStrikerPresenter<CavalryPresenter> {
public:
    static constexpr std::string_view TypeName = "CavalryPresenter";
    static constexpr StrikeStyle Style{StrikeMove::Attack, 800, 0.2f, false, 0};
};

class InfantryPresenter final : public HumanoidStrikerPresenter<InfantryPresenter> {
public:
    static constexpr std::string_view TypeName = "InfantryPresenter";
    static constexpr StrikeStyle Style{StrikeMove::Attack, 500, 0.2f, false, 0};
};

class MurderPresenter final : public HumanoidStrikerPresenter<MurderPresenter> {
public:
    static constexpr std::string_view TypeName = "MurderPresenter";
    static constexpr StrikeStyle Style{StrikeMove::Throw, 1000, 0.2f, false, 0};
};

// Bites ahead of itself; its death plays once, however often it is hit.
class LionPresenter final : public Engine::Named<LionPresenter, EnemyPresenterBase> {
public:
    static constexpr std::string_view TypeName = "LionPresenter";
    static constexpr int WindUpMilliseconds = 1000;
    static constexpr float Reach = 0.2f;
    template <class F>
    void Fields(F& f) {
        EnemyPresenterBase::Fields(f);
        f("_animator", _animator);
        f("_charredPresenter", _charredPresenter);
        f("_bloodEffectPresenter", _bloodEffectPresenter);
        f("_attackBase", _attackBase);
    }

protected:
    void OnStartMove() override;
    void OnEndMove() override;
    Engine::Tasks::Task<> Attack() override;
    void Dead(std::string_view otherTag, Engine::Vector3 contactPoint) override;

private:
    Engine::Ref<HumanoidEnemyAnimationPresenter> _animator;
    Engine::Ref<CharacterCharredPresenter> _charredPresenter;
    Engine::Ref<CharacterBloodEffectPresenter> _bloodEffectPresenter;
    Engine::Ref<Engine::GameObject> _attackBase;
};

class ZombiePresenter final : public Engine::Named<ZombiePresenter, EnemyPresenterBase> {
public:
    static constexpr std::string_view TypeName = "ZombiePresenter";
    static constexpr int WindUpMilliseconds = 300;
    static constexpr float Reach = 0.2f;
    template <class F>
    void Fields(F& f) {
        EnemyPresenterBase::Fields(f);
        f("_bloodEffect", _bloodEffect);
        f("_characterRagdollPresenter", _characterRagdollPresenter);
        f("_charredPresenter", _charredPresenter);
        f("_attackBase", _attackBase);
        f("_animator", _animator);
    }

    // The animator's "MoveSpeed".
    void SetMoveSpeed(float speed);
    // Back to the shamble's start: trigger "Reset" and a standstill.
    void Reset();

protected:
    void OnStartMove() override;
    Engine::Tasks::Task<> Attack() override;
    void Dead(std::string_view otherTag, Engine::Vector3 contactPoint) override;

private:
    Engine::Ref<CharacterBloodEffectPresenter> _bloodEffect;
    Engine::Ref<CharacterRagdollPresenter> _characterRagdollPresenter;
    Engine::Ref<CharacterCharredPresenter> _charredPresenter;
    Engine::Ref<Engine::GameObject> _attackBase;
    Engine::Ref<Engine::Animator> _animator;
};

// Swings where it stands: its attack object is switched on in place, not moved.
class SkeletonPresenter final : public Engine::Named<SkeletonPresenter, EnemyPresenterBase> {
public:
    static constexpr std::string_view TypeName = "SkeletonPresenter";
    static constexpr double WindUpSeconds = 0.5;
    template <class F>
    void Fields(F& f) {
        EnemyPresenterBase::Fields(f);
        f("_animator", _animator);
        f("_attackCollision", _attackCollision);
        f("_bloodEffect", _bloodEffect);
        f("_charredPresenter", _charredPresenter);
    }

protected:
    void OnStartMove() override;
    Engine::Tasks::Task<> Attack() override;
    void Dead(std::string_view otherTag, Engine::Vector3 contactPoint) override;

private:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::GameObject> _attackCollision;
    Engine::Ref<CharacterBloodEffectPresenter> _bloodEffect;
    Engine::Ref<CharacterCharredPresenter> _charredPresenter;
};

}  // namespace VCT::Presenter
