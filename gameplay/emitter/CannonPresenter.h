#pragma once
// A cannon of the stage: `_delay` seconds after the simulation starts it fires one shell toward its
// target point. The shell's body is watched by the clear judge like a stage body.
#include <memory>
#include <string_view>

#include "contracts/gameplay/IClearJudge.h"
#include "contracts/gameplay/IEnemy.h"
#include "contracts/gameplay/IRigidbodyHolder.h"
#include "contracts/gameplay/IStage.h"
#include "engine/core/Named.h"
#include "engine/core/Lifetime.h"
#include "engine/data/TemplateRef.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rx/Disposable.h"

namespace VCT::Presenter {

class CannonPresenter final : public Engine::Named<CannonPresenter>, public IEnemy {
public:
    static constexpr std::string_view TypeName = "CannonPresenter";
    static constexpr float ShellImpulse = 100.0f;

    template <class F>
    void Fields(F& f) {
        f("_shellBase", _shellBase);
        f("_fireEffect", _fireEffect);
        f("_targetPoint", _targetPoint);
        f("_delay", _delay);
    }

    void Inject(Engine::DI::Container& container) override;
    bool FinishAction() const override { return _finishAction; }

private:
    void Awake() override;
    void Fire();

    Engine::TemplateRef _shellBase;
    Engine::Ref<Engine::ParticleSystem> _fireEffect;
    Engine::Ref<Engine::Transform> _targetPoint;
    float _delay = 0;
    bool _finishAction = false;

    std::shared_ptr<Domain::IStage> _stage;
    std::shared_ptr<Domain::IClearJudge> _clearJudge;
    std::shared_ptr<Domain::IRigidbodyHolder> _rigidbodyHolder;
    Engine::Rx::Disposable _startSubscription;  // ends with the cannon, dropping a pending shot
};

}  // namespace VCT::Presenter
