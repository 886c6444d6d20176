#pragma once
// Engine-internal: the SDL handle behind a Window. Include only from engine .cpp files.
#include <SDL2/SDL.h>

#include "engine/platform/SdlLibrary.h"
#include "engine/platform/Window.h"

namespace Engine {

struct Window::Impl {
    SdlLibrary library{SdlLibrary::Video | SdlLibrary::Events};  // first: outlives the window
    SDL_Window* window = nullptr;
    ~Impl() {
        if (window) SDL_DestroyWindow(window);
    }
};

}  // namespace Engine
