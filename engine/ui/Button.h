#pragma once
// A push button: a click (press and release on it, not turned into a drag) while it is interactable
// publishes one signal on OnClickAsObservable.
#include <string_view>

#include "engine/core/Named.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Named<Button, Selectable>, public IPointerClickHandler {
public:
    static constexpr std::string_view TypeName = "Button";
    template <class F>
    void Fields(F& f) {
        SelectableFields(f);
    }

    Rx::Observable<Rx::Unit> OnClickAsObservable() const { return _onClick.AsObservable(); }
    // Clicks it as a player would: nothing while it is not interactable.
    void Press();

    void OnPointerClick(PointerEventData& data) override;

private:
    Rx::Subject<Rx::Unit> _onClick;
};

}  // namespace Engine
