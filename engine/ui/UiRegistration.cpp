/*
 * Registers the UI's component types with a ComponentRegistry, one Register call per type, each
 * type passed as a template argument.
 */
#include "engine/ui/UiRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/FitInsideParent.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLinks.h"
#include "engine/ui/Toggle.h"

namespace Engine {

void RegisterUiComponents(ComponentRegistry& registry) {
    // Selectable has no line here: it carries no TypeName or Fields of its own, only
    // SelectableFields, which a derived widget such as Toggle calls from its Fields. A new
    // concrete component needs its own call.
    registry.Register<RectTransform>();
    registry.Register<Canvas>();
    registry.Register<CanvasScaler>();
    registry.Register<CanvasGroup>();
    registry.Register<RectMask2D>();
    registry.Register<Image>();
    registry.Register<Text>();
    registry.Register<TextLinks>();
    registry.Register<Button>();
    registry.Register<Toggle>();
    registry.Register<FitInsideParent>();
    registry.Register<ScrollRect>();
    registry.Register<Dropdown>();
    registry.Register<InputField>();
}

}  // namespace Engine
