#include "gameplay/emitter/DropperPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/rx/Observable.h"
#include "gameplay/emitter/HazardSupport.h"

namespace VCT::Presenter {

void DropperPresenter::Inject(Engine::DI::Container& container) {
    _clearJudge = container.TryResolve<Domain::IClearJudge>();
    _stage = container.TryResolve<Domain::IStage>();
}

void DropperPresenter::Awake() {
    // A dropper without a target stays out of the stage altogether (it is never waited for).
    if (!HazardSupport::RequireSet(*this, "_target", static_cast<bool>(_target))) return;
    if (!HazardSupport::Enlist(*this, _clearJudge.get(), _stage.get())) {
        _finishAction = true;
        return;
    }
    _target->SetIsKinematic(true);
    _startSubscription =
        _stage->ObservableStartSimulation().Delay(_delay, GetRuntime().Scheduler()).Subscribe([this] { Drop(); });
}

void DropperPresenter::Drop() {
    // The target may have been destroyed meanwhile; the dropper has done its part either way.
    if (_target) _target->SetIsKinematic(false);
    _finishAction = true;
}

}  // namespace VCT::Presenter
