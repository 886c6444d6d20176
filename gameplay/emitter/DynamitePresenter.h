/*
 * Declares a hazard that acts once: a timed burst followed by a short wait before it counts as
 * finished. Fields supplies the template values, Inject the two services, and Awake then joins
 * them to the start signal. CountDown drives the rest and ends by setting the flag behind
 * FinishAction.
 */
#pragma once
// A stick of dynamite: `_remainingTime` seconds after the simulation starts it bursts into eight
// bullets flying out in a star, and finishes 1.5 s after the burst.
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

namespace VCT::Presenter {

class DynamitePresenter final : public Engine::Named<DynamitePresenter>, public IEnemy {
public:
    static constexpr std::string_view TypeName = "DynamitePresenter";
    // Explode spaces the bullets by a fixed 45 degrees, so another count would leave a gap or
    // overlap.
    static constexpr int SpawnBulletCount = 8;
    static constexpr float BulletSpeed = 5.0f;
    static constexpr float BulletSpawnDistance = 0.1f;
    static constexpr float FinishDelaySeconds = 1.5f;

    template <class F>
    void Fields(F& f) {
        f("_skin", _skin);
        f("_explosionEffect", _explosionEffect);
        f("_bulletPrefab", _bulletPrefab);
        f("_remainingTime", _remainingTime);
    }

    void Inject(Engine::DI::Container& container) override;
    bool FinishAction() const override { return _finishAction; }

private:
    void Awake() override;
    Engine::Tasks::Task<> CountDown();
    void Explode();

    // Skin and effect are optional: Explode tests each before using it.
    Engine::Ref<Engine::GameObject> _skin;
    Engine::Ref<Engine::ParticleSystem> _explosionEffect;
    Engine::TemplateRef _bulletPrefab;
    float _remainingTime = 1.0f;
    bool _finishAction = false;

    std::shared_ptr<Domain::IClearJudge> _clearJudge;
    std::shared_ptr<Domain::IStage> _stage;
    // Declared last and so destroyed first, before the `_stage` reference it was made from is
    // released.
    Engine::Rx::Disposable _startSubscription;
};

}  // namespace VCT::Presenter
