/*
 * Hands both parsing and loader registration to the shared data-asset helpers; the "_sceneNames"
 * key given to each has to match the one in Fields.
 */
#include "frame/scene/GameSceneHolder.h"

#include "engine/data/DataAsset.h"

namespace GSM {

std::shared_ptr<GameSceneHolder> GameSceneHolder::Parse(std::string_view text, const std::string& path,
                                                        Engine::Log& log) {
    return Engine::ParseDataAsset<GameSceneHolder>(text, path, log, "_sceneNames");
}

void GameSceneHolder::RegisterLoader(Engine::Resources& resources) {
    Engine::RegisterDataAssetLoader<GameSceneHolder>(resources, "_sceneNames");
}

}  // namespace GSM
