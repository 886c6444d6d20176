/*
 * Adds the locale start-up component and the presenters for localised text and sprites to the
 * caller's registry; a further localisation component needs its own line here.
 */
#include "frame/localization/RegisterLocalizationComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "frame/localization/LocalizationInitializer.h"
#include "frame/localization/LocalizedSpritePresenter.h"
#include "frame/localization/LocalizedTextPresenter.h"

namespace Frame {

void RegisterLocalizationComponents(Engine::ComponentRegistry& registry) {
    registry.Register<Core::Presenter::LocalizationInitializer>();
    registry.Register<Core::Presenter::LocalizedTextPresenter>();
    registry.Register<Core::Presenter::LocalizedSpritePresenter>();
}

}  // namespace Frame
