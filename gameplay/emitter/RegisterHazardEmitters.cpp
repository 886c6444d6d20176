/*
 * Registers the seven hazard presenters, from cannon to launch pad, with the component registry
 * the caller passes in.
 */
#include "gameplay/emitter/RegisterHazardEmitters.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/emitter/CannonPresenter.h"
#include "gameplay/emitter/CloudPresenter.h"
#include "gameplay/emitter/DropperPresenter.h"
#include "gameplay/emitter/DynamitePresenter.h"
#include "gameplay/emitter/FountainPresenter.h"
#include "gameplay/emitter/LaunchPadPresenter.h"
#include "gameplay/emitter/PopcornPresenter.h"

namespace Gameplay {

void RegisterHazardEmitters(Engine::ComponentRegistry& registry) {
    using namespace VCT::Presenter;
    // A further hazard presenter needs its include above and its own Register line here; the bomb
    // is registered apart, in RegisterEmitterComponents.
    registry.Register<CannonPresenter>();
    registry.Register<CloudPresenter>();
    registry.Register<DynamitePresenter>();
    registry.Register<DropperPresenter>();
    registry.Register<FountainPresenter>();
    registry.Register<PopcornPresenter>();
    registry.Register<LaunchPadPresenter>();
}

}  // namespace Gameplay
