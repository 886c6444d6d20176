#pragma once
// Loads a skin's character model, "CharacterSkins/<skin name>"; null, without a log line, when the
// skin has none (the caller says what that means).
#include <memory>
#include <string>
#include <string_view>

#include "contracts/progression/SkinKind.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"

namespace VCT::Service {

class LoadCharacterPrefabService {
public:
    LoadCharacterPrefabService() = delete;
    static constexpr std::string_view CharacterSkinDirectoryName = "CharacterSkins/";

    static std::shared_ptr<Engine::Template> Load(Engine::Resources& resources, Core::Domain::SkinKind skinKind) {
        const std::string_view name = Core::Domain::ToString(skinKind);
        if (name.empty()) return nullptr;
        std::string error;
        return resources.TryLoad<Engine::Template>(std::string(CharacterSkinDirectoryName) + std::string(name), error);
    }
};

}  // namespace VCT::Service
