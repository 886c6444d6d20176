/*
 * Holds a picture's pixels in memory, edits them, and reads and writes them as image files. Rows
 * are stored bottom first while files run from the top, so both loading and saving reverse the row
 * order. A texture can be loaded at once or lazily; in the lazy case only the size is read up
 * front, and DecodePending later fills _pixels from _pendingFile. Code that reads or changes
 * single pixels therefore calls Resolve first, and code that replaces them all drops the pending
 * file instead.
 */
#include "engine/render/Texture2D.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/ImageCodecs.h"

namespace Engine {

namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
}  // namespace

Texture2D::Texture2D(int width, int height) : Texture2D(width, height, Color::Clear()) {}

// The count uses the base class's _width and _height, which are already clamped, so a negative
// size gives an empty texture instead of a huge allocation.
Texture2D::Texture2D(int width, int height, Color fill)
    : Texture(width, height), _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), ToColor32(fill)) {}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // Outside the picture the answer is a default Color32, and a pending file is left unread.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
    Resolve();
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
}

Color Texture2D::GetPixel(int x, int y) const { return FromColor32(GetPixel32(x, y)); }

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    // Has to come before the write: decoding replaces the whole pixel array and would wipe out the
    // new value.
    Resolve();
    _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)] = ToColor32(c);
    // Raises the version, which tells the renderer that its copy is out of date.
    Touch();
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
    // A span of the wrong length is ignored and leaves both pixels and version unchanged.
    if (pixels.size() != static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height)) return;
    _pendingFile.clear();  // every pixel is replaced: the file need not be read
    _pixels.assign(pixels.begin(), pixels.end());
    Touch();
}

void Texture2D::Fill(Color c) {
    // Otherwise a later decode would overwrite the fill with the file's picture.
    _pendingFile.clear();
    _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), ToColor32(c));
    Touch();
}

bool Texture2D::SavePng(const std::filesystem::path& path, Log* log) const {
    Resolve();
    // An empty texture is saved as a picture at least 1 pixel on each side; the copy loop then has
    // nothing to do.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, std::max(_width, 1), std::max(_height, 1), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        if (log) log->Error(std::string("Texture2D: cannot make a surface: ") + SDL_GetError());
        return false;
    }
    auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
    // With a height of 4, file row 0 comes from stored row 3. Rows are placed by the surface's
    // pitch, which may be larger than width * 4.
    for (int y = 0; y < _height; ++y)  // PNG rows run from the top
        std::memcpy(bytes + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    &_pixels[static_cast<std::size_t>(_height - 1 - y) * static_cast<std::size_t>(_width)],
                    static_cast<std::size_t>(_width) * 4);
    if (std::string error; !ImageCodecs::Shared().SavePng(surface.get(), path, error)) {
        if (log) log->Error("Texture2D: cannot write '" + path.string() + "': " + error);
        return false;
    }
    return true;
}

namespace {

// The picture's RGBA rows, bottom row first; nothing (and the reason) when it cannot be read.
struct DecodedPicture {
    int width = 0, height = 0;
    std::vector<Color32> pixels;
    std::string error;
};

// Callers tell success from failure by whether error is empty. The surfaces free themselves on
// every return.
DecodedPicture DecodePicture(const std::filesystem::path& path) {
    DecodedPicture out;
    std::string error;
    SurfacePtr loaded(ImageCodecs::Shared().Load(path, error));
    if (!loaded) {
        out.error = "cannot read '" + path.string() + "': " + error;
        return out;
    }
    // Whatever format the file had, this gives four bytes per pixel in r, g, b, a order, so whole
    // rows can be copied into Color32 values.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        out.error = "cannot convert '" + path.string() + "': " + SDL_GetError();
        return out;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    const auto w = static_cast<std::size_t>(rgba->w), h = static_cast<std::size_t>(rgba->h);
    out.pixels.resize(w * h);
    const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
    for (std::size_t y = 0; y < h; ++y)
        std::memcpy(&out.pixels[(h - 1 - y) * w], bytes + static_cast<std::ptrdiff_t>(y) * rgba->pitch, w * 4);
    return out;
}

// Width and height from a PNG's IHDR chunk, which the format puts first.
std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> head{};
    // A missing file or one shorter than 24 bytes ends here. The first 16 bytes are compared, and
    // the two sizes follow at 16 and 20.
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    static constexpr std::array<unsigned char, 16> Signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                                0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    if (!std::equal(Signature.begin(), Signature.end(), head.begin())) return std::nullopt;
    // Most significant byte first: 0, 0, 1, 44 gives 256 + 44 = 300.
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t(head[at]) << 24) | (std::uint32_t(head[at + 1]) << 16) | (std::uint32_t(head[at + 2]) << 8) |
               std::uint32_t(head[at + 3]);
    };
    const std::uint32_t w = be32(16), h = be32(20);
    // The format allows 2^31 - 1; a picture this engine can hold is far smaller.
    constexpr std::uint32_t MaxSide = 16384;
    if (w == 0 || h == 0 || w > MaxSide || h > MaxSide) return std::nullopt;
    return std::pair{static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace

void Texture2D::DecodePending() const {
    // The path is taken and cleared before decoding, so a file that fails is tried once and not
    // again on each pixel read.
    const std::filesystem::path file = std::move(_pendingFile);
    _pendingFile.clear();
    DecodedPicture picture = DecodePicture(file);
    const std::size_t count = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    // The size was fixed when the texture was made, and pixel indexing depends on it, so a picture
    // of another size cannot be accepted.
    if (picture.error.empty() && (picture.width != _width || picture.height != _height))
        picture.error = "'" + file.string() + "' changed size since it was loaded";
    if (!picture.error.empty()) {
        std::fprintf(stderr, "Texture2D: %s; the texture stays transparent\n", picture.error.c_str());
        // Keeps the array at width * height entries, so reads stay in range after a failure.
        _pixels.assign(count, Color32{});
        return;
    }
    _pixels = std::move(picture.pixels);
}

std::shared_ptr<Texture2D> LoadTexturePng(const std::filesystem::path& path, Log* log) {
    DecodedPicture picture = DecodePicture(path);
    if (!picture.error.empty()) {
        if (log) log->Error("Texture2D: " + picture.error);
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(0, 0);
    texture->_width = picture.width;
    texture->_height = picture.height;
    texture->_pixels = std::move(picture.pixels);
    return texture;
}

std::shared_ptr<Texture2D> LoadTexturePngLazily(const std::filesystem::path& path, Log* log) {
    const auto size = PngSize(path);
    // Files whose header PngSize does not accept, including other formats and missing files, are
    // decoded in full right away, so those failures return null here. Damage beyond an accepted
    // header only shows when the pixels are decoded.
    if (!size) return LoadTexturePng(path, log);
    return std::make_shared<Texture2D>(Texture2D::DeferredKey{}, size->first, size->second, path);
}

}  // namespace Engine
