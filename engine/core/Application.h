#pragma once
// What the game may ask of the application as a whole: its version, the frame rate it aims at and the
// screen resolution. A frame-loop system; the platform applies a resolution request to its window
// (headless, the request is only recorded: there is no screen to change).
#include <functional>
#include <string>

#include "engine/core/System.h"

namespace Engine {

class Application final : public System {
public:
    explicit Application(std::string version = "1.0.0") : _version(std::move(version)) {}

    const std::string& Version() const { return _version; }

    // Frames per second the loop paces itself to in a window; -1 means as fast as the display allows.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    // The screen (a desktop player: its window) in pixels.
    int ScreenWidth() const { return _width; }
    int ScreenHeight() const { return _height; }
    void SetScreenSize(int width, int height) { _width = width; _height = height; }

    // Asks for a new resolution; the platform's handler decides what a desktop does with it.
    void SetResolution(int width, int height, bool fullScreenWindow) {
        _requestedWidth = width;
        _requestedHeight = height;
        _requestedFullScreen = fullScreenWindow;
        if (_resolutionHandler) _resolutionHandler(width, height, fullScreenWindow);
    }
    int RequestedWidth() const { return _requestedWidth; }
    int RequestedHeight() const { return _requestedHeight; }
    bool RequestedFullScreenWindow() const { return _requestedFullScreen; }
    void SetResolutionHandler(std::function<void(int, int, bool)> handler) { _resolutionHandler = std::move(handler); }

private:
    std::string _version;
    int _targetFrameRate = -1;
    int _width = 540, _height = 960;
    int _requestedWidth = 0, _requestedHeight = 0;
    bool _requestedFullScreen = false;
    std::function<void(int, int, bool)> _resolutionHandler;
};

}  // namespace Engine
