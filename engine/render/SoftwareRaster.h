#pragma once
// Solid-colour triangle filling straight into 32-bit ARGB pixels, for the offscreen backend: SDL's
// software triangle filler walks each triangle's whole bounding box, which is far too slow for
// frames of hundreds of vector shapes. Pixel centres decide coverage (left edges in, right edges
// out), so triangles sharing an edge never double-blend and never leave a seam.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/ColorUtil.h"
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

// An ARGB8888 picture with straight alpha, rows from the top.
struct PixelImage {
    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;
    bool opaque = false;  // every alpha is 255
};

enum class Sampling { Nearest, Linear };

// The picture stretched to width x height and mirrored as asked. Sampled as SDL's own stretching
// samples (pixel centres, 16.16 steps; linear in 7-bit weights, clamped at the edges), so that a
// copy drawn from it looks as SDL would have drawn it.
PixelImage StretchImage(const PixelImage& source, int width, int height, Sampling sampling, bool flipX, bool flipY);

// The picture with its top-left corner at (x, y) (rows from the top), its colour multiplied by the
// tint and blended over the target; an opaque picture under an opaque white tint is a plain copy.
void CopyImage(const PixelTarget& target, PixelClip clip, const PixelImage& image, int x, int y, Color32 tint);

}  // namespace Engine
