#pragma once
// What the app sets up to be seen: the platform (window, events) and the renderer, added to the
// runtime as systems. Headless, frames are drawn offscreen only when a screenshot path is given.
// The presentation refers to systems the runtime owns: do not keep it past the runtime.
#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class Platform;
class Renderer;
class Runtime;

struct PresentationOptions {
    bool headless = true;
    int width = 540;
    int height = 960;
    std::string title = "Vellumcrest";
    std::filesystem::path screenshotPath;  // headless: draw offscreen so that this can be written
    bool vsync = true;
    // A window fits the screen it opens on: at most this share of its height (0: exactly the size).
    float maxScreenHeightShare = 0;
    // The play area's width over height; a wider window masks the scenery outside it (0: no mask).
    float playAreaAspect = 0;
};

class Presentation {
public:
    Presentation(Platform& platform, Renderer& renderer, PresentationOptions options)
        : _platform(platform), _renderer(renderer), _options(std::move(options)) {}

    Platform& GetPlatform() const { return _platform; }
    Renderer& GetRenderer() const { return _renderer; }
    const PresentationOptions& Options() const { return _options; }
    bool HasWindow() const;
    // Shows a message the player must see (an error box over the window); headless, the log's
    // echo on stderr is the screen.
    void ShowError(const std::string& text) const;
    // Draws the current frame and writes it as a PNG; false (logged) when nothing is drawn.
    bool SaveScreenshot(const std::filesystem::path& path);

private:
    Platform& _platform;
    Renderer& _renderer;
    PresentationOptions _options;
};

// A window that cannot be opened is logged and the frames go offscreen instead.
std::unique_ptr<Presentation> CreatePresentation(Runtime& runtime, PresentationOptions options);

}  // namespace Engine
