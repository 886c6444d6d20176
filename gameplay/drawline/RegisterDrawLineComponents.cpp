/*
 * Registers the presenter that shows strokes and the component that removes fallen ones, so
 * templates can create both.
 */
#include "gameplay/drawline/RegisterDrawLineComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/drawline/DrawnLinePresenter.h"
#include "gameplay/drawline/LinePresenter.h"

namespace Gameplay {

void RegisterDrawLineComponents(Engine::ComponentRegistry& registry) {
    registry.Register<VCT::Presenter::DrawnLinePresenter>();
    registry.Register<VCT::Presenter::LinePresenter>();
}

}  // namespace Gameplay
