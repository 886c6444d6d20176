#pragma once
// Named scenes, loaded single or additive, asynchronously over frames. Failures are reported on the
// operation and in the log; nothing throws.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Runtime;
class Scene;

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
public:
    bool IsDone() const { return _done; }
    bool Succeeded() const { return _done && !_failed; }
    bool Failed() const { return _failed; }
    const std::string& Error() const { return _error; }
    float Progress() const { return _progress; }
    // Called once when the operation ends (at once when it already has).
    void OnCompleted(std::function<void(const AsyncOperation&)> fn);

private:
    friend class SceneManager;
    void Finish(bool ok, std::string error = {});
    bool _done = false, _failed = false;
    float _progress = 0;
    std::string _error;
    std::vector<std::function<void(const AsyncOperation&)>> _callbacks;
};

class SceneManager {
public:
    // Fills a freshly created scene; returns false (and logs) when the scene cannot be built.
    using SceneBuilder = std::function<bool(Scene&)>;

    explicit SceneManager(Runtime& runtime);
    ~SceneManager();

    // Scenes built in code (tests, the app's built-ins).
    void RegisterScene(std::string name, SceneBuilder builder);
    // Scenes not registered in code are looked up through this (the JSON scene files).
    void SetFallbackSource(std::function<SceneBuilder(std::string_view name)> source) { _fallback = std::move(source); }
    bool HasScene(std::string_view name) const;

    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    // Immediate load, for start-up and tests.
    Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

    Scene* GetActiveScene() const { return _active; }
    bool SetActiveScene(Scene* scene);
    Scene* GetSceneByName(std::string_view name) const;
    std::vector<Scene*> LoadedScenes() const;
    int SceneCount() const;
    // Holds objects kept across loads.
    Scene& DontDestroyOnLoadScene() { return *_dontDestroy; }
    // Creates an empty loaded scene (no builder), e.g. for tests.
    Scene& CreateScene(std::string name);

    // Called with each scene as soon as its objects are built, within the frame of its load, so that
    // what the scene will draw can be readied there rather than in the first frame after it.
    // Answers an id for RemoveLoadedListener.
    int AddLoadedListener(std::function<void(Scene&)> listener);
    void RemoveLoadedListener(int id);

    // Advances pending operations by one step; called once per frame by the runtime.
    void ProcessPending();
    bool HasPending() const { return !_pending.empty(); }

private:
    struct Pending {
        enum class Kind { Load, Unload } kind;
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
        int stage = 0;
        Scene* scene = nullptr;
    };
    SceneBuilder FindBuilder(std::string_view name) const;
    void UnloadNow(Scene& scene);
    bool StepLoad(Pending& p);
    bool StepUnload(Pending& p);

    Runtime& _runtime;
    std::map<std::string, SceneBuilder, std::less<>> _builders;
    std::function<SceneBuilder(std::string_view)> _fallback;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _dontDestroy;
    Scene* _active = nullptr;
    std::vector<Pending> _pending;
    int _nextHandle = 1;
    std::vector<std::pair<int, std::function<void(Scene&)>>> _loadedListeners;
    int _nextListener = 1;
};

}  // namespace Engine
