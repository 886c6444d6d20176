#pragma once
// Base of every ground enemy. Once the simulation starts it waits `_delay` seconds, walks its route
// (when its object has a FieldMoverPresenter), makes its attack and reports finished. A collision
// with something tagged "Spike", "Bomb" or "Rigid" kills it, unless it is `_invincible`; a dead
// enemy stops at its next check and counts as finished at once.
//
// A kind derives from it through Engine::Named so that it keeps its own template name:
//   class ArcherPresenter final : public Engine::Named<ArcherPresenter, EnemyPresenterBase> {
//   public:
//       static constexpr std::string_view TypeName = "ArcherPresenter";
//       template <class F> void Fields(F& f) { EnemyPresenterBase::Fields(f); f("_animation", _animation); }
//   protected:
//       Engine::Tasks::Task<> Attack() override;
//   };
#include <memory>
#include <string_view>

#include "contracts/gameplay/IClearJudge.h"
#include "contracts/gameplay/IEnemy.h"
#include "contracts/gameplay/IStage.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Named.h"
#include "engine/rx/Disposable.h"

namespace VCT::Presenter {

class FieldMoverPresenter;

class EnemyPresenterBase : public Engine::Named<EnemyPresenterBase>, public IEnemy {
public:
    static constexpr std::string_view TypeName = "EnemyPresenterBase";

    template <class F>
    void Fields(F& f) {
        f("_delay", _delay);
        f("_invincible", _invincible);
    }

    void Inject(Engine::DI::Container& container) override;
    bool FinishAction() const final { return _finishAction; }

    bool IsDead() const { return _dead; }

protected:
    void Awake() override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

    // Hooks of the kinds. The base does nothing and attacks at once.
    virtual void OnStartMove() {}
    virtual void OnEndMove() {}
    virtual Engine::Tasks::Task<> Attack();
    virtual void Dead(std::string_view otherTag, Engine::Vector3 contactPoint);

    bool HasMoveAction() const;
    // The nearest character when the enemy was created; the zero vector when there was none.
    Engine::Vector3 TargetPosition() const { return _targetPosition; }
    Engine::Vector3 GetPlayerPosition() const;
    // Turns the model (the first child) toward TargetPosition, left or right.
    void LookAtPlayer();

    bool _dead = false;

private:
    Engine::Tasks::Task<> Action();

    std::shared_ptr<Domain::IClearJudge> _clearJudge;
    std::shared_ptr<Domain::IStage> _stage;
    float _delay = 0;
    bool _invincible = false;
    bool _finishAction = false;
    Engine::Vector3 _targetPosition;
    Engine::Ref<FieldMoverPresenter> _mover;
    Engine::Rx::Disposable _startSubscription;
};

}  // namespace VCT::Presenter
