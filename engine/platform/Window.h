#pragma once
// The game's desktop window. The renderer draws into it; the platform's event pump reads its size.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace Engine {

class Log;

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string title = "Vellumcrest";
    bool resizable = true;
    // Shrinks the window (keeping its shape) to at most this share of the usable height of the
    // screen it opens on; 0 keeps the size asked for.
    float maxScreenHeightShare = 0;
};

class Window {
public:
    // Null (and a log line) when no window can be opened, e.g. without a display.
    static std::shared_ptr<Window> Open(const WindowOptions& options, Log& log);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Size in screen pixels.
    int Width() const;
    int Height() const;
    void SetTitle(const std::string& title);
    // A modal error box over the window, for what the player must read before the game ends.
    void ShowError(const std::string& title, const std::string& text) const;
    std::uint32_t Id() const;

    struct Impl;
    Impl& GetImpl() const { return *_impl; }

private:
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
