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
    // Only LoadTexturePngLazily can name the key: a texture of the given size read from the file later.
    class DeferredKey {
        friend std::shared_ptr<Texture2D> LoadTexturePngLazily(const std::filesystem::path& path, Log* log);
        DeferredKey() = default;
    };
    Texture2D(DeferredKey, int width, int height, std::filesystem::path file)
        : Texture(width, height), _pendingFile(std::move(file)) {}

    // Outside the texture: transparent black for reads, nothing for writes.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    Color32 GetPixel32(int x, int y) const;
    void SetPixels32(std::span<const Color32> pixels);  // row by row from the bottom; size must match
    void Fill(Color c);
    // Row by row from the bottom.
    std::span<const Color32> Pixels() const {
        Resolve();
        return _pixels;
    }
    // Whether the pixels are in memory yet (a texture read lazily from a file decodes on first use).
    bool Decoded() const { return _pendingFile.empty(); }

    // Writes the texture as a PNG; false (and a log line when a log is given) on failure.
    bool SavePng(const std::filesystem::path& path, Log* log = nullptr) const;

private:
    friend std::shared_ptr<Texture2D> LoadTexturePng(const std::filesystem::path& path, Log* log);
    void Resolve() const {
        if (!_pendingFile.empty()) DecodePending();
    }
    void DecodePending() const;

    mutable std::vector<Color32> _pixels;
    // A file whose pixels are read on first use; empty once they are in memory.
    mutable std::filesystem::path _pendingFile;
};

// Reads a PNG (or any picture SDL_image knows); null and a log line when it cannot.
std::shared_ptr<Texture2D> LoadTexturePng(const std::filesystem::path& path, Log* log = nullptr);
// A PNG whose size is read from its header now and whose pixels are decoded the first time they are
// read, so that a table of pictures costs only the ones drawn. A file without a readable PNG header
// is read at once, as LoadTexturePng does. Should the deferred decoding fail (the file changed or is
// damaged past its header), the texture stays transparent and says so on stderr: the log that
// loaded it may be gone by then.
std::shared_ptr<Texture2D> LoadTexturePngLazily(const std::filesystem::path& path, Log* log = nullptr);

}  // namespace Engine
