#pragma once
// Shrinks its object (never grows it), by its Transform's scale around its pivot, so that its
// rectangle stays inside the parent's rectangle less the margins. A panel laid out for tall screens
// keeps clear of the widgets above and below it on squat ones. Checked every frame, so a resized
// window is followed.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Named.h"
#include "engine/render/Rect.h"

namespace Engine {

class FitInsideParent final : public Named<FitInsideParent> {
public:
    static constexpr std::string_view TypeName = "FitInsideParent";
    template <class F>
    void Fields(F& f) {
        f("left", _left);
        f("right", _right);
        f("bottom", _bottom);
        f("top", _top);
    }

    // The scale that fits `rect` (in the parent's space, `pivot` its own fractions) into `room`: 1
    // when it fits, or when its pivot lies outside the room (no scale could help), never below 0.
    static float FitScale(const Engine::Rect& rect, Vector2 pivot, const Engine::Rect& room);

    void LateUpdate() override;

private:
    float _left = 0, _right = 0, _bottom = 0, _top = 0;  // canvas units from the parent's edges
};

}  // namespace Engine
