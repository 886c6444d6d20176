#pragma once
// A drop-down list: shows the chosen option in its caption; a click opens the list of options over
// every other canvas (a scrolling column below the control, or above it when there is no room),
// and a click on an option chooses it and closes the list, as does a click anywhere else.
// OnValueChangedAsObservable reports the current value once when bound, then every change.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Named.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Text;

class Dropdown : public Named<Dropdown, Selectable>, public IPointerClickHandler {
public:
    static constexpr std::string_view TypeName = "Dropdown";
    static constexpr int ListSortingOrder = 30000;
    template <class F>
    void Fields(F& f) {
        SelectableFields(f);
        f("options", _options);
        f("value", _value);
        f("captionText", _captionText);
        f("visibleItems", _visibleItems);
    }

    const std::vector<std::string>& Options() const { return _options; }
    // Keeps the value when it still names an option, else the last one.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    // Clamped to the options; publishes when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    Text* CaptionText() const { return _captionText.Get(); }
    void SetCaptionText(Text* text) {
        _captionText = text;
        RefreshCaption();
    }

    Rx::Observable<int> OnValueChangedAsObservable() const;

    bool IsExpanded() const { return static_cast<bool>(_list); }
    void Show();
    void Hide();
    // The open list's root object (null while closed).
    GameObject* ListObject() const { return _list.Get(); }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& data) override;

private:
    int Clamp(int value) const;
    void RefreshCaption();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _captionText;
    int _visibleItems = 6;
    Rx::Subject<int> _onValueChanged;
    Ref<GameObject> _list;
    Rx::CompositeDisposable _listSubscriptions;
};

}  // namespace Engine
