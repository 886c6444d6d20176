#pragma once
// Base of the widgets a player presses. A selectable takes input while it is interactable, enabled
// and every canvas group above it (up to one that ignores its parents) is interactable. With the
// colour-tint transition its target graphic is tinted for the pressed and disabled states.
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class SelectableTransition { None, ColorTint };

constexpr auto EnumNames(SelectableTransition) {
    return std::array{std::pair{std::string_view("None"), SelectableTransition::None},
                      std::pair{std::string_view("ColorTint"), SelectableTransition::ColorTint}};
}

class Selectable : public Component {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    // The own flag, enabled and active, and the canvas groups above.
    bool IsInteractable() const;
    // Pressed by the pointer, which is still over it.
    bool IsPressed() const;

    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* g) { _targetGraphic = g; }
    SelectableTransition Transition() const { return _transition; }
    void SetTransition(SelectableTransition t) { _transition = t; }
    Color NormalColor() const { return _normalColor; }
    Color PressedColor() const { return _pressedColor; }
    Color DisabledColor() const { return _disabledColor; }
    void SetColors(Color normal, Color pressed, Color disabled) {
        _normalColor = normal;
        _pressedColor = pressed;
        _disabledColor = disabled;
    }
    RectTransform& GetRectTransform() const { return EnsureRectTransform(GetGameObject()); }
    // The tint the transition gives the target graphic now.
    Color CurrentTint() const;

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

protected:
    template <class F>
    void SelectableFields(F& f) {
        f("interactable", _interactable);
        f("transition", _transition);
        f("targetGraphic", _targetGraphic);
        f("normalColor", _normalColor);
        f("pressedColor", _pressedColor);
        f("disabledColor", _disabledColor);
    }
    void ApplyTint();

    bool _interactable = true;
    SelectableTransition _transition = SelectableTransition::ColorTint;
    Ref<Graphic> _targetGraphic;
    Color _normalColor = Color::White();
    Color _pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color _disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
};

// Whether the canvas groups from `object` up allow interaction.
bool GroupsAllowInteraction(const GameObject& object);

}  // namespace Engine
