#pragma once
// Loads a stage template by number from one of the four stage folders: stage 12 of the normal set is
// "Stages/stage12". A missing template answers null without a log line; the caller reports it.
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/Template.h"

namespace Engine {
class Resources;
}

namespace VCT::Service {

class LoadStagePrefabService {
public:
    LoadStagePrefabService() = delete;

    static constexpr std::string_view ResourcesDirectoryPath = "Stages/";
    static constexpr std::string_view AdsStageResourcesDirectoryPath = "AdStages/";
    static constexpr std::string_view ChallengeStageResourcesDirectoryPath = "ChallengeStages/";
    static constexpr std::string_view SpecialStageResourcesDirectoryPath = "SpecialStages/";

    static std::shared_ptr<const Engine::Template> Load(Engine::Resources& resources, int stageIndex);
    static std::shared_ptr<const Engine::Template> LoadAdsStage(Engine::Resources& resources, int stageIndex);
    static std::shared_ptr<const Engine::Template> LoadChallengeStage(Engine::Resources& resources, int stageIndex);
    static std::shared_ptr<const Engine::Template> LoadSpecialStage(Engine::Resources& resources, int stageIndex);

    // "<folder>stage<n>".
    static std::string StagePath(std::string_view folder, int stageIndex);
    // The template at a resource path, or null.
    static std::shared_ptr<const Engine::Template> LoadPath(Engine::Resources& resources, std::string_view path);
};

}  // namespace VCT::Service
