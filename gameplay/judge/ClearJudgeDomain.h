#pragma once
// Decides the clear. From the first finished stroke on, in every frame of Playing: after 2 s of such
// frames, once every hazard has finished, the stage's bodies must stay at or below 1 unit per second
// for a full second; any faster body restarts that second. Bodies that are gone, hidden, frozen,
// below y = -10 or on layers 10 and 11 are not watched; neither are the drawn strokes.
//
// Hazards are scene objects held weakly: one destroyed before it finishes counts as finished.
#include <memory>
#include <vector>

#include "contracts/frame/IGamePhasePresenter.h"
#include "contracts/gameplay/IClearJudge.h"
#include "contracts/gameplay/IEnemy.h"
#include "contracts/gameplay/IRigidbodyHolder.h"
#include "contracts/gameplay/IVellumcrestScreen.h"
#include "engine/core/Lifetime.h"
#include "engine/di/Container.h"
#include "engine/rx/Disposable.h"

namespace Engine {
class Runtime;
}

namespace VCT::Domain {

class ClearJudgeDomain final : public IClearJudge {
public:
    static constexpr float StartJudgingDelay = 2.0f;
    static constexpr float FixedPhysicsDuration = 1.0f;
    static constexpr float RestSpeed = 1.0f;
    static constexpr float IgnoreBelowY = -10.0f;
    static constexpr int IgnoredLayerA = 10;
    static constexpr int IgnoredLayerB = 11;

    using Deps = Engine::DI::Deps<GPM::IGamePhasePresenter, Engine::Rx::CompositeDisposable, IVellumcrestScreen,
                                  IRigidbodyHolder, Engine::Runtime>;
    ClearJudgeDomain(std::shared_ptr<GPM::IGamePhasePresenter> gamePhasePresenter,
                     std::shared_ptr<Engine::Rx::CompositeDisposable> disposable,
                     std::shared_ptr<IVellumcrestScreen> screen, std::shared_ptr<IRigidbodyHolder> rigidbodyHolder,
                     std::shared_ptr<Engine::Runtime> runtime);
    ClearJudgeDomain(const ClearJudgeDomain&) = delete;
    ClearJudgeDomain& operator=(const ClearJudgeDomain&) = delete;

    void RegisterEnemy(Engine::Ref<Presenter::IEnemy> approachEnemy) override;
    void StartJudging() override { _startJudging = true; }

    bool Judging() const { return _startJudging; }
    float ElapsedTime() const { return _elapsedTime; }

private:
    // One judged frame of `dt` scaled seconds.
    void Judge(float dt);
    bool AllEnemiesFinished() const;
    bool AnyWatchedBodyMoving() const;

    std::vector<Engine::Ref<Presenter::IEnemy>> _enemies;
    std::shared_ptr<IVellumcrestScreen> _screen;
    std::shared_ptr<IRigidbodyHolder> _rigidbodyHolder;
    float _fixedPhysicsDuration = FixedPhysicsDuration;
    bool _startJudging = false;
    float _elapsedTime = 0;
    Engine::Lifetime _lifetime;  // the subscription may outlive this object inside the scene's disposable
};

}  // namespace VCT::Domain
