/*
 * Finds the graphics under the pointer, turns mouse input into press, drag, click and selection
 * calls on widgets, and draws the canvases. Hit tests and drawing share one path: LiveRoots sorts
 * the registered canvases, TreeOf supplies a cached flat tree for each, and CanvasTree::WalkFresh
 * walks it, rebuilding it when the hierarchy has moved. PollInput drives Press, Move and Release,
 * which share the state of the current press in _pointer. Handlers run in the middle of these
 * steps and may change the objects involved, so that state is held through Ref.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// How a node of the flat tree stands this time: where it is and what its groups and masks say.
struct NodeState {
    UiSpace space;
    Engine::Rect screen;       // set for nodes that draw, hit or clip
    // Holds a value to use only while childClipped is set. It is kept apart from `clip` so that a
    // mask cuts its children but not its own graphic.
    Engine::Rect childClip;    // the clip its children are under
    float alpha = 1;
    bool blocks = true;
    bool clipped = false;      // under a mask: `clip` applies
    bool childClipped = false;
    Engine::Rect clip;
};

// Climbs from the start object through its parents and stops at the nearest one with a live,
// enabled component of the wanted interface, so a press on a button's label reaches the button. A
// null start gives null.
template <class H>
GameObject* FindHandler(GameObject* start) {
    for (Transform* t = start ? &start->GetTransform() : nullptr; t; t = t->Parent()) {
        GameObject& g = t->GetGameObject();
        for (const auto& c : g.Components())
            if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled() && !c->IsDestroyed()) return &g;
    }
    return nullptr;
}

// Calls fn on every active and enabled H of the object; answers whether there was one.
template <class H, class Fn>
bool Execute(GameObject* object, Fn&& fn) {
    if (!object) return false;
    // The components are copied into Refs first, because a handler may add, remove or destroy
    // components while the loop runs. Each one is checked again just before its call, so a
    // component that an earlier handler disabled is passed over.
    std::vector<Ref<Component>> comps;
    for (const auto& c : object->Components()) comps.emplace_back(c.get());
    bool any = false;
    for (auto& ref : comps) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c)) {
            any = true;
            fn(*h);
        }
    }
    return any;
}

}  // namespace

// One root canvas's tree in draw order, each node followed by its subtree. Rebuilt when a UI object
// awakes, goes, is switched on or off or changes its UI components (each tells the event system),
// and when a walk finds an object under another parent, with other children or in another place
// among its siblings. Everything else (layout, groups, flags) is read afresh on every walk.
struct EventSystem::CanvasTree {
    // These are raw pointers that Walk dereferences before it can notice a change, so
    // _structureEpoch has to move whenever one of these objects or components goes away. TreeOf
    // then rebuilds the tree before the next walk.
    struct Node {
        RectTransform* rect;
        const Transform* transform;
        const Transform* parentTransform;
        int childCount;    // of the Transform, UI or not, active or not
        int siblingIndex;  // its place among the parent Transform's children
        GameObject* object;
        CanvasGroup* group;
        Graphic* graphic;
        RectMask2D* mask;
        Canvas* canvas;
        int parent;  // -1 for the canvas itself
        int end;     // one past the last node of its subtree
    };
    std::vector<Node> nodes;
    std::vector<NodeState> states;
    std::uint64_t epoch = 0;
    const Canvas* canvas = nullptr;

    // Appends the object and then, recursively, its active children, which gives draw order:
    // parents before children, earlier siblings before later ones.
    void Add(RectTransform& rt, int parent, int siblingIndex) {
        const RectTransform::Siblings& sib = rt.UiSiblings();
        // An index, not a reference to the new node, because the recursive calls below grow the
        // vector and may move its contents.
        const int index = static_cast<int>(nodes.size());
        const Transform& t = rt.GetTransform();
        nodes.push_back({&rt, &t, t.Parent(), t.ChildCount(), siblingIndex, &rt.GetGameObject(), sib.group, sib.graphic,
                         sib.mask, sib.canvas, parent, 0});
        std::span<RectTransform* const> children = rt.ChildRects();
        for (std::size_t k = 0; k < children.size(); ++k) {
            // Null entries are skipped but still counted in k, which Walk later compares with the
            // place among the Transform's children. Inactive children are left out with their
            // subtrees; switching one on must therefore move the epoch.
            RectTransform* child = children[k];
            if (!child || !child->IsAwake()) continue;
            const GameObject& g = child->GetGameObject();
            if (!g.ActiveSelf() || g.IsDestroyQueued()) continue;
            Add(*child, index, static_cast<int>(k));
        }
        // Known only after the children are in. With canvas 0, panel 1, and button 2 and label 3
        // in the panel, the panel's end is 4 and the button's is 3, so skipping the panel jumps to
        // 4.
        nodes[static_cast<std::size_t>(index)].end = static_cast<int>(nodes.size());
    }

    // A canvas without a RectTransform gives an empty tree. The states are sized with the nodes
    // because Walk uses one index for both.
    void Build(Canvas& canvas) {
        nodes.clear();
        if (RectTransform* rt = RectTransform::Of(canvas.GetGameObject())) Add(*rt, -1, -1);
        states.resize(nodes.size());
    }

    // Calls visit(node, state, graphic, masks) in draw order; a false answer skips the node's subtree.
    // Answers false, part way, when an object was given another parent or children since the tree
    // was built: the caller rebuilds it and walks again.
    template <bool HitsOnly, class V>
    bool Walk(const UiSpace& root, V&& visit, std::size_t& visited) {
        visited = 0;
        const int n = static_cast<int>(nodes.size());
        for (int i = 0; i < n;) {
            const Node& f = nodes[static_cast<std::size_t>(i)];
            NodeState& s = states[static_cast<std::size_t>(i)];
            // The index into Children() is in range because the parent node comes earlier in the
            // walk and its child count has just been matched. The canvas node has sibling index
            // -1, so its parent pointer is compared but never followed.
            if (f.transform->Parent() != f.parentTransform || f.transform->ChildCount() != f.childCount ||
                (f.siblingIndex >= 0 &&
                 f.parentTransform->Children()[static_cast<std::size_t>(f.siblingIndex)] != f.transform))
                return false;
            // A disabled nested canvas hides its whole subtree. The root is exempt here because
            // LiveRoots has already checked it.
            if (f.canvas && f.parent >= 0 && !f.canvas->Enabled()) {
                i = f.end;
                continue;
            }
            const NodeState* p = f.parent < 0 ? nullptr : &states[static_cast<std::size_t>(f.parent)];
            if (!p) {
                s = NodeState{};
            } else {
                // States are reused between walks, so the inherited fields are overwritten each
                // time; otherwise the last walk's group and mask results would leak into this one.
                s.alpha = p->alpha;
                s.blocks = p->blocks;
                s.clipped = p->childClipped;
                s.clip = p->childClip;
            }
            if (CanvasGroup* g = f.group; g && g->Enabled()) {
                // Alpha multiplies down the tree: a group of 0.5 inside another of 0.5 gives 0.25,
                // or 0.5 if the inner one ignores its parents. Blocking needs each group in the
                // chain to agree, unless a group ignores those above it.
                if (g->IgnoreParentGroups()) {
                    s.alpha = g->Alpha();
                    s.blocks = g->BlocksRaycasts();
                } else {
                    s.alpha *= g->Alpha();
                    s.blocks = s.blocks && g->BlocksRaycasts();
                }
            }
            Graphic* graphic = f.graphic && f.graphic->Enabled() ? f.graphic : nullptr;
            const bool masks = f.mask && f.mask->Enabled();
            // A hit test has nothing to find on a leaf that takes no ray casts (most labels).
            if constexpr (HitsOnly) {
                // The skipped state stays incomplete, which does no harm since a leaf has no
                // children to read it.
                if (f.end == i + 1 && !masks && !(graphic && s.blocks && graphic->RaycastTarget())) {
                    ++visited;
                    ++i;
                    continue;
                }
            }
            s.space = p ? p->space.Child(*f.rect, *f.transform) : root;
            // Only what is drawn, hit or clips needs its rectangle.
            if (graphic || masks) s.screen = s.space.ScreenRect();
            s.childClipped = s.clipped || masks;
            // Nested masks narrow the clip step by step: x from 0 to 100 inside x from 50 to 200
            // leaves 50 to 100. A first mask uses its own rectangle, and a node without a mask
            // hands on what it inherited.
            s.childClip = !masks ? s.clip : s.clipped ? Engine::Rect::Intersect(s.clip, s.screen) : s.screen;
            ++visited;
            // The next index is either the first child, or the next sibling if there are no
            // children; a refusal jumps past the whole subtree.
            i = visit(f, s, graphic, masks) ? i + 1 : f.end;
        }
        return true;
    }

    // Walks the tree and, if it proves stale part way, rebuilds it and walks once more. `restart`
    // lets the caller drop what the abandoned walk collected, and the count returned covers the
    // second walk alone, since Walk starts it from zero.
    template <bool HitsOnly, class V>
    std::size_t WalkFresh(Canvas& canvas, const UiSpace& root, V&& visit, const std::function<void()>& restart) {
        std::size_t visited = 0;
        if (!Walk<HitsOnly>(root, visit, visited)) {
            Build(canvas);
            restart();
            Walk<HitsOnly>(root, visit, visited);
        }
        return visited;
    }
};

EventSystem::EventSystem(Runtime& runtime) : _runtime(runtime), _fonts(runtime.GetLog()) {
    if (!runtime.GetSystem<Input>())
        runtime.GetLog().Warning("EventSystem: no Input system yet; add Input first so taps are seen the frame they happen");
    // Picks up canvases that were enabled before this system existed and so had nobody to announce
    // themselves to.
    for (Canvas* c : runtime.FindObjectsOfType<Canvas>()) AddCanvas(*c);
    AttachRenderer();
}

// The renderer keeps no pass past the runtime, and systems go together with it, so the pass is not
// removed here: the renderer may already be gone.
EventSystem::~EventSystem() = default;

// Called from the constructor and again on each PollInput, so a renderer added later still gets
// the pass. A nonzero _overlayPass marks it as registered and prevents a second one, which would
// draw the UI twice.
void EventSystem::AttachRenderer() {
    if (_overlayPass) return;
    if (auto* renderer = _runtime.GetSystem<Renderer>())
        _overlayPass = renderer->AddOverlayPass([this](DrawContext& dc) { Draw(dc); });
}

Vector2 EventSystem::ScreenSize() const {
    if (auto* renderer = _runtime.GetSystem<Renderer>())
        return {static_cast<float>(renderer->ScreenWidth()), static_cast<float>(renderer->ScreenHeight())};
    return _screenSize;
}

// The renderer's default font is fetched on first use instead of in the constructor, because the
// renderer may join the runtime after this system. The lookup is made once.
UiFonts& EventSystem::Fonts() {
    if (!_fontsReady) {
        _fontsReady = true;
        if (auto* renderer = _runtime.GetSystem<Renderer>()) _fonts.SetRegular(renderer->DefaultFont());
    }
    return _fonts;
}

// A canvas already in the list keeps its sequence number. One that was removed and comes back gets
// a new, higher number, so it is drawn above others of the same sorting order.
void EventSystem::AddCanvas(Canvas& canvas) {
    for (const Entry& e : _canvases)
        if (e.canvas.Get() == &canvas) return;
    _canvases.push_back({&canvas, ++_nextSequence, nullptr});
}

// Also drops entries whose canvas has died. Changing the list invalidates the Entry pointers that
// LiveRoots hands out, so those must not be kept across calls.
void EventSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(_canvases, [&](const Entry& e) { return !e.canvas || e.canvas.Get() == &canvas; });
}

std::vector<EventSystem::Entry*> EventSystem::LiveRoots() const {
    std::vector<Entry*> live;
    for (const Entry& e : _canvases) {
        Canvas* c = e.canvas.Get();
        if (!c || !c->IsActiveAndEnabled() || c->GetGameObject().IsDestroyQueued() || !c->IsRootCanvas()) continue;
        // The const is cast away because the const hit tests build and store the cached tree in
        // the entry through TreeOf.
        live.push_back(const_cast<Entry*>(&e));
    }
    // Lowest first, which is drawing order; the hit tests go through the result backwards. Equal
    // sorting orders fall back to the order of registration.
    std::stable_sort(live.begin(), live.end(), [](const Entry* a, const Entry* b) {
        int oa = a->canvas->SortingOrder(), ob = b->canvas->SortingOrder();
        return oa != ob ? oa < ob : a->sequence < b->sequence;
    });
    return live;
}

std::vector<Canvas*> EventSystem::RootCanvases() const {
    std::vector<Canvas*> out;
    for (Entry* e : LiveRoots()) out.push_back(e->canvas.Get());
    return out;
}

EventSystem::CanvasTree& EventSystem::TreeOf(Entry& entry) const {
    if (!entry.tree) entry.tree = std::make_shared<CanvasTree>();
    CanvasTree& tree = *entry.tree;
    // A new tree has epoch 0 while _structureEpoch starts at 1, so its first use always builds it.
    if (tree.epoch != _structureEpoch || tree.canvas != entry.canvas.Get()) {
        tree.Build(*entry.canvas);
        tree.epoch = _structureEpoch;
        tree.canvas = entry.canvas.Get();
    }
    return tree;
}

// Collects hits in draw order within each canvas and turns them round at the end, while the
// canvases themselves are visited from the top down. The front of the result is therefore the
// topmost hit.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 point) const {
    std::vector<RaycastResult> out;
    const Vector2 screen = ScreenSize();
    auto roots = LiveRoots();
    _lastVisits = 0;
    std::vector<std::pair<GameObject*, Graphic*>> hits;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        Canvas& canvas = *(*it)->canvas;
        CanvasTree& tree = TreeOf(**it);
        hits.clear();
        _lastVisits += tree.WalkFresh<true>(canvas, UiSpace::Root(screen, canvas.ScaleFactor(screen)),
                                 [&](const CanvasTree::Node& f, const NodeState& s, Graphic* g, bool masks) {
                                     // The point must lie inside the clip inherited from the masks
                                     // above and inside the graphic's own rectangle before the
                                     // graphic's HitTest has its say.
                                     bool inClip = !s.clipped || s.clip.Contains(point);
                                     if (g && s.blocks && inClip && g->RaycastTarget() && s.screen.Contains(point) &&
                                         g->HitTest({s.space, s.screen, s.alpha}, point))
                                         hits.emplace_back(f.object, g);
                                     // Nothing below a mask that the point misses can be hit.
                                     return inClip && !(masks && !s.screen.Contains(point));
                                 },
                                 [&] { hits.clear(); });
        // Hits on panel, button and label, in that draw order, come out as label with depth 2,
        // button 1, panel 0. Depth counts hits at this point, not nodes of the tree.
        for (std::size_t i = hits.size(); i-- > 0;)
            out.push_back({hits[i].first, hits[i].second, &canvas, canvas.SortingOrder(), static_cast<int>(i)});
    }
    return out;
}

bool EventSystem::IsPointerOverWidget(Vector2 point) const {
    const Vector2 screen = ScreenSize();
    auto roots = LiveRoots();
    _lastVisits = 0;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        Canvas& canvas = *(*it)->canvas;
        CanvasTree& tree = TreeOf(**it);
        bool found = false;
        _lastVisits += tree.WalkFresh<true>(canvas, UiSpace::Root(screen, canvas.ScaleFactor(screen)),
                                 [&](const CanvasTree::Node&, const NodeState& s, Graphic* g, bool masks) {
                                     // Walk has no early exit, so after the first hit each further
                                     // node is refused, which skips its subtree and ends the walk
                                     // quickly. Order inside a canvas does not matter for a yes or
                                     // no answer.
                                     if (found) return false;
                                     bool inClip = !s.clipped || s.clip.Contains(point);
                                     if (g && s.blocks && inClip && g->RaycastTarget() && s.screen.Contains(point) &&
                                         g->HitTest({s.space, s.screen, s.alpha}, point))
                                         found = true;
                                     return inClip && !(masks && !s.screen.Contains(point));
                                 },
                                 [&] { found = false; });
        if (found) return true;
    }
    return false;
}

bool EventSystem::IsPointerOverWidget() const {
    auto* input = _runtime.GetSystem<Input>();
    return input && IsPointerOverWidget(input->MousePosition().XY());
}

GameObject* EventSystem::TopmostAt(Vector2 position) const {
    auto hits = RaycastAll(position);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = _selected.Get();
    if (old == object) return;
    // Stored before the callbacks run, so that a handler asking for the selection sees the new
    // one. If OnDeselect selects something else, the check below keeps the outdated OnSelect from
    // being sent.
    _selected = object;
    Execute<ISelectHandler>(old, [](ISelectHandler& h) { h.OnDeselect(); });
    if (object && _selected.Get() == object) Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

// Press, move and release are handled in that order within one frame, so a tap that goes down and
// up between two frames still gives a full click.
void EventSystem::PollInput() {
    AttachRenderer();
    auto* input = _runtime.GetSystem<Input>();
    if (!input) return;
    Vector2 position = input->MousePosition().XY();
    bool down = input->GetMouseButtonDown(0), held = input->GetMouseButton(0), up = input->GetMouseButtonUp(0);
    _pointer.delta = position - _lastPosition;
    _pointer.position = position;
    if (down) Press(position);
    if (_pointer.pressed && (held || up)) Move(position, held);
    if (up && _pointer.pressed) Release(position);
    _lastPosition = position;
}

void EventSystem::Press(Vector2 position) {
    GameObject* target = TopmostAt(position);
    PointerEventData& p = _pointer;
    // Starts from a blank record, so nothing of the last press survives and the delta is zero. The
    // Move that follows in the same frame thus sends no OnDrag.
    p = PointerEventData{};
    p.position = position;
    p.pressPosition = position;
    p.pressed = true;
    p.eligibleForClick = true;
    p.rawPointerPress = target;
    p.pointerEnter = target;
    _lastPosition = position;

    // A press on something that cannot be selected, or on nothing, passes null and so clears the
    // selection.
    SetSelectedGameObject(FindHandler<ISelectHandler>(target));

    // An object that handles pointer down is preferred as the press target. The click handler is
    // looked up only if there is none, and then no OnPointerDown is sent.
    GameObject* press = FindHandler<IPointerDownHandler>(target);
    if (press) Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    else press = FindHandler<IPointerClickHandler>(target);
    p.pointerPress = press;

    // Found separately from the press target, so a button inside a scroll view can hold the press
    // while the scroll view waits for a drag.
    GameObject* drag = FindHandler<IDragHandler>(target);
    p.pointerDrag = drag;
    if (drag)
        Execute<IInitializePotentialDragHandler>(drag,
                                                 [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

void EventSystem::Move(Vector2 position, bool held) {
    PointerEventData& p = _pointer;
    if (held) p.pointerEnter = TopmostAt(position);
    GameObject* drag = p.pointerDrag.Get();
    // With the default threshold of 10, a press at (100, 100) becomes a drag at (106, 108),
    // exactly 10 pixels away.
    if (drag && !p.dragging && Vector2::Distance(position, p.pressPosition) >= _dragThreshold) {
        p.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        // A drag taken by another object (the scroll view around a button) ends the press: no click.
        if (GameObject* press = p.pointerPress.Get(); press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
            p.eligibleForClick = false;
            p.pointerPress = nullptr;
        }
    }
    // Reads pointerDrag through its Ref again, since OnBeginDrag may have destroyed the object.
    // The delta is one frame's movement, so the first OnDrag does not include the whole distance
    // since the press.
    if (p.dragging && p.delta != Vector2{})
        Execute<IDragHandler>(p.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(p); });
}

void EventSystem::Release(Vector2 position) {
    PointerEventData& p = _pointer;
    GameObject* press = p.pointerPress.Get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    // The hit test is repeated at the release point, and the click needs the same handler as the
    // press. Moving from a button's label to its icon still clicks; sliding off the button does
    // not.
    GameObject* clickHandler = FindHandler<IPointerClickHandler>(TopmostAt(position));
    if (press && press == clickHandler && p.eligibleForClick)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    // Comes after the click. An object that took both the press and the drag can receive
    // OnPointerClick and then OnEndDrag for the same release.
    if (p.dragging) Execute<IEndDragHandler>(p.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    // Keeps nothing but the position, so `pressed` is false and later frames send no Move or
    // Release until the next press.
    PointerEventData released;
    released.position = position;
    p = released;
}

void EventSystem::Draw(DrawContext& context) {
    UiPainter painter(context, Fonts());
    const Vector2 screen = ScreenSize();
    std::size_t visits = 0;
    for (Entry* entry : LiveRoots()) {
        Canvas& canvas = *entry->canvas;
        CanvasTree& tree = TreeOf(*entry);
        visits += tree.WalkFresh<false>(canvas, UiSpace::Root(screen, canvas.ScaleFactor(screen)),
                            [&](const CanvasTree::Node&, const NodeState& s, Graphic* g, bool) {
                                if (s.alpha <= 0) return false;
                                // Masks further down can only narrow an empty clip, so nothing in
                                // this subtree could show.
                                if (s.clipped && s.clip.Empty()) return false;
                                if (g) {
                                    // Pushed and popped around each graphic instead of once per
                                    // mask, because the flat walk has no moment at which it leaves
                                    // a subtree.
                                    if (s.clipped) context.PushClipRect(s.clip);
                                    g->DrawUi(painter, {s.space, s.screen, s.alpha});
                                    if (s.clipped) context.PopClipRect();
                                }
                                return true;
                            },
                            [] {});
        context.ResetClips();
    }
    _lastVisits = visits;
}

void EventSystem::TextEntered(std::string_view utf8) {
    Execute<ITextInputHandler>(_selected.Get(), [&](ITextInputHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::KeyPressed(TextKey key) {
    Execute<ITextInputHandler>(_selected.Get(), [&](ITextInputHandler& h) { h.OnTextKey(key); });
}

// Applies the same active and enabled test as Execute, so a true answer means typed text has a
// component to go to.
bool EventSystem::WantsTextInput() const {
    GameObject* selected = _selected.Get();
    if (!selected) return false;
    for (const auto& c : selected->Components())
        if (dynamic_cast<ITextInputHandler*>(c.get()) && c->IsActiveAndEnabled()) return true;
    return false;
}

// The last fallback equals the event system's initial _screenSize, so layout gets the same size
// with or without that system when there is no renderer.
Vector2 UiScreenSize(Runtime& runtime) {
    if (auto* events = runtime.GetSystem<EventSystem>()) return events->ScreenSize();
    if (auto* renderer = runtime.GetSystem<Renderer>())
        return {static_cast<float>(renderer->ScreenWidth()), static_cast<float>(renderer->ScreenHeight())};
    return {540, 960};
}

bool IsPointerOverUi(Runtime& runtime, Vector2 screenPoint) {
    auto* events = runtime.GetSystem<EventSystem>();
    return events && events->IsPointerOverWidget(screenPoint);
}

}  // namespace Engine
