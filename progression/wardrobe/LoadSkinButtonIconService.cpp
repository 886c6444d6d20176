/*
 * Finds a skin's button icon by building a resource path from the kind's name.
 */
#include "progression/wardrobe/LoadSkinButtonIconService.h"

#include <string>

namespace VCT::Service {

std::shared_ptr<Engine::Sprite> LoadSkinButtonIconService::Load(Engine::Resources& resources,
                                                                Core::Domain::SkinKind kind) {
    const std::string_view name = Core::Domain::ToString(kind);
    // Without a name the path would be the bare directory. Exists is asked before Load so that a
    // missing icon stays a quiet null.
    if (name.empty()) return nullptr;
    const std::string path = std::string(ResourcesDirectoryPath) + std::string(name);
    if (!resources.Exists<Engine::Sprite>(path)) return nullptr;
    return resources.Load<Engine::Sprite>(path);
}

}  // namespace VCT::Service
