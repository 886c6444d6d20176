#pragma once
// Base of flying enemies: once the simulation starts it flies its route (its `_fieldMover`, usually
// with `_flying` set) and then reports finished. A collision with something tagged "Rigid", "Spike"
// or "Bomb" makes it drop: gravity back on, its circle and capsule colliders off, and its route ends
// at the next frame, after which it finishes as usual.
#include <memory>
#include <string_view>

#include "contracts/gameplay/IClearJudge.h"
#include "contracts/gameplay/IEnemy.h"
#include "contracts/gameplay/IStage.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Named.h"
#include "engine/rx/Disposable.h"
#include "gameplay/enemy/FieldMoverPresenter.h"

namespace VCT::Presenter {

class FlyingEnemyPresenter : public Engine::Named<FlyingEnemyPresenter>, public IEnemy {
public:
    static constexpr std::string_view TypeName = "FlyingEnemyPresenter";
    static constexpr float LandedDrag = 0.99f;

    template <class F>
    void Fields(F& f) {
        f("_fieldMover", _fieldMover);
    }

    void Inject(Engine::DI::Container& container) override;
    bool FinishAction() const final { return _finishAction; }

    // The flight, started by the simulation start.
    Engine::Tasks::Task<> StartMove();

protected:
    void Awake() override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

    virtual void OnStartMove() {}
    virtual void OnEndMove() {}
    virtual void OnDead() {}

private:
    std::shared_ptr<Domain::IClearJudge> _clearJudge;
    std::shared_ptr<Domain::IStage> _stage;
    Engine::Ref<FieldMoverPresenter> _fieldMover;
    bool _finishAction = false;
    Engine::Rx::Disposable _startSubscription;
};

}  // namespace VCT::Presenter
