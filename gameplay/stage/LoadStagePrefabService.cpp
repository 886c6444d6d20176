/*
 * Turns a stage number into a resource path and loads the template found there. The four public
 * loaders differ only in the folder they pass; each goes through StagePath for the name and
 * LoadPath for the lookup. No state is kept, so callers that choose a folder themselves can use
 * those two steps directly.
 */
#include "gameplay/stage/LoadStagePrefabService.h"

#include "engine/data/Resources.h"

namespace VCT::Service {

// The number is appended without padding or a range check: "AdStages/" with 7 gives
// "AdStages/stage7". The folder must bring its own trailing slash.
std::string LoadStagePrefabService::StagePath(std::string_view folder, int stageIndex) {
    return std::string(folder) + "stage" + std::to_string(stageIndex);
}

std::shared_ptr<const Engine::Template> LoadStagePrefabService::LoadPath(Engine::Resources& resources,
                                                                         std::string_view path) {
    // A stage that does not exist is the caller's to report, with what it means for the game.
    if (!resources.Exists<Engine::Template>(path)) return nullptr;
    // Reached only once the path is known to exist as a template.
    return resources.Load<Engine::Template>(path);
}

std::shared_ptr<const Engine::Template> LoadStagePrefabService::Load(Engine::Resources& resources, int stageIndex) {
    return LoadPath(resources, StagePath(ResourcesDirectoryPath, stageIndex));
}

std::shared_ptr<const Engine::Template> LoadStagePrefabService::LoadAdsStage(Engine::Resources& resources,
                                                                             int stageIndex) {
    return LoadPath(resources, StagePath(AdsStageResourcesDirectoryPath, stageIndex));
}

std::shared_ptr<const Engine::Template> LoadStagePrefabService::LoadChallengeStage(Engine::Resources& resources,
                                                                                   int stageIndex) {
    return LoadPath(resources, StagePath(ChallengeStageResourcesDirectoryPath, stageIndex));
}

std::shared_ptr<const Engine::Template> LoadStagePrefabService::LoadSpecialStage(Engine::Resources& resources,
                                                                                 int stageIndex) {
    return LoadPath(resources, StagePath(SpecialStageResourcesDirectoryPath, stageIndex));
}

}  // namespace VCT::Service
