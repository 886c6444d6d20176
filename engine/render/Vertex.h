#pragma once
#include "engine/core/Math.h"

namespace Engine {

// One corner of a drawn triangle: position (screen pixels in a draw context, local units in a
// renderer's geometry), colour, texture coordinates (0..1, lower-left origin).
struct Vertex {
    Vector2 position;
    Color color = Color::White();
    Vector2 uv;
};

}  // namespace Engine
