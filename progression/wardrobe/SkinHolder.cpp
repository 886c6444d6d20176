/*
 * Reads a skin list through the engine's data asset helpers, with "Skins" as the field name, and
 * checks its kinds.
 */
#include "progression/wardrobe/SkinHolder.h"

#include "engine/data/DataAsset.h"

namespace Core::Domain {

// Stops at the first kind without a name. An empty list and repeated kinds both pass.
bool SkinHolder::Validate(const std::string& path, Engine::Log& log) const {
    for (SkinKind kind : _skins) {
        if (ToString(kind).empty()) {
            log.Error(path + ": /Skins: " + std::to_string(static_cast<int>(kind)) + " is not a skin kind");
            return false;
        }
    }
    return true;
}

std::shared_ptr<SkinHolder> SkinHolder::Parse(std::string_view text, const std::string& path, Engine::Log& log) {
    return Engine::ParseDataAsset<SkinHolder>(text, path, log, "Skins");
}

void SkinHolder::RegisterLoader(Engine::Resources& resources) {
    Engine::RegisterDataAssetLoader<SkinHolder>(resources, "Skins");
}

}  // namespace Core::Domain
