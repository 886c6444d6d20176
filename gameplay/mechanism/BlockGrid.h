#pragma once
// The block layout of the stage's walls: W × H blocks of 0.25, centred on the wall, always at z = 0,
// listed column by column (index i × H + j), the first at the lower left.
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/TemplateRef.h"

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

namespace VCT::Presenter::BlockGrid {

inline constexpr float EdgeLength = 0.25f;

std::vector<Engine::Vector3> Centres(Engine::Vector2 wallPosition, int width, int height);

// Instantiates one block of `block` per centre as a child of the wall's object, in order. A wall
// with an unset template or a count below 1 gets no blocks (and one log line).
std::vector<Engine::GameObject*> LayOut(Engine::Component& wall, const Engine::TemplateRef& block, int width, int height);

}  // namespace VCT::Presenter::BlockGrid
