#pragma once
// An orthographic camera looking along +z from its transform's position. Screen points are target
// pixels with the origin at the lower left and y up; a screen point's z is the distance from the
// camera along its view.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/animation/NamedComponent.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/WorldPainter.h"

namespace Engine {

class Runtime;

enum class CameraClearFlags { SolidColor, Nothing };
constexpr auto EnumNames(CameraClearFlags) {
    return std::array{std::pair{std::string_view("SolidColor"), CameraClearFlags::SolidColor},
                      std::pair{std::string_view("Nothing"), CameraClearFlags::Nothing}};
}

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera final : public NamedComponent<Camera> {
public:
    static constexpr std::string_view TypeName = "Camera";
    static constexpr std::string_view MainCameraTag = "MainCamera";
    static constexpr int DefaultScreenWidth = 540;
    static constexpr int DefaultScreenHeight = 960;

    template <class F>
    void Fields(F& f) {
        f("orthographicSize", _orthographicSize);
        f("backgroundColor", _backgroundColor);
        f("depth", _depth);
        f("cullingMask", _cullingMask);
        f("clearFlags", _clearFlags);
        f("targetTexture", _targetTexture);
    }

    // The enabled camera tagged "MainCamera"; without one, the screen camera of lowest depth.
    static Camera* Main(Runtime& runtime);

    // Half the view's height in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size > 1e-4f ? size : 1e-4f; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color c) { _backgroundColor = c; }
    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    // Lower depths draw first.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    // Bit n on: objects on layer n are drawn.
    std::int32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::int32_t mask) { _cullingMask = mask; }
    bool SeesLayer(int layer) const {
        return layer >= 0 && layer < 32 && ((static_cast<std::uint32_t>(_cullingMask) >> layer) & 1u);
    }
    // Null: the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { _targetTexture = std::move(target); }

    // Size of the target: the render texture, else the screen the renderer draws (540 x 960 without one).
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    CameraView View() const;

    // Enabled cameras are known to the runtime's Renderer.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;
    std::size_t _renderSlot = static_cast<std::size_t>(-1);
    float _orthographicSize = 5;
    Color _backgroundColor{49 / 255.0f, 77 / 255.0f, 121 / 255.0f, 1};
    float _depth = 0;
    std::int32_t _cullingMask = -1;
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    std::shared_ptr<RenderTexture> _targetTexture;
};

}  // namespace Engine
