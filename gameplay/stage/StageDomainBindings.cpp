/*
 * Fills a container with the domains a game scene needs, skipping those the caller has bound.
 * Cached bindings make one shared instance serve each resolver, which lets presenters and domains
 * meet on the same stage and phase state.
 */
#include "gameplay/stage/StageDomainBindings.h"

#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/rx/Disposable.h"
#include "frame/phase/GamePhaseDomain.h"
#include "gameplay/drawline/DrawLineDomain.h"
#include "gameplay/judge/ClearJudgeDomain.h"
#include "gameplay/judge/PlayerDomain.h"
#include "gameplay/judge/SceneAutoLoadDomain.h"
#include "gameplay/stage/HoldRigidbodyDomain.h"
#include "gameplay/stage/StageDomain.h"

namespace Gameplay {

void BindStageDomains(Engine::DI::Container& c) {
    using namespace VCT::Domain;
    if (!c.HasBinding<Engine::Rx::CompositeDisposable>()) c.Bind<Engine::Rx::CompositeDisposable>().AsCached();
    if (!c.HasBinding<GPM::IGamePhaseController>())
        c.Bind<GPM::IGamePhaseController, GPM::IGamePhasePresenter>().To<GPM::GamePhaseDomain>().AsCached();
    if (!c.HasBinding<IDrawLine>()) c.Bind<IDrawLine, DrawLineDomain>().To<DrawLineDomain>().AsCached();
    // The guard looks at the interface alone. A caller that binds only IStage also leaves the
    // concrete StageDomain unbound, and StagePresenter then has nowhere to report a missing stage.
    if (!c.HasBinding<IStage>()) c.Bind<IStage, StageDomain>().To<StageDomain>().AsCached();
    if (!c.HasBinding<IPlayer>()) c.Bind<IPlayer>().To<PlayerDomain>().AsCached();
    if (!c.HasBinding<IClearJudge>()) c.Bind<IClearJudge>().To<ClearJudgeDomain>().AsCached();
    if (!c.HasBinding<SceneAutoLoadDomain>()) c.Bind<SceneAutoLoadDomain>().AsCached().NonLazy();
    if (!c.HasBinding<IRigidbodyHolder>()) c.Bind<IRigidbodyHolder>().To<HoldRigidbodyDomain>().AsCached();
}

}  // namespace Gameplay
