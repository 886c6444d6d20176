/*
 * Adds the player presenter and its contact detector to the component registry, so that templates
 * naming these types can be built.
 */
#include "gameplay/player/RegisterPlayerComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/player/CollisionEnter2dDetector.h"
#include "gameplay/player/PlayerPresenter.h"

namespace Gameplay {

void RegisterPlayerComponents(Engine::ComponentRegistry& registry) {
    registry.Register<VCT::Presenter::PlayerPresenter>();
    registry.Register<VCT::Presenter::CollisionEnter2dDetector>();
}

}  // namespace Gameplay
