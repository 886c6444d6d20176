#pragma once
// An on/off switch: a click flips it; its graphic (the check mark) is shown while it is on.
// OnValueChangedAsObservable reports the current value once when bound, then every change.
#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/core/Named.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Toggle : public Named<Toggle, Selectable>, public IPointerClickHandler {
public:
    static constexpr std::string_view TypeName = "Toggle";
    template <class F>
    void Fields(F& f) {
        SelectableFields(f);
        f("isOn", _isOn);
        f("graphic", _graphic);
    }

    bool IsOn() const { return _isOn; }
    // Publishes when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* CheckGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* g) {
        _graphic = g;
        ShowGraphic();
    }

    Rx::Observable<bool> OnValueChangedAsObservable() const;

    void Awake() override;
    void OnPointerClick(PointerEventData& data) override;

private:
    void ShowGraphic();

    bool _isOn = true;
    Ref<Graphic> _graphic;
    Rx::Subject<bool> _onValueChanged;
};

}  // namespace Engine
