/*
 * Opens an SDL window and forwards size, title, error box and id calls to it. Open builds an Impl,
 * which starts SDL video, then fits the requested size to the screen and creates the window. Each
 * early return destroys that Impl and so releases SDL again.
 */
#include "engine/platform/Window.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/detail/SdlWindow.h"

namespace Engine {

Window::Window(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
// Defined here because destroying the unique_ptr needs the complete Impl type, which Window.h only
// declares.
Window::~Window() = default;

std::shared_ptr<Window> Window::Open(const WindowOptions& options, Log& log) {
    auto impl = std::make_unique<Impl>();
    if (!impl->library.Ok()) {
        log.Error("Window: SDL video failed to start: " + impl->library.Error());
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_SHOWN | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    int width = options.width > 0 ? options.width : 540, height = options.height > 0 ? options.height : 960;
    SDL_Rect usable{};
    // If the usable bounds of display 0 can't be had, the requested size stands.
    if (options.maxScreenHeightShare > 0 && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
        const int limit = static_cast<int>(static_cast<float>(usable.h) * options.maxScreenHeightShare);
        if (height > limit) {
            // Width is scaled before height is overwritten, as it needs the old ratio: 540x960
            // with a limit of 500 gives 540 * 500 / 960 = 281 by 500. The long long keeps the
            // product from overflowing, and max keeps both sides at least 1.
            width = std::max(1, static_cast<int>(static_cast<long long>(width) * limit / height));
            height = std::max(1, limit);
        }
    }
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!impl->window) {
        log.Error(std::string("Window: cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    // make_shared could not reach the private constructor.
    return std::shared_ptr<Window>(new Window(std::move(impl)));
}

int Window::Width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_impl->window, &w, &h);
    return w;
}

int Window::Height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_impl->window, &w, &h);
    return h;
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(_impl->window, title.c_str()); }

void Window::ShowError(const std::string& title, const std::string& text) const {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), _impl->window);
}

std::uint32_t Window::Id() const { return SDL_GetWindowID(_impl->window); }

}  // namespace Engine
