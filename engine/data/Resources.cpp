/*
 * Loads resources by type and path from a folder tree and caches them per type. LoadErased checks
 * the path, finds the loader for the type, tries the cache, then the disk, and stores what the
 * loader returns; the same cache lets PathOf turn an object back into its path. List and Exists
 * look at the disk and load nothing.
 */
#include "engine/data/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <system_error>

#include "engine/data/ResourcePath.h"

namespace Engine {

namespace fs = std::filesystem;

Resources::Resources(fs::path root, Log& log) : _root(std::move(root)), _log(log) {}

fs::path Resources::DefaultAssetRoot() {
    if (const char* env = std::getenv("VC_ASSETS"); env && *env) return fs::path(env);
#ifdef VC_SOURCE_DIR
    return fs::path(VC_SOURCE_DIR) / "assets";
#else
    return fs::current_path() / "assets";
#endif
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path, Failure& failure) {
    if (std::string problem = ResourcePathProblem(path); !problem.empty()) {
        failure.text = "resource path refused: " + QuoteForLog(path) + ": " + problem;
        return nullptr;
    }
    auto kindIt = _kinds.find(type);
    if (kindIt == _kinds.end()) {
        failure.text = "no loader for this kind of resource: " + std::string(path);
        return nullptr;
    }
    Kind& kind = kindIt->second;
    std::string key(path);
    // A hit returns before the disk is looked at, so a changed file is not seen until the path is
    // unloaded.
    if (auto cached = kind.cache.find(key); cached != kind.cache.end()) return cached->second;

    auto file = Locate(path, kind.extensions);
    if (!file) {
        failure.text = "resource not found: " + key;
        return nullptr;
    }
    std::shared_ptr<void> loaded;
    try {
        loaded = kind.load(ResourceRequest{path, *file, *this, _log});
    } catch (const std::exception& e) {
        failure.text = "resource failed to load: " + key + ": " + e.what();
        return nullptr;
    }
    if (!loaded) {
        failure.text = "resource failed to load: " + key;
        // A loader that returns null is taken to have logged the reason itself, and the flag tells
        // the caller so.
        failure.logged = true;
        return nullptr;
    }
    // The loader may have registered loaders or loaded this very path meanwhile; the map is looked up again.
    auto& slot = _kinds[type].cache[key];
    // If a nested load has filled the slot, that object wins and this one is dropped, so later
    // callers share one instance.
    if (!slot) slot = std::move(loaded);
    return slot;
}

std::optional<fs::path> Resources::Locate(std::string_view path, const std::vector<std::string>& extensions) const {
    if (!IsValidResourcePath(path)) return std::nullopt;
    std::error_code ec;
    for (const std::string& ext : extensions) {
        // The extension is appended, not substituted, so "a.b" with ".json" gives a.b.json.
        // Extensions are tried in order and the first existing file wins.
        fs::path candidate = _root / (std::string(path) + ext);
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path) const {
    for (const auto& [type, kind] : _kinds)
        if (Locate(path, kind.extensions)) return true;
    return false;
}

std::vector<std::string> Resources::List(std::type_index type, std::string_view folder) {
    std::vector<std::string> out;
    if (std::string problem = ResourcePathProblem(folder); !problem.empty()) {
        _log.Error("resource path refused: " + QuoteForLog(folder) + ": " + problem);
        return out;
    }
    auto kindIt = _kinds.find(type);
    if (kindIt == _kinds.end()) return out;
    const auto& extensions = kindIt->second.extensions;
    std::error_code ec;
    fs::directory_iterator it(_root / std::string(folder), ec), end;
    if (ec) {
        _log.Error("resource not found: " + std::string(folder));
        return out;
    }
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        if (!it->is_regular_file(ec)) continue;
        const fs::path& file = it->path();
        // Only the last suffix counts: stage.v2.json has the extension .json, and its path ends in
        // stage.v2.
        std::string ext = file.extension().string();
        if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
        std::string path = std::string(folder) + "/" + file.stem().string();
        // Names that could not be asked for by path are left out rather than loaded under a new name.
        if (IsValidResourcePath(path)) out.push_back(std::move(path));
    }
    // Files that differ only in extension give the same path; unique drops only neighbours, so the
    // list is sorted first.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// A linear search by address through the caches of all types; an object that was unloaded or never
// cached has no path.
std::optional<std::string> Resources::PathOf(const void* resource) const {
    if (!resource) return std::nullopt;
    for (const auto& [type, kind] : _kinds)
        for (const auto& [path, object] : kind.cache)
            if (object.get() == resource) return path;
    return std::nullopt;
}

// Drops only the cache's share: objects still held elsewhere stay alive, and the next load makes a
// new one.
void Resources::Unload(std::string_view path) {
    for (auto& [type, kind] : _kinds) kind.cache.erase(std::string(path));
}

void Resources::UnloadAll() {
    for (auto& [type, kind] : _kinds) kind.cache.clear();
}

}  // namespace Engine
