#pragma once
// A screen-space overlay canvas: the root of a UI tree drawn over the world, covering the whole
// screen. Canvases of every loaded scene are drawn lower sortingOrder first (equal orders in the
// order they were enabled) and hit-tested topmost first. A Canvas below another canvas is part of
// that canvas's tree; only root canvases sort.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Named.h"

namespace Engine {

class Canvas final : public Named<Canvas> {
public:
    static constexpr std::string_view TypeName = "Canvas";
    template <class F>
    void Fields(F& f) {
        f("sortingOrder", _sortingOrder);
        f("scaleFactor", _scaleFactor);
    }

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Pixels per canvas unit: the CanvasScaler's on the same object, else the canvas's own.
    float ScaleFactor(Vector2 screenPixels) const;
    void SetScaleFactor(float factor) { _scaleFactor = factor > 0 ? factor : 1.0f; }
    // No canvas on any ancestor.
    bool IsRootCanvas() const;

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortingOrder = 0;
    float _scaleFactor = 1;
};

}  // namespace Engine
