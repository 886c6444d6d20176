#pragma once
// The normal skin list's scroll view: it pages sideways by 750 UI units and snaps to the nearest
// page when a drag ends. Pages are 0 and below: page p has the content at x = p * 750.
#include <string_view>

#include "engine/core/Named.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"

namespace VCT::Presenter {

class AdsorptionScrollPresenter final : public Engine::Named<AdsorptionScrollPresenter, Engine::ScrollRect> {
public:
    static constexpr std::string_view TypeName = "AdsorptionScrollPresenter";
    static constexpr float PageWidth = 750.0f;
    static constexpr int FirstPage = 0;
    static constexpr int LastPage = -3;
    static constexpr float MoveSeconds = 0.25f;
    template <class F>
    void Fields(F& f) {
        Engine::ScrollRect::Fields(f);
    }

    // The nearest page to a content position, a half going to the even neighbour, within the range.
    static int SnapPage(float anchoredX);
    // The page of the normal list that shows a gained normal skin, within the range: the list holds
    // kinds 0 to 11 and then 12 on, six to a page.
    static int FollowPage(int skinKind);

    Engine::Rx::Observable<int> ObservablePageIndex() const { return _pageIndex.AsObservable(); }
    int PageIndex() const { return _pageIndex.Value(); }
    void MovePage(int pageIndex);

    void OnEndDrag(Engine::PointerEventData& data) override;
    void OnDestroy() override;

private:
    Engine::Rx::ReactiveProperty<int> _pageIndex{0};
    Engine::Tween::TweenHandle _move;
};

}  // namespace VCT::Presenter
