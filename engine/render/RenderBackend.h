#pragma once
// Where frames are drawn: a window's renderer or an offscreen software surface. Both run the same
// SDL drawing code; the offscreen one also serves screenshots and pixel reads for tests.
// Coordinates are target pixels with the origin at the lower left.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/Vertex.h"

namespace Engine {

class Log;
class Texture;
class RenderTexture;
class Window;

class RenderBackend {
public:
    // Null (and a log line) when the backend cannot be made.
    static std::unique_ptr<RenderBackend> CreateOffscreen(int width, int height, Log& log);
    static std::unique_ptr<RenderBackend> CreateForWindow(std::shared_ptr<Window> window, Log& log, bool vsync = true);
    ~RenderBackend();
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    bool IsOffscreen() const;
    bool IsAccelerated() const;
    int ScreenWidth() const;
    int ScreenHeight() const;

    // Where the following draws go: a render texture, or the screen for null. False (logged once per
    // texture) when the target cannot be made.
    bool SetTarget(const RenderTexture* target);
    int TargetWidth() const;
    int TargetHeight() const;
    void Clear(Color color);
    // Null removes the clip.
    void SetClip(const Rect* clip);
    // Triangles in target pixels; without a texture the vertex colours alone.
    void DrawGeometry(std::span<const Vertex> vertices, std::span<const std::int32_t> indices, const Texture* texture);
    void Present();

    // A pixel of the screen (or of a render texture) as drawn so far; transparent black outside.
    Color ReadPixel(int x, int y, const RenderTexture* from = nullptr);
    bool SavePng(const std::filesystem::path& path);

    // Decodes a texture and makes its copy for drawing now, so that its first draw costs no more than
    // any other (a scene load prepares what the scene will draw). A texture no shared_ptr owns is
    // left to its draw, which copies it for that frame only.
    void Prepare(const Texture& texture);

    // Frees the copies of textures that no longer exist. Called once per frame.
    void EndFrame();
    std::size_t CachedTextureCount() const;
    // Whether clears and textured copies onto the software screen skip SDL (on by default); off,
    // they go through SDL's general path, which the faster one must match.
    void SetSoftwareFastPaths(bool on);
    std::uint64_t DrawCallCount() const;

private:
    struct Impl;
    explicit RenderBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
