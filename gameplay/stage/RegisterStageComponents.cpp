/*
 * Registers the stage's components by type: the presenter that builds the stage, the two that
 * remove their own marker objects on creation, and the one that disposes the scene's subscriptions
 * on destruction.
 */
#include "gameplay/stage/RegisterStageComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/stage/InstantiatePlayerPresenter.h"
#include "gameplay/stage/SceneDisposer.h"
#include "gameplay/stage/StageFramePresenter.h"
#include "gameplay/stage/StagePresenter.h"

namespace Gameplay {

void RegisterStageComponents(Engine::ComponentRegistry& registry) {
    registry.Register<VCT::Presenter::StagePresenter>();
    registry.Register<VCT::Presenter::StageFramePresenter>();
    registry.Register<VCT::Presenter::InstantiatePlayerPresenter>();
    registry.Register<VCT::Presenter::SceneDisposer>();
}

}  // namespace Gameplay
