#pragma once
// The button icon of a skin: the sprite "CharacterSkinIcons/" + the kind's name. A missing icon
// answers null without a log line; the button then shows none.
#include <memory>
#include <string_view>

#include "contracts/progression/SkinKind.h"
#include "engine/data/Resources.h"
#include "engine/render/Sprite.h"

namespace VCT::Service {

class LoadSkinButtonIconService {
public:
    LoadSkinButtonIconService() = delete;

    static constexpr std::string_view ResourcesDirectoryPath = "CharacterSkinIcons/";

    static std::shared_ptr<Engine::Sprite> Load(Engine::Resources& resources, Core::Domain::SkinKind kind);
};

}  // namespace VCT::Service
