#pragma once
// Solid-colour triangle filling straight into 32-bit ARGB pixels, for the offscreen backend: SDL's
// software triangle filler walks each triangle's whole bounding box, which is far too slow for
// frames of hundreds of vector shapes. Pixel centres decide coverage (left edges in, right edges
// out), so triangles sharing an edge never double-blend and never leave a seam.
#include <cstdint>
#include <span>

#include "engine/render/Vertex.h"

namespace Engine {

struct PixelTarget {
    std::uint32_t* pixels = nullptr;  // ARGB8888, rows from the top
    int width = 0, height = 0;
    int pitch = 0;  // in pixels
};

struct PixelClip {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // rows from the top, x1 and y1 exclusive
};

// Vertices in target pixels with the origin at the lower left, as the engine draws them.
void FillTriangles(const PixelTarget& target, PixelClip clip, std::span<const Vertex> vertices,
                   std::span<const std::int32_t> indices);

}  // namespace Engine
