#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float CanvasScaler::Compute(Vector2 screen) const {
    float k = _scaleFactor;
    if (_mode == CanvasScaleMode::ScaleWithScreenSize && _referenceResolution.x > 0 && _referenceResolution.y > 0 &&
        screen.x > 0 && screen.y > 0) {
        float kx = screen.x / _referenceResolution.x, ky = screen.y / _referenceResolution.y;
        switch (_matchMode) {
            case ScreenMatchMode::MatchWidthOrHeight:
                // Blending on a log scale keeps the result symmetric: halfway between twice as wide
                // and half as high is no change at all.
                k = std::exp2(Lerp(std::log2(kx), std::log2(ky), Clamp01(_match)));
                break;
            case ScreenMatchMode::Expand: k = std::min(kx, ky); break;
            case ScreenMatchMode::Shrink: k = std::max(kx, ky); break;
        }
    }
    return std::isfinite(k) && k > 0 ? k : 1.0f;
}

}  // namespace Engine
