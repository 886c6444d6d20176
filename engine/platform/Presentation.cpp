/*
 * Sets up what the app draws to, then passes on-screen errors and screenshots to the window and
 * renderer. CreatePresentation opens the window first, since both the platform and the window
 * backend need it, and adds the platform to the runtime before the renderer. The Presentation it
 * returns holds references to those two systems.
 */
#include "engine/platform/Presentation.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"

namespace Engine {

bool Presentation::HasWindow() const { return _platform.GetWindow() != nullptr; }

void Presentation::ShowError(const std::string& text) const {
    if (const auto& window = _platform.GetWindow()) window->ShowError(_options.title, text);
}

bool Presentation::SaveScreenshot(const std::filesystem::path& path) { return _renderer.SaveScreenshot(path); }

std::unique_ptr<Presentation> CreatePresentation(Runtime& runtime, PresentationOptions options) {
    Log& log = runtime.GetLog();
    std::shared_ptr<Window> window;
    if (!options.headless) {
        window = Window::Open({options.width, options.height, options.title, true, options.maxScreenHeightShare}, log);
        if (!window) log.Warning("Presentation: no window; drawing offscreen");
    }
    auto& platform = runtime.AddSystem(std::make_unique<Platform>(runtime, window));
    auto& renderer = runtime.AddSystem(std::make_unique<Renderer>(runtime));
    renderer.SetScreenSize(options.width, options.height);
    renderer.SetPlayAreaAspect(options.playAreaAspect);
    // A failed window with headless false takes the offscreen branch even with an empty
    // screenshotPath; headless with no path attaches no backend here.
    if (window) {
        renderer.AttachBackend(RenderBackend::CreateForWindow(window, log, options.vsync));
    } else if (!options.headless || !options.screenshotPath.empty()) {
        renderer.AttachBackend(RenderBackend::CreateOffscreen(options.width, options.height, log));
    }
    // Moves options out, so every read of them has to come before this line.
    return std::make_unique<Presentation>(platform, renderer, std::move(options));
}

}  // namespace Engine
