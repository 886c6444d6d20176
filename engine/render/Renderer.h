#pragma once
// The frame's drawing, as a system in the Render hook: with a backend attached, every enabled
// camera draws the renderer components of every loaded scene into its target (render-texture
// cameras first, then the screen's, each group by depth), then the overlay passes (the UI) draw on
// the screen in screen pixels. Without a backend (headless, no screenshot) nothing is drawn.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextCache.h"

namespace Engine {

class Camera;
class Font;
class RendererComponent;
class RenderTexture;
class Runtime;
class Scene;

class Renderer final : public System {
public:
    using OverlayPass = std::function<void(DrawContext&)>;

    explicit Renderer(Runtime& runtime);
    ~Renderer() override;

    void AttachBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend* Backend() const { return _backend.get(); }
    bool HasBackend() const { return _backend != nullptr; }

    // Screen size in pixels: the backend's, else the size set here (540 x 960 by default).
    int ScreenWidth() const;
    int ScreenHeight() const;
    void SetScreenSize(int width, int height);

    // Lower orders draw first; equal orders in the order added. Answers an id for removal.
    int AddOverlayPass(OverlayPass pass, int order = 0);
    void RemoveOverlayPass(int id);

    void Render() override;
    // Headless runs that only save a screenshot draw nothing per frame: each frame notes only whether
    // a camera would have drawn the screen (HasDrawnScene, CameraFrameCount, HeldFrameCount), and
    // RenderFrame and SaveScreenshot still draw when asked.
    void SetDrawOnlyWhenAsked(bool onlyWhenAsked) { _onlyWhenAsked = onlyWhenAsked; }
    // Draws one frame now; present = false leaves it on the back buffer (for a screenshot).
    void RenderFrame(bool present = true);

    // Decodes and uploads the pictures the scene's renderers draw (their sprites and their materials'
    // textures). Called as each scene finishes loading, so the first frame after a load does not pay
    // for them; nothing is done without a backend or while drawing only when asked.
    void PrepareTextures(const Scene& scene);

    // The screen as last drawn (lower-left origin); transparent black without a backend.
    Color ReadPixel(int x, int y) const;
    Color ReadPixel(const RenderTexture& texture, int x, int y) const;
    // Draws a frame and writes the screen to a PNG; false (logged) without a backend or on failure.
    bool SaveScreenshot(const std::filesystem::path& path);

    // DejaVu Sans with the CJK fallback, loaded on first use.
    const std::shared_ptr<Font>& DefaultFont();
    TextCache& Text() { return _text; }
    // Whether a camera has drawn the screen yet. Once one has, a frame without any screen camera (a
    // scene load between unloading the old scene and the new one's camera) is not drawn at all: the
    // screen keeps the last frame instead of flashing black.
    bool HasDrawnScene() const { return _sceneDrawn; }
    // Frames in which a camera drew the screen (held frames and frames without a camera not counted).
    std::uint64_t CameraFrameCount() const { return _cameraFrames; }
    std::uint64_t HeldFrameCount() const { return _heldFrames; }

    // The play area's width over its height (0: the whole screen). A screen wider than that shows
    // the scenery only in the centred play area; the sides are masked black before the overlays.
    void SetPlayAreaAspect(float widthOverHeight) { _playAspect = widthOverHeight; }

    // The enabled cameras and renderer components, kept by their OnEnable and OnDisable.
    void Track(Camera& camera);
    void Untrack(Camera& camera);
    void Track(RendererComponent& renderer);
    void Untrack(RendererComponent& renderer);

    // Renderer components drawn in the last frame, summed over cameras.
    std::size_t LastFrameDrawCount() const { return _lastDrawCount; }

private:
    struct Pass {
        int id;
        int order;
        OverlayPass draw;
    };

    void MaskOutsidePlayArea();
    template <class T>
    static void Add(std::vector<T*>& list, T& item);
    template <class T>
    static void Remove(std::vector<T*>& list, T& item);

    Runtime& _runtime;
    std::unique_ptr<RenderBackend> _backend;
    TextCache _text;
    std::shared_ptr<Font> _defaultFont;
    std::vector<Pass> _passes;
    std::vector<Camera*> _cameras;
    std::vector<RendererComponent*> _renderers;
    int _nextPassId = 1;
    int _screenWidth = 540, _screenHeight = 960;
    std::size_t _lastDrawCount = 0;
    bool _sceneDrawn = false;
    std::uint64_t _cameraFrames = 0;
    bool _onlyWhenAsked = false;
    std::uint64_t _heldFrames = 0;
    float _playAspect = 0;
    int _loadedListener = 0;
};

}  // namespace Engine
