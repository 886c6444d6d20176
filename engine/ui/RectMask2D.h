#pragma once
// Clips the drawing and the ray casts of everything below its object to its rectangle.
#include <string_view>

#include "engine/core/Named.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class RectMask2D final : public Named<RectMask2D> {
public:
    static constexpr std::string_view TypeName = "RectMask2D";
    template <class F>
    void Fields(F&) {}

    // The UI tree finds the mask through the object's RectTransform.
    void Awake() override { InvalidateUiSiblings(GetGameObject()); }
    void OnDestroy() override { InvalidateUiSiblings(GetGameObject()); }
};

}  // namespace Engine
