/*
 * Declares a hazard that emits a timed series of drops and finishes after a pause. The start
 * subscription launches Spray, which owns the loop and the timing, while SprayDrop makes a single
 * drop. The cancellation source lets OnDestroy stop a spray that is already running, which the
 * subscription alone does not cover.
 */
#pragma once
// A fountain: once the simulation starts it sprays 100 water drops, one every 16 ms, and finishes
// 3 s after the last.
#include <memory>
#include <string_view>

#include "contracts/gameplay/IClearJudge.h"
#include "contracts/gameplay/IEnemy.h"
#include "contracts/gameplay/IStage.h"
#include "engine/core/Named.h"
#include "engine/core/Lifetime.h"
#include "engine/data/TemplateRef.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rx/Disposable.h"
#include "engine/tasks/Cancellation.h"

namespace VCT::Presenter {

class FountainPresenter final : public Engine::Named<FountainPresenter>, public IEnemy {
public:
    static constexpr std::string_view TypeName = "FountainPresenter";
    static constexpr int DropCount = 100;
    // Each drop is followed by this wait, the last one included, so FinishDelayMs begins 16 ms
    // after the final drop.
    static constexpr int DropIntervalMs = 16;
    static constexpr int FinishDelayMs = 3000;

    template <class F>
    void Fields(F& f) {
        f("_waterDrop", _waterDrop);
        f("_effect", _effect);
    }

    void Inject(Engine::DI::Container& container) override;
    bool FinishAction() const override { return _finishAction; }

private:
    void Awake() override;
    void OnDestroy() override;
    Engine::Tasks::Task<> Spray(Engine::Tasks::CancellationToken token);
    void SprayDrop();

    Engine::TemplateRef _waterDrop;
    // Optional: Spray plays and stops it only when it is set.
    Engine::Ref<Engine::ParticleSystem> _effect;
    bool _finishAction = false;
    Engine::Tasks::CancellationTokenSource _cancellationTokenSource;

    std::shared_ptr<Domain::IClearJudge> _clearJudge;
    std::shared_ptr<Domain::IStage> _stage;
    Engine::Rx::Disposable _startSubscription;
};

}  // namespace VCT::Presenter
