#pragma once
// The UI's one event system per runtime (a frame-loop system; add it after Input so that it reads
// this frame's pointer). Each frame in PollInput it hit-tests the canvases of every loaded scene,
// topmost first (higher canvas sortingOrder first, then later siblings and children first),
// honouring CanvasGroup blocksRaycasts, RectMask2D clipping and each graphic's raycastTarget, and
// sends pointer down, up, click and drag events to the widgets (EventData.h). It draws every canvas
// in an overlay pass of the Renderer, lower sortingOrder first, and passes typed text to the
// selected text field.
//
// "Does the pointer land on a widget" has one answer for all code: IsPointerOverWidget(), which is
// true when any ray-cast target of any canvas lies under the point, whatever scene it belongs to.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/ui/EventData.h"
#include "engine/ui/TextInputSink.h"
#include "engine/ui/UiFonts.h"

namespace Engine {

class Canvas;
class DrawContext;
class GameObject;
class Graphic;
class Runtime;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;  // the root canvas it was found under
    int sortingOrder = 0;
    int depth = 0;  // draw position within its canvas (later is higher)
};

class EventSystem final : public System, public TextInputSink {
public:
    explicit EventSystem(Runtime& runtime);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The screen the canvases cover: the renderer's, else the size set here (540 x 960 at first).
    Vector2 ScreenSize() const;
    void SetScreenSize(Vector2 pixels) { _screenSize = pixels; }

    // Canvases announce themselves when enabled.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // The active root canvases in draw order (lowest sortingOrder first).
    std::vector<Canvas*> RootCanvases() const;

    // Every ray-cast target under the point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // Whether any ray-cast target lies under the point (stops at the first one found).
    bool IsPointerOverWidget(Vector2 screenPoint) const;
    // The same at the pointer's current position.
    bool IsPointerOverWidget() const;

    const PointerEventData& CurrentPointer() const { return _pointer; }
    GameObject* CurrentSelected() const { return _selected.Get(); }
    // Deselects the previous object and selects the new one (either may be null).
    void SetSelectedGameObject(GameObject* object);
    // Pixels the pointer must travel from the press before a drag begins.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    void PollInput() override;
    // Draws every canvas (the renderer's overlay pass calls this).
    void Draw(DrawContext& context);
    UiFonts& Fonts();

    void TextEntered(std::string_view utf8) override;
    void KeyPressed(TextKey key) override;
    bool WantsTextInput() const override;

    // Objects visited by the last hit test or draw (diagnostics and benchmarks).
    std::size_t LastVisitCount() const { return _lastVisits; }

    // UI objects and components call this when they awake, go, or are switched on or off.
    void UiStructureChanged() { ++_structureEpoch; }

private:
    struct CanvasTree;
    struct Entry {
        Ref<Canvas> canvas;
        std::uint64_t sequence;
        std::shared_ptr<CanvasTree> tree;
    };
    std::vector<Entry*> LiveRoots() const;
    CanvasTree& TreeOf(Entry& entry) const;
    void AttachRenderer();
    void Press(Vector2 position);
    void Move(Vector2 position, bool held);
    void Release(Vector2 position);
    GameObject* TopmostAt(Vector2 position) const;

    Runtime& _runtime;
    UiFonts _fonts;
    bool _fontsReady = false;
    std::vector<Entry> _canvases;
    std::uint64_t _nextSequence = 0;
    Vector2 _screenSize{540, 960};
    int _overlayPass = 0;
    PointerEventData _pointer;
    Vector2 _lastPosition{};
    Ref<GameObject> _selected;
    float _dragThreshold = 10;
    mutable std::size_t _lastVisits = 0;
    std::uint64_t _structureEpoch = 1;
};

// The screen size the UI lays out in (the event system's, or 540 x 960 without one).
Vector2 UiScreenSize(Runtime& runtime);
// Whether a widget of any canvas lies under the point; false without an event system. This is the
// engine side of the game's "tap on a widget" test.
bool IsPointerOverUi(Runtime& runtime, Vector2 screenPoint);

}  // namespace Engine
