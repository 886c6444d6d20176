#pragma once
// Holds a body of the stage in the air and lets it fall `_delay` seconds after the simulation starts.
#include <memory>
#include <string_view>

#include "contracts/gameplay/IClearJudge.h"
#include "contracts/gameplay/IEnemy.h"
#include "contracts/gameplay/IStage.h"
#include "engine/core/Named.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/rx/Disposable.h"

namespace VCT::Presenter {

class DropperPresenter final : public Engine::Named<DropperPresenter>, public IEnemy {
public:
    static constexpr std::string_view TypeName = "DropperPresenter";

    template <class F>
    void Fields(F& f) {
        f("_delay", _delay);
        f("_target", _target);
    }

    void Inject(Engine::DI::Container& container) override;
    bool FinishAction() const override { return _finishAction; }

private:
    void Awake() override;
    void Drop();

    float _delay = 0;
    Engine::Ref<Engine::Rigidbody2D> _target;
    bool _finishAction = false;

    std::shared_ptr<Domain::IClearJudge> _clearJudge;
    std::shared_ptr<Domain::IStage> _stage;
    Engine::Rx::Disposable _startSubscription;
};

}  // namespace VCT::Presenter
