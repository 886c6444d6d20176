#pragma once
// Assets below one root folder, loaded by resource path ("Sprites/coin", no extension) through a
// loader registered per type, and cached by path: a second load answers the same object.
//
//   resources.RegisterLoader<Sprite>({".png"}, [](const ResourceRequest& r) { return LoadPng(r.file); });
//   std::shared_ptr<Sprite> coin = resources.Load<Sprite>("Sprites/coin");
//
// Every path is checked (ResourcePathProblem) before the file system is asked. A missing resource
// logs "resource not found: <path>" and answers null; a loader that answers null has logged why.
// Added to the runtime as a system so that components reach it: GetRuntime().GetSystem<Resources>().
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/System.h"

namespace Engine {

class Resources;

struct ResourceRequest {
    std::string_view path;              // the resource path asked for
    const std::filesystem::path& file;  // the file found for it
    Resources& resources;               // for loaders that load further resources
    Log& log;
};

template <class T>
using ResourceLoader = std::function<std::shared_ptr<T>(const ResourceRequest&)>;

class Resources final : public System {
public:
    Resources(std::filesystem::path root, Log& log);
    // $VC_ASSETS when set, otherwise the source tree's assets/ folder.
    static std::filesystem::path DefaultAssetRoot();

    const std::filesystem::path& Root() const { return _root; }
    Log& GetLog() const { return _log; }

    // Extensions are tried in the order given (".json", ".png"); a later registration replaces the
    // loader and drops what was cached for the type.
    template <class T>
    void RegisterLoader(std::vector<std::string> extensions, ResourceLoader<T> load) {
        Kind& kind = _kinds[std::type_index(typeid(T))];
        kind.extensions = std::move(extensions);
        kind.load = [load = std::move(load)](const ResourceRequest& r) -> std::shared_ptr<void> { return load(r); };
        kind.cache.clear();
    }
    template <class T>
    bool HasLoader() const {
        return _kinds.contains(std::type_index(typeid(T)));
    }

    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        Failure failure;
        auto found = LoadErased(std::type_index(typeid(T)), path, failure);
        if (!found && !failure.logged) _log.Error(failure.text);
        return std::static_pointer_cast<T>(found);
    }
    // Load without logging: `error` tells why the answer is null. A loader's own lines still appear.
    template <class T>
    std::shared_ptr<T> TryLoad(std::string_view path, std::string& error) {
        Failure failure;
        auto found = LoadErased(std::type_index(typeid(T)), path, failure);
        if (!found) error = std::move(failure.text);
        return std::static_pointer_cast<T>(found);
    }
    // Every resource of the type directly inside a folder, by name.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (const std::string& path : List(std::type_index(typeid(T)), folder))
            if (auto r = Load<T>(path)) out.push_back(std::move(r));
        return out;
    }
    // Resource paths of every resource of the type directly inside a folder, sorted.
    template <class T>
    std::vector<std::string> ListPaths(std::string_view folder) {
        return List(std::type_index(typeid(T)), folder);
    }

    // Whether a file exists for the path with an extension of any registered type (never logs).
    bool Exists(std::string_view path) const;
    template <class T>
    bool Exists(std::string_view path) const {
        auto it = _kinds.find(std::type_index(typeid(T)));
        return it != _kinds.end() && Locate(path, it->second.extensions).has_value();
    }

    // The path a cached resource was loaded from (for tools writing data back).
    std::optional<std::string> PathOf(const void* resource) const;

    void Unload(std::string_view path);
    void UnloadAll();

private:
    struct Kind {
        std::vector<std::string> extensions;
        std::function<std::shared_ptr<void>(const ResourceRequest&)> load;
        std::unordered_map<std::string, std::shared_ptr<void>> cache;
    };
    struct Failure {
        std::string text;
        bool logged = false;  // the loader has already said what went wrong
    };

    std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path, Failure& failure);
    std::optional<std::filesystem::path> Locate(std::string_view path, const std::vector<std::string>& extensions) const;
    std::vector<std::string> List(std::type_index type, std::string_view folder);

    std::filesystem::path _root;
    Log& _log;
    std::unordered_map<std::type_index, Kind> _kinds;
};

}  // namespace Engine
