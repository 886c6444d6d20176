/*
 * Keeps pixels in memory with the bottom row first and converts to and from picture files, whose
 * rows run from the top. Both SavePng and LoadTexturePng go through a temporary SDL surface and
 * flip the rows while copying. Edits through SetPixel, SetPixels32 and Fill call Touch, so the
 * version tells the renderer to upload again.
 */
#include "engine/render/Texture2D.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace Engine {

namespace {
// Frees the surface on every return path, the failing ones included.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
}  // namespace

Texture2D::Texture2D(int width, int height) : Texture2D(width, height, Color::Clear()) {}

// The base class runs first and clamps negative sizes to 0, so the buffer is sized from _width and
// _height, not from the arguments.
Texture2D::Texture2D(int width, int height, Color fill)
    : Texture(width, height), _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), ToColor32(fill)) {}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
}

Color Texture2D::GetPixel(int x, int y) const { return FromColor32(GetPixel32(x, y)); }

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)] = ToColor32(c);
    Touch();
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
    // A wrong size changes nothing, and the version stays as it was.
    if (pixels.size() != _pixels.size()) return;
    std::copy(pixels.begin(), pixels.end(), _pixels.begin());
    Touch();
}

void Texture2D::Fill(Color c) {
    std::fill(_pixels.begin(), _pixels.end(), ToColor32(c));
    Touch();
}

bool Texture2D::SavePng(const std::filesystem::path& path, Log* log) const {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, std::max(_width, 1), std::max(_height, 1), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        if (log) log->Error(std::string("Texture2D: cannot make a surface: ") + SDL_GetError());
        return false;
    }
    auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
    // Copies row by row because pitch, the surface's bytes per row, may exceed width * 4.
    for (int y = 0; y < _height; ++y)  // PNG rows run from the top
        std::memcpy(bytes + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    &_pixels[static_cast<std::size_t>(_height - 1 - y) * static_cast<std::size_t>(_width)],
                    static_cast<std::size_t>(_width) * 4);
    if (IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
        if (log) log->Error("Texture2D: cannot write '" + path.string() + "': " + SDL_GetError());
        return false;
    }
    return true;
}

std::shared_ptr<Texture2D> LoadTexturePng(const std::filesystem::path& path, Log* log) {
    SurfacePtr loaded(IMG_Load(path.string().c_str()));
    if (!loaded) {
        if (log) log->Error("Texture2D: cannot read '" + path.string() + "': " + IMG_GetError());
        return nullptr;
    }
    // Brings the source format to four bytes per pixel, which the row copies below depend on.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        if (log) log->Error("Texture2D: cannot convert '" + path.string() + "': " + SDL_GetError());
        return nullptr;
    }
    const int w = rgba->w, h = rgba->h;
    std::vector<Color32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
    // With h 4, file row 0 lands in row 3 and file row 3 in row 0.
    for (int y = 0; y < h; ++y)
        std::memcpy(&pixels[static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w)],
                    bytes + static_cast<std::ptrdiff_t>(y) * rgba->pitch, static_cast<std::size_t>(w) * 4);
    auto texture = std::make_shared<Texture2D>(w, h);
    // The buffer holds w * h pixels, matching the new texture, so the size check in SetPixels32
    // passes.
    texture->SetPixels32(pixels);
    return texture;
}

}  // namespace Engine
