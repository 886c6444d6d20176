#pragma once
// The game scene's two background tables: kind -> backdrop sprite, kind -> material of the stage's
// surfaces. Read from "BackgroundsHolder" and "StageMaterialHolder" at the root of the resource
// folders (docs/data-format.md).
#include <memory>
#include <string_view>
#include <vector>

#include "contracts/gameplay/BackgroundKind.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace Engine {
class Log;
class Resources;
}  // namespace Engine

namespace VCT::ValueObject {

struct BackgroundSprite {
    Definition::BackgroundKind Kind = Definition::BackgroundKind::Meadow;
    std::shared_ptr<Engine::Sprite> Spirte;

    template <class F>
    void Fields(F& f) {
        f("Kind", Kind);
        f("Spirte", Spirte);
    }
};

struct BackgroundStageMaterial {
    Definition::BackgroundKind Kind = Definition::BackgroundKind::Meadow;
    std::shared_ptr<Engine::Material> Material;

    template <class F>
    void Fields(F& f) {
        f("Kind", Kind);
        f("Material", Material);
    }
};

}  // namespace VCT::ValueObject

namespace VCT::Presenter {

class BackgroundsHolder {
public:
    static constexpr std::string_view TypeName = "BackgroundsHolder";
    static constexpr std::string_view ResourcePath = "BackgroundsHolder";

    // First match wins; entry 0 is the fallback.
    std::vector<ValueObject::BackgroundSprite> Backgrounds;

    template <class F>
    void Fields(F& f) {
        f("Backgrounds", Backgrounds);
    }
};

class StageMaterialHolder {
public:
    static constexpr std::string_view TypeName = "StageMaterialHolder";
    static constexpr std::string_view ResourcePath = "StageMaterialHolder";

    std::vector<ValueObject::BackgroundStageMaterial> StaegMaterials;

    template <class F>
    void Fields(F& f) {
        f("StaegMaterials", StaegMaterials);
    }
};

// Registers the two tables' loaders with the resources when they have none yet.
void RegisterBackgroundTableLoaders(Engine::Resources& resources);

// The table at its resource path; an empty table (and the loader's log line) when it cannot be read.
std::shared_ptr<BackgroundsHolder> LoadBackgroundsHolder(Engine::Resources& resources);
std::shared_ptr<StageMaterialHolder> LoadStageMaterialHolder(Engine::Resources& resources);

}  // namespace VCT::Presenter
