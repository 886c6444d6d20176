/*
 * Registers the bomb's presenter with the component registry so that templates can name it.
 */
#include "gameplay/emitter/RegisterEmitterComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/emitter/BombPresenter.h"

namespace Gameplay {

void RegisterEmitterComponents(Engine::ComponentRegistry& registry) {
    registry.Register<VCT::Presenter::BombPresenter>();
}

}  // namespace Gameplay
