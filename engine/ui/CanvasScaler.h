#pragma once
// How many pixels a canvas unit takes. ConstantPixelSize: `scaleFactor`. ScaleWithScreenSize: the
// screen against the reference resolution, matching the width (0), the height (1) or a blend on a
// logarithmic scale (MatchWidthOrHeight), or the smaller (Expand) or larger (Shrink) of the two.
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Named.h"

namespace Engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

constexpr auto EnumNames(CanvasScaleMode) {
    return std::array{std::pair{std::string_view("ConstantPixelSize"), CanvasScaleMode::ConstantPixelSize},
                      std::pair{std::string_view("ScaleWithScreenSize"), CanvasScaleMode::ScaleWithScreenSize}};
}
constexpr auto EnumNames(ScreenMatchMode) {
    return std::array{std::pair{std::string_view("MatchWidthOrHeight"), ScreenMatchMode::MatchWidthOrHeight},
                      std::pair{std::string_view("Expand"), ScreenMatchMode::Expand},
                      std::pair{std::string_view("Shrink"), ScreenMatchMode::Shrink}};
}

class CanvasScaler final : public Named<CanvasScaler> {
public:
    static constexpr std::string_view TypeName = "CanvasScaler";
    template <class F>
    void Fields(F& f) {
        f("uiScaleMode", _mode);
        f("scaleFactor", _scaleFactor);
        f("referenceResolution", _referenceResolution);
        f("screenMatchMode", _matchMode);
        f("matchWidthOrHeight", _match);
    }

    CanvasScaleMode UiScaleMode() const { return _mode; }
    void SetUiScaleMode(CanvasScaleMode mode) { _mode = mode; }
    float ScaleFactorSetting() const { return _scaleFactor; }
    void SetScaleFactor(float f) { _scaleFactor = f; }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 r) { _referenceResolution = r; }
    ScreenMatchMode MatchMode() const { return _matchMode; }
    void SetScreenMatchMode(ScreenMatchMode m) { _matchMode = m; }
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float m) { _match = Clamp01(m); }

    // Pixels per canvas unit on a screen of that size; never zero or negative.
    float Compute(Vector2 screenPixels) const;

private:
    CanvasScaleMode _mode = CanvasScaleMode::ScaleWithScreenSize;
    float _scaleFactor = 1;
    Vector2 _referenceResolution{1080, 1920};
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _match = 0;
};

}  // namespace Engine
