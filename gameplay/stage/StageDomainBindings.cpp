/*
 * Fills a container with the services a game scene needs, asking HasBinding before each step so
 * that an earlier binding by the caller wins. BindStageDomains makes its own bindings and ends
 * with BindBackgroundDomains, which can also be called alone. The two data tables come from
 * factory lambdas that look for the resource system when the table is first built, not while
 * binding. Calling either function twice on one container adds nothing the second time.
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
#include "gameplay/mechanism/WindDomain.h"
#include "gameplay/scenery/BackgroundDomain.h"
#include "engine/data/Resources.h"
#include "gameplay/stage/HoldRigidbodyDomain.h"
#include "gameplay/stage/StageDomain.h"

namespace Gameplay {

void BindBackgroundDomains(Engine::DI::Container& c) {
    using namespace VCT;
    // The two tables are the game scene's data, read once per scene from the resource folders.
    auto resources = [](Engine::DI::Container& self) -> Engine::Resources* {
        // Either step may yield null: a container without a Runtime, or a Runtime without a
        // Resources system. Both factories below accept that.
        auto runtime = self.TryResolve<Engine::Runtime>();
        return runtime ? runtime->GetSystem<Engine::Resources>() : nullptr;
    };
    if (!c.HasBinding<Presenter::BackgroundsHolder>())
        c.Bind<Presenter::BackgroundsHolder>().FromMethod([resources](Engine::DI::Container& self) {
            Engine::Resources* r = resources(self);
            // Without resources the scene gets an empty holder instead of a null pointer, so
            // whoever resolves the table has an object to query.
            return r ? Presenter::LoadBackgroundsHolder(*r) : std::make_shared<Presenter::BackgroundsHolder>();
        }).AsCached();
    if (!c.HasBinding<Presenter::StageMaterialHolder>())
        c.Bind<Presenter::StageMaterialHolder>().FromMethod([resources](Engine::DI::Container& self) {
            Engine::Resources* r = resources(self);
            return r ? Presenter::LoadStageMaterialHolder(*r) : std::make_shared<Presenter::StageMaterialHolder>();
        }).AsCached();
    if (!c.HasBinding<Domain::IBackground>()) c.Bind<Domain::IBackground>().To<Domain::BackgroundDomain>().AsCached();
    if (!c.HasBinding<Domain::IStageMaterialProvider>())
        c.Bind<Domain::IStageMaterialProvider>().To<Domain::StageMaterialDomain>().AsCached();
}

void BindStageDomains(Engine::DI::Container& c) {
    using namespace VCT::Domain;
    if (!c.HasBinding<Engine::Rx::CompositeDisposable>()) c.Bind<Engine::Rx::CompositeDisposable>().AsCached();
    // Only the first type is tested. A caller that binds its own IGamePhaseController skips the
    // whole line and must bind IGamePhasePresenter too if anything resolves it; the same goes for
    // DrawLineDomain, StageDomain and WindDomain below.
    if (!c.HasBinding<GPM::IGamePhaseController>())
        c.Bind<GPM::IGamePhaseController, GPM::IGamePhasePresenter>().To<GPM::GamePhaseDomain>().AsCached();
    if (!c.HasBinding<IDrawLine>()) c.Bind<IDrawLine, DrawLineDomain>().To<DrawLineDomain>().AsCached();
    if (!c.HasBinding<IStage>()) c.Bind<IStage, StageDomain>().To<StageDomain>().AsCached();
    if (!c.HasBinding<IPlayer>()) c.Bind<IPlayer>().To<PlayerDomain>().AsCached();
    if (!c.HasBinding<IClearJudge>()) c.Bind<IClearJudge>().To<ClearJudgeDomain>().AsCached();
    // Bound as itself, with no interface, and NonLazy so that it exists even if nothing resolves
    // it.
    if (!c.HasBinding<SceneAutoLoadDomain>()) c.Bind<SceneAutoLoadDomain>().AsCached().NonLazy();
    if (!c.HasBinding<IRigidbodyHolder>()) c.Bind<IRigidbodyHolder>().To<HoldRigidbodyDomain>().AsCached();
    if (!c.HasBinding<IWind>()) c.Bind<IWind, VCT::Presenter::WindDomain>().To<VCT::Presenter::WindDomain>().AsCached();
    BindBackgroundDomains(c);
}

}  // namespace Gameplay
