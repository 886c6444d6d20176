/*
 * Adds the two fade components to the caller's registry; a further fade component needs its own
 * line here.
 */
#include "frame/fade/RegisterFadeComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "frame/fade/CanvasFadePresenter.h"
#include "frame/fade/SceneFadePresenter.h"

namespace Frame {

void RegisterFadeComponents(Engine::ComponentRegistry& registry) {
    registry.Register<Core::Presenter::SceneFadePresenter>();
    registry.Register<Util::CanvasFadePresenter>();
}

}  // namespace Frame
