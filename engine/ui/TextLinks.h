#pragma once
// Makes the links of the Text beside it clickable: a click whose release lands on a link's text
// publishes the link's id. The Text must be a ray-cast target to be hit.
#include <string>
#include <string_view>

#include "engine/core/Named.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/EventData.h"

namespace Engine {

class TextLinks final : public Named<TextLinks>, public IPointerClickHandler {
public:
    static constexpr std::string_view TypeName = "TextLinks";
    template <class F>
    void Fields(F&) {}

    Rx::Observable<std::string> OnLinkClickedAsObservable() const { return _clicked.AsObservable(); }
    void OnPointerClick(PointerEventData& data) override;

private:
    Rx::Subject<std::string> _clicked;
};

}  // namespace Engine
