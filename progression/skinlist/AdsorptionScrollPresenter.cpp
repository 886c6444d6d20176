/*
 * Makes a scroll list settle on whole pages: the end of a drag is turned into a page by SnapPage,
 * and MovePage tweens the content there and publishes the index. Page numbers run downward, from
 * FirstPage to the lower LastPage.
 */
#include "progression/skinlist/AdsorptionScrollPresenter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace VCT::Presenter {

int AdsorptionScrollPresenter::SnapPage(float anchoredX) {
    // nearbyint rounds a half to the even neighbour in the default rounding mode.
    const float nearest = std::nearbyint(anchoredX / PageWidth);
    return static_cast<int>(std::clamp(nearest, static_cast<float>(LastPage), static_cast<float>(FirstPage)));
}

// Six kinds fill a page, and kinds from 12 up start again at the first page: 8 and 20 both give
// index 8, so page -1 before clamping.
int AdsorptionScrollPresenter::FollowPage(int skinKind) {
    const int index = skinKind < 12 ? skinKind : skinKind - 12;
    return std::clamp(-(index / 6), LastPage, FirstPage);
}

void AdsorptionScrollPresenter::MovePage(int pageIndex) {
    if (Engine::RectTransform* content = Content()) {
        if (GetRuntime().Tweens().IsAlive()) _move.Kill(false);
        Engine::Ref<Engine::RectTransform> target = content;
        const Engine::Vector2 end{static_cast<float>(pageIndex) * PageWidth, content->AnchoredPosition().y};
        _move = GetRuntime().Tweens().To<Engine::Vector2>(
            [target] { return target.Get() ? target.Get()->AnchoredPosition() : Engine::Vector2{}; },
            [target](Engine::Vector2 v) {
                if (Engine::RectTransform* rect = target.Get()) rect->SetAnchoredPosition(v);
            },
            end, MoveSeconds);
    }
    // Published at once, without waiting for the tween to finish.
    _pageIndex.SetValue(pageIndex);
}

void AdsorptionScrollPresenter::OnEndDrag(Engine::PointerEventData& data) {
    Engine::ScrollRect::OnEndDrag(data);
    // Leftover scrolling is stopped before the snap tween starts, so the two do not compete.
    StopMovement();
    if (Engine::RectTransform* content = Content()) MovePage(SnapPage(content->AnchoredPosition().x));
}

void AdsorptionScrollPresenter::OnDestroy() {
    if (GetRuntime().Tweens().IsAlive()) _move.Kill(false);
}

}  // namespace VCT::Presenter
