#pragma once
// RGBA pixels in memory. Pixel (0, 0) is the lower-left corner, like texture coordinates.
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ColorUtil.h"
#include "engine/render/Texture.h"

namespace Engine {

class Log;

class Texture2D final : public Texture {
public:
    // Filled with transparent black.
    Texture2D(int width, int height);
    Texture2D(int width, int height, Color fill);

    // Outside the texture: transparent black for reads, nothing for writes.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    Color32 GetPixel32(int x, int y) const;
    void SetPixels32(std::span<const Color32> pixels);  // row by row from the bottom; size must match
    void Fill(Color c);
    // Row by row from the bottom.
    std::span<const Color32> Pixels() const { return _pixels; }

    // Writes the texture as a PNG; false (and a log line when a log is given) on failure.
    bool SavePng(const std::filesystem::path& path, Log* log = nullptr) const;

private:
    std::vector<Color32> _pixels;
};

// Reads a PNG (or any picture SDL_image knows); null and a log line when it cannot.
std::shared_ptr<Texture2D> LoadTexturePng(const std::filesystem::path& path, Log* log = nullptr);

}  // namespace Engine
