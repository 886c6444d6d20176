/*
 * Turns a wall's position and block counts into block centres, then instantiates the template at
 * each one for the wall presenters to use.
 */
#include "gameplay/mechanism/BlockGrid.h"

#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"
#include "gameplay/mechanism/MechanismSupport.h"

namespace VCT::Presenter::BlockGrid {

std::vector<Engine::Vector3> Centres(Engine::Vector2 wallPosition, int width, int height) {
    std::vector<Engine::Vector3> out;
    if (width < 1 || height < 1) return out;
    out.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    constexpr float e = EdgeLength;
    // Half the wall back, then half a block in, gives the first centre. With x = 1 and width 4: 1
    // - 0.5 + 0.125 = 0.625, so the columns sit at 0.625, 0.875, 1.125 and 1.375.
    const float x0 = wallPosition.x - static_cast<float>(width) * e / 2 + e / 2;
    const float y0 = wallPosition.y - static_cast<float>(height) * e / 2 + e / 2;
    for (int i = 0; i < width; ++i)
        for (int j = 0; j < height; ++j)
            out.push_back({x0 + static_cast<float>(i) * e, y0 + static_cast<float>(j) * e, 0});
    return out;
}

std::vector<Engine::GameObject*> LayOut(Engine::Component& wall, const Engine::TemplateRef& block, int width, int height) {
    std::vector<Engine::GameObject*> out;
    if (!block) {
        MechanismSupport::Report(wall, "_brokenWallBase", "is not set; the wall has no blocks");
        return out;
    }
    if (width < 1 || height < 1) {
        MechanismSupport::Report(wall, "_width", "and _height must be at least 1; the wall has no blocks");
        return out;
    }
    for (const Engine::Vector3& centre : Centres(wall.GetTransform().Position().XY(), width, height)) {
        Engine::InstantiateOptions options;
        options.parent = &wall.GetTransform();
        options.position = centre;
        // A block that fails to instantiate is left out, so the result can be shorter than width ×
        // height and its indices then no longer match the grid.
        if (Engine::GameObject* part = Engine::Instantiate(wall.GetRuntime(), block, options)) out.push_back(part);
    }
    return out;
}

}  // namespace VCT::Presenter::BlockGrid
