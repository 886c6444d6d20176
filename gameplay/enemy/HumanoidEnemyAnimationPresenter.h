#pragma once
// The animation triggers of a humanoid enemy's model, and its right hand aimed at a character.
// Every trigger is skipped when the model has no animator.
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Named.h"

namespace VCT::Presenter {

class HumanoidEnemyAnimationPresenter final : public Engine::Named<HumanoidEnemyAnimationPresenter> {
public:
    static constexpr std::string_view TypeName = "HumanoidEnemyAnimationPresenter";

    static inline const int RunHash = Engine::Animator::StringToHash("Run");
    static inline const int IdleHash = Engine::Animator::StringToHash("Idle");
    static inline const int ThrowHash = Engine::Animator::StringToHash("Throw");
    static inline const int DeathHash = Engine::Animator::StringToHash("Death");
    static inline const int Sword = Engine::Animator::StringToHash("HoldSword");
    static inline const int KickHash = Engine::Animator::StringToHash("Kick");
    static inline const int AttackHash = Engine::Animator::StringToHash("Attack");
    static inline const int PunchHash = Engine::Animator::StringToHash("Punch");

    template <class F>
    void Fields(F& f) {
        f("_animator", _animator);
    }

    void Run() { Fire(RunHash); }
    void Idle() { Fire(IdleHash); }
    void Throw() { Fire(ThrowHash); }
    void Dead() { Fire(DeathHash); }
    void HoldSword() { Fire(Sword); }
    void Kick() { Fire(KickHash); }
    void Attack() { Fire(AttackHash); }
    void Punch() { Fire(PunchHash); }

    // From now on the right hand reaches for this world position; aiming, once on, stays on.
    void AimPlayer(Engine::Vector3 playerPosition) {
        _playerPosition = playerPosition;
        _aimingPlayer = true;
    }
    bool AimingPlayer() const { return _aimingPlayer; }

    void OnAnimatorIK(int layerIndex) override;

private:
    void Fire(int trigger) {
        if (_animator) _animator->SetTrigger(trigger);
    }

    Engine::Ref<Engine::Animator> _animator;
    bool _aimingPlayer = false;
    Engine::Vector3 _playerPosition;
};

}  // namespace VCT::Presenter
