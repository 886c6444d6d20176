/*
 * Owns the game objects in one store and drives them through creation, activation, frames and
 * teardown. Step runs a frame in a fixed order: input, scene changes, Start, fixed steps, Update,
 * streams and tasks, tweens, LateUpdate, rendering and last the queued destruction. Activation
 * puts a component on three per-frame lists of plain pointers; flags on the component say which
 * entries still count, and CompactLists drops the rest. DestroyBatch clears those lists and the
 * start queue before it frees what they point at. Hooks may create, disable or destroy objects, so
 * several loops around them walk snapshots of weak Refs.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/rx/FrameStreams.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

namespace {
// Lists a parent ahead of its children. Callers that run hooks work on this flat copy, because a
// hook may reparent objects and so change the child lists during the walk.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.GetTransform().Children()) CollectSubtree(child->GetGameObject(), out);
}

template <class Fn>
void ForSubtree(GameObject& root, Fn&& fn) {
    fn(root);
    for (Transform* child : root.GetTransform().Children()) ForSubtree(child->GetGameObject(), fn);
}
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : _clock(options.clock ? std::move(options.clock) : std::make_unique<ManualClock>()),
      _random(options.seed),
      _headless(options.headless) {
    _log.SetEcho(options.echoLog);
    _frameStreams = std::make_unique<Rx::FrameStreams>();
    _scheduler = std::make_unique<Tasks::Scheduler>(_time, _log);
    _tweens = std::make_unique<Tween::TweenManager>(_time, _random);
    _scenes = std::make_unique<SceneManager>(*this);
}

Runtime::~Runtime() {
    // After Quit the flag is already set and the hooks have run, so the batch is skipped.
    // Otherwise only roots are passed; the batch gathers their subtrees itself.
    if (!_tornDown) {
        _tornDown = true;
        std::vector<GameObject*> all;
        for (auto& o : _objects)
            if (o && !o->GetTransform().Parent()) all.push_back(o.get());
        DestroyBatch(all, {}, false);
    }
    _scheduler.reset();
    _tweens.reset();
}

// Keeps an exception from one component's hook out of the frame loop: it is logged with type, hook
// and object name, and false is returned. State flags set before the call stay set, so a failed
// Awake or Start is not tried again.
template <class Fn>
bool Runtime::SafeCall(Component& c, const char* hook, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        _log.Error(std::string(c.TypeName()) + "." + hook + " on '" + c.GetGameObject().Name() + "' failed: " + e.what());
    } catch (...) {
        _log.Error(std::string(c.TypeName()) + "." + hook + " on '" + c.GetGameObject().Name() + "' failed");
    }
    return false;
}

// Stores the object without running hooks: _created stays false until Activate, which leaves time
// to add components and children. With no scene given it uses the active one, and makes "Untitled"
// if there is none.
GameObject& Runtime::CreateGameObjectDeferred(std::string name, Scene* scene) {
    if (!scene) scene = _scenes->GetActiveScene();
    if (!scene) scene = &_scenes->CreateScene("Untitled");
    auto owned = std::make_unique<GameObject>(*this, *scene, std::move(name));
    GameObject& o = *owned;
    // Equals the slot the push below fills: with 4 objects stored, the new one gets 4.
    // DestroyBatch needs it to remove an object without a search.
    o._index = _objects.size();
    _objects.push_back(std::move(owned));
    scene->_roots.push_back(&o);
    return o;
}

GameObject& Runtime::CreateGameObject(std::string name, Scene* scene) {
    GameObject& o = CreateGameObjectDeferred(std::move(name), scene);
    Activate(o);
    return o;
}

void Runtime::Activate(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    Ref<GameObject> rootRef(&root);
    // Set on the whole subtree before any hook runs, so a component that an Awake adds to an
    // active object is activated by Attach. The snapshots below would miss it.
    for (GameObject* g : subtree) g->_created = true;
    if (Transform* p = root.GetTransform().Parent()) root.RefreshActiveInHierarchy(p->GetGameObject().ActiveInHierarchy());
    else root.RefreshActiveInHierarchy(true);
    std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
    // State is read again for each object as its turn comes, since an earlier Awake may have
    // destroyed or deactivated it. Each component gets both Awake and OnEnable before the next one
    // gets Awake.
    for (auto& g : refs) {
        if (!g || !g->ActiveInHierarchy() || g->_destroyQueued) continue;
        std::vector<Ref<Component>> comps;
        for (auto& c : g->_components) comps.emplace_back(c.get());
        for (auto& c : comps)
            if (c) ActivateComponent(*c);
    }
}

// Covers inactive objects and disabled components too, since those may be activated later without
// passing through here.
void Runtime::InjectHierarchy(GameObject& root, DI::Container& container) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* g : subtree)
        for (auto& c : g->_components) SafeCall(*c, "Inject", [&] { c->Inject(container); });
}

// Safe to call again on a component already awake and enabled: the flags make it do nothing. Awake
// needs only an active object, so a disabled component gets it as well; OnEnable, the frame lists
// and Start wait until it is enabled.
void Runtime::ActivateComponent(Component& c) {
    if (&c == &c.GetGameObject().GetTransform()) return;
    Ref<Component> self(&c);
    if (!c._awoken) {
        c._awoken = true;
        SafeCall(c, "Awake", [&] { c.Awake(); });
        if (!self) return;
    }
    if (c.IsActiveAndEnabled() && !c._onEnableCalled) {
        // Set before the call so that a nested activation from inside OnEnable does not run the
        // hook twice.
        c._onEnableCalled = true;
        SafeCall(c, "OnEnable", [&] { c.OnEnable(); });
        // OnEnable may have destroyed the component or switched it off again; it must then not
        // enter the lists or the start queue.
        if (!self || !c.IsActiveAndEnabled()) return;
        Subscribe(c);
        if (!c._started && !c._startQueued) {
            c._startQueued = true;
            _startQueue.push_back(&c);
        }
    }
}

// Does nothing unless OnEnable ran, which keeps the two hooks paired. The list entries are only
// marked stale by the zero mask; CompactLists removes them later. An entry in the start queue
// stays and is checked again in RunStarts.
void Runtime::DeactivateComponent(Component& c) {
    if (!c._onEnableCalled) return;
    c._onEnableCalled = false;
    c._hookMask = 0;
    _listsDirty = true;
    SafeCall(c, "OnDisable", [&] { c.OnDisable(); });
}

void Runtime::Subscribe(Component& c) {
    c._hookMask = HookUpdate | HookFixed | HookLate;
    // A component disabled and enabled again before the lists are compacted still has its old
    // entry. _inLists records that, so only the mask is restored and it is not called twice a
    // frame.
    if (!(c._inLists & HookUpdate)) _update.push_back(&c);
    if (!(c._inLists & HookFixed)) _fixed.push_back(&c);
    if (!(c._inLists & HookLate)) _late.push_back(&c);
    c._inLists = HookUpdate | HookFixed | HookLate;
}

void Runtime::ApplyActiveChange(GameObject& object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    std::vector<std::pair<Ref<GameObject>, bool>> before;
    before.reserve(subtree.size());
    // The old values must be saved before the refresh below overwrites them; the difference
    // decides who gets hooks. A child with its own active flag off reads false both before and
    // after its parent is switched on, so it is left alone.
    for (GameObject* g : subtree) before.emplace_back(g, g->_activeInHierarchy);
    Transform* p = object.GetTransform().Parent();
    object.RefreshActiveInHierarchy(p ? p->GetGameObject().ActiveInHierarchy() : true);
    for (auto& [g, was] : before) {
        if (!g || !g->_created || g->_destroyQueued) continue;
        bool now = g->_activeInHierarchy;
        if (was == now) continue;
        std::vector<Ref<Component>> comps;
        for (auto& c : g->_components) comps.emplace_back(c.get());
        for (auto& c : comps) {
            if (!c) continue;
            if (now) ActivateComponent(*c);
            else DeactivateComponent(*c);
        }
    }
}

// Expects the Transform to hold its new parent already. Keeps the rule that a scene's _roots lists
// just its parentless objects, moves the subtree to the parent's scene if that differs, then
// applies any change in active state.
void Runtime::Reparented(GameObject& object) {
    Transform* parent = object.GetTransform().Parent();
    Scene& oldScene = object.GetScene();
    auto& roots = oldScene._roots;
    // Searched from the back: the object given a parent is nearly always one just created, so
    // building a hierarchy of many objects costs no search over every root before it.
    if (auto it = std::find(roots.rbegin(), roots.rend(), &object); it != roots.rend()) roots.erase(std::next(it).base());
    if (parent) {
        if (&parent->GetGameObject().GetScene() != &oldScene) SetSceneRecursive(object, parent->GetGameObject().GetScene());
    } else {
        object.GetScene()._roots.push_back(&object);
    }
    if (object._created) ApplyActiveChange(object);
}

void Runtime::SetSceneRecursive(GameObject& object, Scene& scene) {
    object._scene = &scene;
    for (Transform* c : object.GetTransform().Children()) SetSceneRecursive(c->GetGameObject(), scene);
}

void Runtime::MoveGameObjectToScene(GameObject& object, Scene& scene) {
    // Detached first, because only a root may be listed in a scene's _roots and a child has to
    // share its parent's scene.
    if (object.GetTransform().Parent()) object.GetTransform().SetParent(nullptr, true);
    auto& roots = object.GetScene()._roots;
    roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
    SetSceneRecursive(object, scene);
    scene._roots.push_back(&object);
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object.GetTransform().Root()->GetGameObject();
    MoveGameObjectToScene(*root, _scenes->DontDestroyOnLoadScene());
}

void Runtime::Destroy(GameObject& object) {
    if (object._destroyQueued) return;
    // The whole subtree is flagged at once, so searches and frame hooks skip it for the rest of
    // the frame, but only the top object is queued. The memory stays until the queue is processed.
    ForSubtree(object, [](GameObject& g) { g._destroyQueued = true; });
    _destroyObjects.emplace_back(&object);
}

void Runtime::Destroy(Component& component) {
    if (&component == &component.GetGameObject().GetTransform()) {
        _log.Warning("Destroying the Transform of '" + component.GetGameObject().Name() + "' is not allowed");
        return;
    }
    if (component._destroyQueued) return;
    component._destroyQueued = true;
    _destroyComponents.emplace_back(&component);
}

void Runtime::DestroyImmediate(GameObject& object) { DestroyBatch({&object}, {}, false); }

// Tears down in stages: hooks for everything doomed, then removal from the frame lists, the start
// queue and the hierarchy, and only then the freeing. With drainQueue it also takes in whatever is
// queued, including what the hooks themselves queue.
void Runtime::DestroyBatch(std::vector<GameObject*> objects, std::vector<Component*> components, bool drainQueue) {
    // Membership of the batch is a flag on each object and component, so the cost grows with the
    // batch, not with its square.
    TeardownScratch local;
    // The shared scratch vectors save allocations, but a hook may start another batch while this
    // one is using them. A nested batch therefore works on its own local set.
    TeardownScratch& scratch = _teardownDepth == 0 ? _teardownScratch : local;
    ++_teardownDepth;
    struct DepthGuard {
        int& depth;
        ~DepthGuard() { --depth; }
    } depthGuard{_teardownDepth};
    std::vector<GameObject*>& doomed = scratch.doomed;
    std::vector<Component*>& doomedComponents = scratch.doomedComponents;
    std::vector<GameObject*>& subtree = scratch.subtree;
    doomed.clear();
    doomedComponents.clear();
    auto teardownObjects = [&](const std::vector<GameObject*>& roots) {
        // Plain pointers: a doomed object is freed only by the batch that doomed it (a batch begun
        // by a hook skips whatever is doomed already), so none of them goes while the hooks run.
        subtree.clear();
        for (GameObject* r : roots) CollectSubtree(*r, subtree);
        // Marks where this round's additions start, so a later round does not repeat earlier
        // hooks: with 3 doomed already and 2 added, the loops below visit indexes 3 and 4. Every
        // OnDisable of a round runs before its first OnDestroy.
        const std::size_t first = doomed.size();
        for (GameObject* g : subtree)
            if (!g->_doomed) {
                g->_doomed = true;
                g->_destroyQueued = true;
                doomed.push_back(g);
            }
        for (std::size_t i = first; i < doomed.size(); ++i)
            for (auto& c : doomed[i]->_components) DeactivateComponent(*c);
        for (std::size_t i = first; i < doomed.size(); ++i)
            for (auto& c : doomed[i]->_components)
                if (c->_awoken) {
                    // Cleared first so OnDestroy runs at most once, even when the component is
                    // also queued on its own. A component that never had Awake gets no OnDestroy.
                    c->_awoken = false;
                    SafeCall(*c, "OnDestroy", [&] { c->OnDestroy(); });
                }
    };
    auto teardownComponents = [&](const std::vector<Component*>& comps) {
        for (Component* c : comps) {
            if (c->_doomed) continue;
            c->_doomed = true;
            doomedComponents.push_back(c);
            c->_destroyQueued = true;
            DeactivateComponent(*c);
            if (c->_awoken) {
                c->_awoken = false;
                SafeCall(*c, "OnDestroy", [&] { c->OnDestroy(); });
            }
        }
    };
    teardownObjects(objects);
    teardownComponents(components);
    // Repeats until both queues are empty, as an OnDestroy may call Destroy again.
    while (drainQueue && (!_destroyObjects.empty() || !_destroyComponents.empty())) {
        std::vector<GameObject*> more;
        for (auto& r : _destroyObjects)
            if (r && !r->_doomed) more.push_back(r.Get());
        std::vector<Component*> moreComps;
        for (auto& r : _destroyComponents)
            if (r) moreComps.push_back(r.Get());
        // Emptied before the hooks run, so that what they queue is kept for the next round instead
        // of being wiped.
        _destroyObjects.clear();
        _destroyComponents.clear();
        teardownObjects(more);
        teardownComponents(moreComps);
    }
    // Nothing may point at the doomed ones from the frame lists once their memory goes.
    for (GameObject* g : doomed)
        for (auto& c : g->_components) c->_hookMask = 0;
    for (Component* c : doomedComponents) c->_hookMask = 0;
    _listsDirty = true;
    CompactLists();
    auto inDoomed = [](Component* c) { return c->_destroyQueued || c->GetGameObject()._doomed; };
    // The start queue holds plain pointers, so entries must go before their components are freed.
    _startQueue.erase(std::remove_if(_startQueue.begin(), _startQueue.end(), inDoomed), _startQueue.end());

    for (Component* c : doomedComponents) {
        GameObject& g = c->GetGameObject();
        // A component on a doomed object is freed together with that object below.
        if (g._doomed) continue;
        auto it = std::find_if(g._components.begin(), g._components.end(), [&](auto& p) { return p.get() == c; });
        if (it != g._components.end()) {
            (*it)->EndLifetime();
            g._components.erase(it);
        }
    }
    // Out of the hierarchy: each surviving parent's children and each scene's roots are compacted
    // once, however many of them go.
    std::vector<Transform*>& parents = scratch.parents;
    std::vector<Scene*>& scenes = scratch.scenes;
    parents.clear();
    scenes.clear();
    // Only parents that survive are collected, since a doomed parent's child list goes with it.
    // The lists may hold repeats: ten children of one parent add it ten times, and the sort and
    // unique below leave one.
    for (GameObject* g : doomed) {
        Transform& t = g->GetTransform();
        if (Transform* p = t._parent) {
            if (!p->GetGameObject()._doomed) parents.push_back(p);
            t._parent = nullptr;
        } else {
            scenes.push_back(g->_scene);
        }
    }
    auto unique = [](auto& list) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    };
    unique(parents);
    unique(scenes);
    for (Transform* p : parents)
        std::erase_if(p->_children, [](const Transform* c) { return c->GetGameObject()._doomed; });
    for (Scene* scene : scenes) std::erase_if(scene->_roots, [](const GameObject* g) { return g->_doomed; });
    // Children before parents.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        GameObject* g = *it;
        for (auto& c : g->_components) c->EndLifetime();
        g->EndLifetime();
        // Read after the EndLifetime calls, whose hooks could remove other objects and so move
        // this one to another slot.
        std::size_t idx = g->_index;
        // The last object fills the gap, which avoids shifting the store. Removing slot 1 of 5
        // moves slot 4 to 1, corrects its _index and pops the end. Store order is therefore not
        // creation order once something has been removed.
        if (idx != _objects.size() - 1) {
            std::swap(_objects[idx], _objects.back());
            _objects[idx]->_index = idx;
        }
        _objects.pop_back();
    }
}

void Runtime::ProcessDestroyQueue() {
    if (_destroyObjects.empty() && _destroyComponents.empty()) return;
    DestroyBatch({}, {}, true);
}

void Runtime::CompactLists() {
    if (!_listsDirty) return;
    _listsDirty = false;
    // Keeps the order of the remaining entries. Clearing the _inLists bit along with the entry is
    // what lets Subscribe add the component again later.
    auto compact = [](std::vector<Component*>& list, unsigned char bit) {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [bit](Component* c) {
                                      if (c->_hookMask & bit) return false;
                                      c->_inLists &= static_cast<unsigned char>(~bit);
                                      return true;
                                  }),
                   list.end());
    };
    compact(_update, HookUpdate);
    compact(_fixed, HookFixed);
    compact(_late, HookLate);
}

void Runtime::RunStarts() {
    if (_startQueue.empty()) return;
    // A component queued by one of these Start calls waits for the next frame, since the member
    // queue is emptied before the loop.
    std::vector<Ref<Component>> queue(_startQueue.begin(), _startQueue.end());
    _startQueue.clear();
    for (auto& r : queue) {
        Component* c = r.Get();
        if (!c) continue;
        // Reset even when Start is skipped: a component that is inactive now can then be queued
        // again by its next activation.
        c->_startQueued = false;
        if (c->_started || !c->IsActiveAndEnabled()) continue;
        c->_started = true;
        SafeCall(*c, "Start", [&] { c->Start(); });
    }
}

void Runtime::RunHook(std::vector<Component*>& list, Hook hook) {
    // Components added during the loop wait for the next frame.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // A component activated during the frame is already listed but has not had Start, so it is
        // passed over until RunStarts has reached it.
        if (!(c->_hookMask & hook) || !c->_started || c->_destroyQueued) continue;
        if (!c->_enabled || !c->_gameObject->_activeInHierarchy) continue;
        switch (hook) {
            case HookUpdate: SafeCall(*c, "Update", [&] { c->Update(); }); break;
            case HookFixed: SafeCall(*c, "FixedUpdate", [&] { c->FixedUpdate(); }); break;
            case HookLate: SafeCall(*c, "LateUpdate", [&] { c->LateUpdate(); }); break;
        }
        // The hook's own bit may have been cleared during the call; the entry is then dropped by
        // the compaction below.
        if (!(c->_hookMask & hook)) _listsDirty = true;
    }
    CompactLists();
}

namespace {
double SecondsBetween(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}
}  // namespace

void Runtime::Step() {
    if (_tornDown) return;
    using Clock = std::chrono::steady_clock;
    const auto frameStart = Clock::now();
    // Game time comes from _clock, while steady_clock serves only the timings, so a manual clock
    // still gives real measurements.
    _time.BeginFrame(_clock->NextFrameSeconds());
    for (auto& s : _systems) s->PollInput();
    _frameTimings.sceneLoad = _scenes->HasPending();
    // Comes before RunStarts so that components activated by a scene change get Start in this same
    // frame.
    _scenes->ProcessPending();
    RunStarts();

    constexpr double fixed = Time::FixedDeltaTime();
    constexpr int maxFixedSteps = 8;
    _fixedAccumulator += _time.DeltaTime();
    int steps = 0;
    const auto physicsStart = Clock::now();
    // Whole steps are taken from the accumulated time and the rest is carried over: with a step of
    // 0.02 s, 0.05 s gives two steps and leaves 0.01 s. The small tolerance keeps rounding from
    // delaying a step that is just due.
    while (_fixedAccumulator >= fixed - 1e-7 && steps < maxFixedSteps) {
        RunHook(_fixed, HookFixed);
        for (auto& s : _systems) s->FixedStep(static_cast<float>(fixed));
        _fixedAccumulator -= fixed;
        ++steps;
    }
    // After a long stall, drop what the step budget could not catch up rather than spiral.
    if (steps == maxFixedSteps && _fixedAccumulator > fixed) _fixedAccumulator = 0;
    const auto physicsEnd = Clock::now();

    RunHook(_update, HookUpdate);
    _frameStreams->FireUpdate();
    _scheduler->Tick();

    // Tweens move before LateUpdate, so late hooks and rendering see this frame's values.
    _tweens->Advance();
    RunHook(_late, HookLate);
    for (auto& s : _systems) s->LateUpdate();
    const auto renderStart = Clock::now();
    for (auto& s : _systems) s->Render();
    for (auto& s : _systems) s->EndOfFrame();
    const auto renderEnd = Clock::now();
    // Left until after rendering, so pointers to objects queued for destruction earlier in the
    // frame hold until here.
    ProcessDestroyQueue();
    // Tasks owned by what was just destroyed are freed now rather than when their wait comes due.
    _scheduler->ReleaseDead();
    const auto frameEnd = Clock::now();
    _frameTimings.physics = SecondsBetween(physicsStart, physicsEnd);
    _frameTimings.render = SecondsBetween(renderStart, renderEnd);
    _frameTimings.total = SecondsBetween(frameStart, frameEnd);
    // Whatever is neither physics nor rendering, so input, scene changes and destruction count
    // here too.
    _frameTimings.update = std::max(0.0, _frameTimings.total - _frameTimings.physics - _frameTimings.render);
    // A load asked for during this frame (its unload may already have run) counts too.
    _frameTimings.sceneLoad = _frameTimings.sceneLoad || _scenes->HasPending();
}

void Runtime::RunFrames(int frames) {
    for (int i = 0; i < frames && !_tornDown; ++i) Step();
}

// The predicate is tested before each frame, so one that already holds costs none, and once more
// after the last. With maxFrames 0 it is simply tested once.
bool Runtime::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        Step();
    }
    return predicate();
}

void Runtime::SetApplicationPaused(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    if (paused && _prefs) _prefs->Flush();
    // Collected first, because a pause hook may create or destroy objects and so change the store
    // under the loop.
    std::vector<Ref<Component>> comps;
    for (auto& o : _objects)
        if (o->ActiveInHierarchy())
            for (auto& c : o->_components)
                if (c->_enabled && c->_awoken) comps.emplace_back(c.get());
    for (auto& c : comps)
        if (c) SafeCall(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    for (auto& s : _systems) s->ApplicationPause(paused);
    _frameStreams->FirePause(paused);
}

void Runtime::Quit() {
    if (_tornDown) return;
    if (_prefs) _prefs->Flush();
    // Set before the hooks run, so a Step called from one of them returns at once and a second
    // Quit does nothing.
    _tornDown = true;
    std::vector<GameObject*> roots;
    for (auto& o : _objects)
        if (!o->GetTransform().Parent()) roots.push_back(o.get());
    DestroyBatch(roots, {}, true);
}

std::vector<GameObject*> Runtime::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(_objects.size());
    for (auto& o : _objects)
        if (!o->_destroyQueued) out.push_back(o.get());
    return out;
}

// A linear search in store order that returns the first match; inactive objects and those queued
// for destruction are not found.
GameObject* Runtime::Find(std::string_view name) const {
    for (auto& o : _objects)
        if (!o->_destroyQueued && o->ActiveInHierarchy() && o->Name() == name) return o.get();
    return nullptr;
}

}  // namespace Engine
