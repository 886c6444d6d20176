#pragma once
// Alpha, interactivity and ray-cast blocking for a whole subtree, multiplied (alpha) or and-ed (the
// two flags) with the groups above unless ignoreParentGroups cuts the chain here.
#include <algorithm>
#include <string_view>

#include "engine/core/Named.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class CanvasGroup final : public Named<CanvasGroup> {
public:
    static constexpr std::string_view TypeName = "CanvasGroup";
    template <class F>
    void Fields(F& f) {
        f("alpha", _alpha);
        f("interactable", _interactable);
        f("blocksRaycasts", _blocksRaycasts);
        f("ignoreParentGroups", _ignoreParentGroups);
    }

    // The UI tree finds the group through the object's RectTransform.
    void Awake() override { InvalidateUiSiblings(GetGameObject()); }
    void OnDestroy() override { InvalidateUiSiblings(GetGameObject()); }

    float Alpha() const { return _alpha; }
    void SetAlpha(float a) { _alpha = std::clamp(a, 0.0f, 1.0f); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool v) { _interactable = v; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { _blocksRaycasts = v; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { _ignoreParentGroups = v; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Engine
