/*
 * Registers LocalizedText with the component registry, so that templates can use it.
 */
#include "engine/localization/LocalizationModule.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/localization/LocalizedText.h"

namespace Engine {

void RegisterLocalizationComponents(ComponentRegistry& registry) { registry.Register<LocalizedText>(); }

}  // namespace Engine
