/*
 * Keeps a chosen index within the option list, mirrors it in a caption and builds a pop-up list on
 * demand. A click toggles the list; choosing an item goes through SetValue, which updates the
 * caption and then notifies, and the list is closed after that. The list is a separate root object
 * with its own canvas, built afresh on every Show and destroyed by Hide. Its click subscriptions
 * live in _listSubscriptions and end with it.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/ValueStream.h"

namespace Engine {

namespace {

RectTransform& AddUiChild(Runtime& runtime, Scene& scene, GameObject* parent, std::string name, Vector2 anchorMin,
                          Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 sizeDelta) {
    GameObject& g = runtime.CreateGameObject(std::move(name), &scene);
    if (parent) g.GetTransform().SetParent(&parent->GetTransform(), false);
    auto& rt = g.AddComponent<RectTransform>();
    rt.SetAnchorMin(anchorMin);
    rt.SetAnchorMax(anchorMax);
    rt.SetPivot(pivot);
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(sizeDelta);
    return rt;
}

}  // namespace

int Dropdown::Clamp(int value) const {
    // With no options the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (_options.empty()) return 0;
    return std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    // Shrinking the list can move the choice and so notifies: index 4 with three options left
    // becomes 2. An index that still fits only needs its caption redrawn, as the text behind it
    // may have changed.
    int clamped = Clamp(_value);
    if (clamped != _value) {
        SetValue(clamped);
    } else {
        RefreshCaption();
    }
}

void Dropdown::SetValue(int value) {
    int v = Clamp(value);
    if (v == _value) {
        RefreshCaption();
        return;
    }
    _value = v;
    // State and caption are updated before the signal, so subscribers that read the dropdown see
    // the new choice.
    RefreshCaption();
    _onValueChanged.OnNext(v);
}

void Dropdown::SetValueWithoutNotify(int value) {
    _value = Clamp(value);
    RefreshCaption();
}

void Dropdown::RefreshCaption() {
    Text* caption = _captionText.Get();
    if (!caption) return;
    caption->SetText(_options.empty() ? std::string() : _options[static_cast<std::size_t>(Clamp(_value))]);
}

Rx::Observable<int> Dropdown::OnValueChangedAsObservable() const {
    return CurrentThenChanges(*this, _onValueChanged, [](const Dropdown& d) { return d.Value(); });
}

void Dropdown::Awake() {
    Selectable::Awake();
    // The stored index may not fit the options; it is corrected here without notifying anyone.
    _value = Clamp(_value);
    RefreshCaption();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list is not a child of this object, so it would stay on screen if it were not closed
    // here and in OnDestroy.
    Hide();
}

void Dropdown::OnDestroy() { Hide(); }

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled()) return;
    Runtime& runtime = GetRuntime();
    Scene& scene = GetGameObject().GetScene();
    RectTransform& self = GetRectTransform();
    Vector2 screen = UiScreenSize(runtime);
    Canvas* ownCanvas = self.RootCanvas();
    // WorldRect is in pixels while the list is laid out in canvas units, so sizes and positions
    // are divided by k: 60 pixels at k = 2 are 30 units.
    float k = ownCanvas ? ownCanvas->ScaleFactor(screen) : 1.0f;
    Engine::Rect at = self.WorldRect();

    GameObject& root = runtime.CreateGameObject(GetGameObject().Name() + " List", &scene);
    EnsureRectTransform(root);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingOrder(ListSortingOrder);
    // The list's canvas has no scaler of its own, so it is given the factor of the canvas the
    // dropdown sits on.
    canvas.SetScaleFactor(k);
    _list = &root;
    // The click handlers hold this reference and test it before use, because the dropdown may be
    // gone when they run.
    Ref<Dropdown> me(this);

    // A transparent sheet over the screen: a click beside the list closes it.
    RectTransform& blocker = AddUiChild(runtime, scene, &root, "Blocker", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    blocker.GetGameObject().AddComponent<Image>().SetColor(Color::Clear());
    auto& blockerButton = blocker.GetGameObject().AddComponent<Button>();
    blockerButton.SetTransition(SelectableTransition::None);
    blockerButton.OnClickAsObservable()
        .Subscribe([me] {
            if (me) me->Hide();
        })
        .AddTo(_listSubscriptions);

    // At least one unit, so a dropdown of no height still gets rows with some extent.
    const float itemHeight = std::max(1.0f, at.height / k);
    const int count = static_cast<int>(_options.size());
    // 12 options with 5 visible give 5 rows; an empty list still opens one row high.
    const int rows = std::clamp(count, 1, std::max(1, _visibleItems));
    const float listHeight = itemHeight * static_cast<float>(rows);
    // Opens downwards if the list fits there or there is at least as much room as above. On a 1000
    // pixel high screen, with the dropdown from 100 to 160 and a 300 pixel list, 100 is less than
    // both 300 and 840, so it opens upwards.
    bool below = at.y >= listHeight * k || at.y >= screen.y - at.YMax();
    // The pivot is the panel corner that touches the dropdown: its top left hangs from the lower
    // edge, its bottom left stands on the upper edge.
    Vector2 pivot = below ? Vector2{0, 1} : Vector2{0, 0};
    Vector2 position = below ? Vector2{at.x / k, at.y / k} : Vector2{at.x / k, at.YMax() / k};
    RectTransform& panel =
        AddUiChild(runtime, scene, &root, "Panel", {0, 0}, {0, 0}, pivot, position, {at.width / k, listHeight});
    panel.GetGameObject().AddComponent<Image>().SetColor({0.96f, 0.96f, 0.96f, 1});
    auto& scroll = panel.GetGameObject().AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetMovementType(ScrollMovementType::Clamped);

    // As tall as all the options together, not just the visible rows; the panel's ScrollRect moves
    // it. Items hang from its top, so with a height of 30 item 2 sits at -60.
    RectTransform& content = AddUiChild(runtime, scene, &panel.GetGameObject(), "Content", {0, 1}, {1, 1}, {0.5f, 1},
                                        {}, {0, itemHeight * static_cast<float>(count)});
    scroll.SetContent(&content);
    float fontSize = _captionText ? _captionText->FontSize() : 14.0f;
    for (int i = 0; i < count; ++i) {
        RectTransform& item = AddUiChild(runtime, scene, &content.GetGameObject(), "Item " + std::to_string(i), {0, 1},
                                         {1, 1}, {0.5f, 1}, {0, -itemHeight * static_cast<float>(i)}, {0, itemHeight});
        item.GetGameObject().AddComponent<Image>().SetColor(i == _value ? Color{0.8f, 0.88f, 1, 1} : Color::White());
        auto& button = item.GetGameObject().AddComponent<Button>();
        button.OnClickAsObservable()
            .Subscribe([me, i] {
                if (!me) return;
                // Picking the option already chosen publishes nothing but still closes the list.
                me->SetValue(i);
                me->Hide();
            })
            .AddTo(_listSubscriptions);
        RectTransform& label = AddUiChild(runtime, scene, &item.GetGameObject(), "Label", {0, 0}, {1, 1},
                                          {0.5f, 0.5f}, {}, {-20, 0});
        auto& text = label.GetGameObject().AddComponent<Text>();
        text.SetText(_options[static_cast<std::size_t>(i)]);
        // Option text is shown literally, even if it contains markup.
        text.SetSupportRichText(false);
        text.SetFontSize(fontSize);
        text.SetColor(Color::Black());
        text.SetAlignment(TextAnchor::MiddleLeft);
        // Keeps the label out of hit tests, so the pointer meets the item's own image and button.
        text.SetRaycastTarget(false);
    }
    // Open at the chosen option.
    if (count > rows) {
        // Limited so that the last page stays full: with 12 options, 5 rows and a height of 30,
        // option 10 scrolls by 7 rows, or 210, while option 3 scrolls by 90.
        float top = itemHeight * static_cast<float>(std::min(_value, count - rows));
        content.SetAnchoredPosition({0, top});
    }
}

// Also called when no list is open, on disable and on destroy; the null test then skips the
// destruction.
void Dropdown::Hide() {
    _listSubscriptions.Clear();
    if (GameObject* list = _list.Get()) GetRuntime().Destroy(*list);
    _list.Reset();
}

}  // namespace Engine
