#pragma once
// The runtime owns the clocks, the log, the objects of every loaded scene and the frame loop.
// Everything runs on one thread; there is one runtime per game (tests make as many as they like).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace Engine {

class PlayerPrefs;
namespace Rx { class FrameStreams; }
namespace Tasks { class Scheduler; }
namespace Tween { class TweenManager; }

// Where one frame's time went, in seconds of the steady clock: the fixed steps (FixedUpdate hooks and
// the physics), the drawing (systems' Render and EndOfFrame, presenting included) and everything else.
struct FrameTimings {
    double update = 0;
    double physics = 0;
    double render = 0;
    double total = 0;
    bool sceneLoad = false;  // a scene load or unload advanced in this frame
};

struct RuntimeOptions {
    bool headless = true;
    std::unique_ptr<Clock> clock;  // a ManualClock of 1/60 s when empty
    std::uint64_t seed = 0x5eed;
    bool echoLog = true;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Time& GetTime() { return _time; }
    Log& GetLog() { return _log; }
    Random& GetRandom() { return _random; }
    SceneManager& Scenes() { return *_scenes; }
    Tasks::Scheduler& Scheduler() { return *_scheduler; }
    Tween::TweenManager& Tweens() { return *_tweens; }
    Rx::FrameStreams& FrameStreams() { return *_frameStreams; }
    bool Headless() const { return _headless; }

    // The preference store saved on pause and on quit.
    void SetPlayerPrefs(PlayerPrefs* prefs) { _prefs = prefs; }
    PlayerPrefs* GetPlayerPrefs() const { return _prefs; }

    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        _systemIndex[std::type_index(typeid(T))] = system.get();
        _systems.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        auto it = _systemIndex.find(std::type_index(typeid(T)));
        return it == _systemIndex.end() ? nullptr : static_cast<T*>(it->second);
    }

    // A new empty object in the active scene (or the given one), created at once.
    GameObject& CreateGameObject(std::string name, Scene* scene = nullptr);
    // Builds objects without running creation hooks; Activate() runs them later (templates use this so
    // that injection happens between building and Awake).
    GameObject& CreateGameObjectDeferred(std::string name, Scene* scene = nullptr);
    // Runs the creation hooks (Awake, OnEnable) of a deferred hierarchy, depth-first in child order.
    void Activate(GameObject& root);
    // Injects every component of a hierarchy from a container, depth-first.
    void InjectHierarchy(GameObject& root, DI::Container& container);

    // Deferred to the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DestroyImmediate(GameObject& object);
    void DontDestroyOnLoad(GameObject& object);
    // Moves a root object and its children to another scene.
    void MoveGameObjectToScene(GameObject& object, Scene& scene);

    std::vector<GameObject*> AllObjects() const;
    GameObject* Find(std::string_view name) const;  // first active object with that name
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (const auto& o : _objects)
            if (o && !o->_destroyQueued && o->ActiveInHierarchy())
                for (auto* c : o->GetComponents<T>())
                    if (c->Enabled()) out.push_back(c);
        return out;
    }

    // One frame of the loop.
    void Step();
    void RunFrames(int frames);
    // Steps until the predicate holds or the frame budget runs out; answers whether it held.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames);

    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const { return _paused; }
    // Saves the preferences and tears down every scene.
    void Quit();
    bool QuitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }

    const FrameTimings& LastFrameTimings() const { return _frameTimings; }

    // Number of live components taking part in Update (for diagnostics and benchmarks).
    std::size_t UpdateListSize() const { return _update.size(); }

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    friend class Transform;
    enum Hook : unsigned char { HookUpdate = 1, HookFixed = 2, HookLate = 4 };

    void Register(GameObject& object);
    void Reparented(GameObject& object);
    void SetSceneRecursive(GameObject& object, Scene& scene);
    void ApplyActiveChange(GameObject& object);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void ComponentBecameActive(Component& c) { ActivateComponent(c); }
    void ComponentBecameInactive(Component& c) { DeactivateComponent(c); }
    void Subscribe(Component& c);
    void RunStarts();
    void RunHook(std::vector<Component*>& list, Hook hook);
    void ProcessDestroyQueue();
    // Runs the teardown hooks of the given hierarchies and components, then frees them in one batch.
    void DestroyBatch(std::vector<GameObject*> objects, std::vector<Component*> components, bool drainQueue);
    void CompactLists();
    template <class Fn>
    bool SafeCall(Component& c, const char* hook, Fn&& fn);

    Log _log;
    Time _time;
    std::unique_ptr<Clock> _clock;
    Random _random;
    bool _headless;
    std::unique_ptr<Rx::FrameStreams> _frameStreams;
    std::unique_ptr<Tasks::Scheduler> _scheduler;
    std::unique_ptr<Tween::TweenManager> _tweens;
    std::unique_ptr<SceneManager> _scenes;
    std::vector<std::unique_ptr<System>> _systems;
    std::unordered_map<std::type_index, System*> _systemIndex;
    PlayerPrefs* _prefs = nullptr;

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _update, _fixed, _late, _startQueue;
    std::vector<Ref<GameObject>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;
    double _fixedAccumulator = 0;
    FrameTimings _frameTimings;
    bool _paused = false;
    bool _quitRequested = false;
    bool _tornDown = false;
    bool _listsDirty = false;
    // Scratch lists of the outermost teardown batch, kept between frames: a stage's teardown then
    // allocates (and frees) no large block of its own. A batch started inside a hook uses its own.
    struct TeardownScratch {
        std::vector<GameObject*> doomed, subtree;
        std::vector<Component*> doomedComponents;
        std::vector<Transform*> parents;
        std::vector<Scene*> scenes;
    };
    TeardownScratch _teardownScratch;
    int _teardownDepth = 0;
};

}  // namespace Engine
