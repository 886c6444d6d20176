#pragma once
// Hazards that are things rather than creatures: a car that drives into the character, a coffin
// that spins along its route, and the flying devil.
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"
#include "engine/data/TemplateRef.h"
#include "engine/physics/CircleCollider2D.h"
#include "gameplay/character/CharacterCharredPresenter.h"
#include "gameplay/enemy/EnemyPresenterBase.h"
#include "gameplay/enemy/FlyingEnemyPresenter.h"

namespace VCT::Presenter {

// Charred by every lethal contact; a spike also sets off an explosion where it struck.
class CarPresenter final : public Engine::Named<CarPresenter, EnemyPresenterBase> {
public:
    static constexpr std::string_view TypeName = "CarPresenter";
    template <class F>
    void Fields(F& f) {
        EnemyPresenterBase::Fields(f);
        f("_charredPresenter", _charredPresenter);
        f("_explosionEffect", _explosionEffect);
    }

protected:
    void Dead(std::string_view otherTag, Engine::Vector3 contactPoint) override;

private:
    Engine::Ref<CharacterCharredPresenter> _charredPresenter;
    Engine::TemplateRef _explosionEffect;
};

// Spins from its route's start until it is killed; then it tumbles freely.
class CoffinPresenter final : public Engine::Named<CoffinPresenter, EnemyPresenterBase> {
public:
    static constexpr std::string_view TypeName = "CoffinPresenter";
    static constexpr float DegreesPerFrame = 10.0f;
    template <class F>
    void Fields(F& f) {
        EnemyPresenterBase::Fields(f);
        f("_skin", _skin);
    }

    bool Rotating() const { return _rotate; }

protected:
    void Update() override;
    void OnStartMove() override { _rotate = true; }
    void Dead(std::string_view otherTag, Engine::Vector3 contactPoint) override;

private:
    Engine::Ref<Engine::Transform> _skin;
    bool _rotate = false;
};

class DevilPresenter final : public Engine::Named<DevilPresenter, FlyingEnemyPresenter> {
public:
    static constexpr std::string_view TypeName = "DevilPresenter";
    template <class F>
    void Fields(F& f) {
        FlyingEnemyPresenter::Fields(f);
        f("_animator", _animator);
        f("_stickCollider", _stickCollider);
    }

protected:
    void OnStartMove() override;
    void OnEndMove() override;
    // Its pitchfork's collider and its animation go off; the fall is the base's.
    void OnDead() override;

private:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::CircleCollider2D> _stickCollider;
};

}  // namespace VCT::Presenter
