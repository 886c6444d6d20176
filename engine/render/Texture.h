#pragma once
// What a sprite, a material or a draw call can sample: a picture in memory (Texture2D) or a camera's
// render target (RenderTexture). Keep textures in shared_ptrs: the renderer caches its GPU copy per
// texture and notices through a weak handle when the texture is gone.
#include <cstdint>
#include <memory>

namespace Engine {

enum class FilterMode { Point, Bilinear };

class Texture : public std::enable_shared_from_this<Texture> {
public:
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    int Width() const { return _width; }
    int Height() const { return _height; }
    FilterMode Filter() const { return _filter; }
    void SetFilter(FilterMode mode) { _filter = mode; }
    // Changes whenever the content that lives in memory changes, so the renderer re-uploads it.
    std::uint64_t Version() const { return _version; }

protected:
    Texture(int width, int height) : _width(width < 0 ? 0 : width), _height(height < 0 ? 0 : height) {}
    void Touch() { ++_version; }
    int _width, _height;

private:
    FilterMode _filter = FilterMode::Bilinear;
    std::uint64_t _version = 0;
};

}  // namespace Engine
