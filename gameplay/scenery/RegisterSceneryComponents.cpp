/*
 * Adds the five scenery component types to the registry it is given. Each call passes only a type,
 * so whatever Register needs must come from the class itself; a new scenery component takes one
 * more line here and its header above.
 */
#include "gameplay/scenery/RegisterSceneryComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/scenery/Auto3dMeshGenerator.h"
#include "gameplay/scenery/BackgroundPresenter.h"
#include "gameplay/scenery/HelpTextPresenter.h"
#include "gameplay/scenery/HelpingLinePresenter.h"
#include "gameplay/scenery/StageSkinPresenter.h"

namespace Gameplay {

void RegisterSceneryComponents(Engine::ComponentRegistry& registry) {
    registry.Register<VCT::Presenter::BackgroundPresenter>();
    registry.Register<VCT::Presenter::StageSkinPresenter>();
    registry.Register<VCT::Presenter::HelpTextPresenter>();
    registry.Register<VCT::Presenter::HelpingLinePresenter>();
    registry.Register<VCT::Presenter::Auto3dMeshGenerator>();
}

}  // namespace Gameplay
