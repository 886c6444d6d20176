#pragma once
// A picture a camera draws into and a sprite or UI image shows. Its pixels live in the renderer;
// the object itself only names the target and its size.
#include "engine/render/Texture.h"

namespace Engine {

class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}
    // The renderer recreates its target at the new size (the old content is dropped).
    void Resize(int width, int height) {
        _width = width < 0 ? 0 : width;
        _height = height < 0 ? 0 : height;
        Touch();
    }
};

}  // namespace Engine
