#pragma once
// The game scenes in play order: a data asset edited with the project ("GameSceneHolder.json",
// {"_sceneNames": ["GameScene", ...]}) and read-only once loaded.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace GSM {

class GameSceneHolder {
public:
    static constexpr std::string_view TypeName = "GameSceneHolder";

    GameSceneHolder() = default;
    explicit GameSceneHolder(std::vector<std::string> sceneNames) : _sceneNames(std::move(sceneNames)) {}

    const std::vector<std::string>& SceneNames() const { return _sceneNames; }

    template <class F>
    void Fields(F& f) {
        f("_sceneNames", _sceneNames);
    }

    // Null after one log line naming the file when the text is not such an asset.
    static std::shared_ptr<GameSceneHolder> Parse(std::string_view text, const std::string& path, Engine::Log& log);
    // Lets Resources (and "$asset" fields) load holders from .json files.
    static void RegisterLoader(Engine::Resources& resources);

private:
    std::vector<std::string> _sceneNames;
};

}  // namespace GSM
