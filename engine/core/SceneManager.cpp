/*
 * Builds and tears down scenes, either at once or in steps taken from a queue. The async requests
 * only queue a record and hand back a shared operation; ProcessPending later advances each record
 * through StepLoad or StepUnload, which end in the same LoadScene and UnloadNow that the immediate
 * path uses. The manager owns its scenes, so a Scene pointer dies with its unload. The active
 * scene is shared state: loading switches it while a builder runs, and unloading picks a
 * replacement.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Engine {

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* g : _roots)
        if (!g->IsDestroyQueued()) out.push_back(g);
    return out;
}

void AsyncOperation::OnCompleted(std::function<void(const AsyncOperation&)> fn) {
    if (_done) fn(*this);
    else _callbacks.push_back(std::move(fn));
}

void AsyncOperation::Finish(bool ok, std::string error) {
    _done = true;
    _failed = !ok;
    _error = std::move(error);
    _progress = 1;
    // The list is moved out after the result fields are set, so a callback that calls OnCompleted
    // again is answered at once and doesn't grow the list being walked.
    auto callbacks = std::move(_callbacks);
    for (auto& cb : callbacks) cb(*this);
}

SceneManager::SceneManager(Runtime& runtime) : _runtime(runtime) {
    // Kept outside _scenes, so name lookups, scene counts and single loads pass over it. Handle 0
    // is its own, as _nextHandle starts at 1.
    _dontDestroy = std::make_unique<Scene>("DontDestroyOnLoad", 0);
    _dontDestroy->_loaded = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) { _builders[std::move(name)] = std::move(builder); }

// Scenes registered in code win over the fallback source. An empty function means that the name is
// unknown.
SceneManager::SceneBuilder SceneManager::FindBuilder(std::string_view name) const {
    if (auto it = _builders.find(name); it != _builders.end()) return it->second;
    if (_fallback) return _fallback(name);
    return {};
}

bool SceneManager::HasScene(std::string_view name) const { return static_cast<bool>(FindBuilder(name)); }

Scene& SceneManager::CreateScene(std::string name) {
    _scenes.push_back(std::make_unique<Scene>(std::move(name), _nextHandle++));
    Scene& s = *_scenes.back();
    s._loaded = true;
    if (!_active) _active = &s;
    return s;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (auto& s : _scenes)
        if (s->_loaded && s->_name == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : _scenes)
        if (s->_loaded) out.push_back(s.get());
    return out;
}

int SceneManager::SceneCount() const { return static_cast<int>(LoadedScenes().size()); }

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->_loaded || scene == _dontDestroy.get()) return false;
    _active = scene;
    return true;
}

// Frees the scene, so the reference is dangling on return. It is marked unloaded first, which
// hides it from lookups made by teardown hooks, and its container is released only after those
// hooks have run.
void SceneManager::UnloadNow(Scene& scene) {
    std::vector<GameObject*> roots(scene._roots.begin(), scene._roots.end());
    scene._loaded = false;
    _runtime.DestroyBatch(roots, {}, false);
    scene.SetContainer(nullptr);
    if (_active == &scene) {
        _active = nullptr;
        // The oldest scene still loaded takes over; with none left, the active scene stays null.
        for (auto& s : _scenes)
            if (s.get() != &scene && s->_loaded) { _active = s.get(); break; }
    }
    _scenes.erase(std::remove_if(_scenes.begin(), _scenes.end(), [&](auto& p) { return p.get() == &scene; }),
                  _scenes.end());
}

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    // Looked up before anything is unloaded, so an unknown name leaves the current scenes
    // untouched.
    SceneBuilder builder = FindBuilder(name);
    if (!builder) {
        _runtime.GetLog().Error("Scene '" + std::string(name) + "' cannot be loaded: no such scene");
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        for (Scene* s : LoadedScenes()) UnloadNow(*s);
    }
    _scenes.push_back(std::make_unique<Scene>(std::string(name), _nextHandle++));
    Scene* scene = _scenes.back().get();
    scene->_loaded = true;
    Scene* previousActive = _active;
    // Objects made while building belong to the new scene.
    _active = scene;
    bool ok = false;
    try {
        ok = builder(*scene);
    } catch (const std::exception& e) {
        _runtime.GetLog().Error("Scene '" + std::string(name) + "' failed to build: " + e.what());
    }
    if (!ok) {
        _runtime.GetLog().Error("Scene '" + std::string(name) + "' failed to build");
        // Restored before the unload, so that UnloadNow doesn't see the failed scene as active and
        // choose a replacement. After a single load this is null, because the old scenes are
        // already gone.
        _active = previousActive;
        UnloadNow(*scene);
        return nullptr;
    }
    // An additive load gives the active role back, unless no scene held it before.
    if (mode == LoadSceneMode::Additive && previousActive) _active = previousActive;
    const auto listeners = _loadedListeners;  // a listener may add or remove listeners
    for (const auto& [id, listener] : listeners) listener(*scene);
    return scene;
}

int SceneManager::AddLoadedListener(std::function<void(Scene&)> listener) {
    _loadedListeners.emplace_back(_nextListener, std::move(listener));
    return _nextListener++;
}

void SceneManager::RemoveLoadedListener(int id) {
    std::erase_if(_loadedListeners, [id](const auto& entry) { return entry.first == id; });
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    _pending.push_back({Pending::Kind::Load, std::string(name), mode, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    _pending.push_back({Pending::Kind::Unload, std::string(name), LoadSceneMode::Additive, op});
    return op;
}

// Takes two calls: the first checks the name and sets progress to 0.5, the second does the whole
// build and finishes at 1. Failure also ends at progress 1.
bool SceneManager::StepLoad(Pending& p) {
    if (p.stage == 0) {
        if (!FindBuilder(p.name)) {
            std::string err = "Scene '" + p.name + "' cannot be loaded: no such scene";
            _runtime.GetLog().Error(err);
            p.op->Finish(false, err);
            return true;
        }
        p.op->_progress = 0.5f;
        p.stage = 1;
        return false;
    }
    Scene* s = LoadScene(p.name, p.mode);
    if (!s) {
        p.op->Finish(false, "Scene '" + p.name + "' failed to build");
        return true;
    }
    p.op->Finish(true);
    return true;
}

bool SceneManager::StepUnload(Pending& p) {
    // Looked up again on each step, since the scene may have gone between frames. If several share
    // the name, the oldest is unloaded.
    Scene* s = GetSceneByName(p.name);
    if (!s) {
        std::string err = "Scene '" + p.name + "' cannot be unloaded: it is not loaded";
        _runtime.GetLog().Error(err);
        p.op->Finish(false, err);
        return true;
    }
    if (p.stage == 0) {
        p.op->_progress = 0.5f;
        p.stage = 1;
        return false;
    }
    UnloadNow(*s);
    p.op->Finish(true);
    return true;
}

void SceneManager::ProcessPending() {
    if (_pending.empty()) return;
    // Callbacks may queue new operations; those start next frame.
    std::vector<Pending> work = std::move(_pending);
    _pending.clear();
    std::vector<Pending> keep;
    for (auto& p : work) {
        bool done = p.kind == Pending::Kind::Load ? StepLoad(p) : StepUnload(p);
        if (!done) keep.push_back(std::move(p));
    }
    // Unfinished operations go ahead of those queued by callbacks, which keeps request order.
    keep.insert(keep.end(), std::make_move_iterator(_pending.begin()), std::make_move_iterator(_pending.end()));
    _pending = std::move(keep);
}

}  // namespace Engine
