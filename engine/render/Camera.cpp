/*
 * Converts between world units and target pixels, picks the main camera, and registers a camera
 * with the renderer while it is enabled. The point conversions start from View, whose size comes
 * from the target texture, else the renderer's screen, else the fixed defaults. Only the
 * transform's position is read, so turning the transform does not turn the view.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"

namespace Engine {

void Camera::OnEnable() {
    if (auto* renderer = GetRuntime().GetSystem<Renderer>()) renderer->Track(*this);
}

void Camera::OnDisable() {
    if (auto* renderer = GetRuntime().GetSystem<Renderer>()) renderer->Untrack(*this);
}

Camera* Camera::Main(Runtime& runtime) {
    Camera* best = nullptr;
    for (Camera* c : runtime.FindObjectsOfType<Camera>()) {
        // The tag wins at once, even for a camera drawing into a texture; the fallback passes
        // those over, and at equal depth keeps the first one found.
        if (c->GetGameObject().CompareTag(MainCameraTag)) return c;
        if (!c->_targetTexture && (!best || c->_depth < best->_depth)) best = c;
    }
    return best;
}

int Camera::PixelWidth() const {
    if (_targetTexture) return _targetTexture->Width();
    if (auto* r = GetRuntime().GetSystem<Renderer>()) return r->ScreenWidth();
    return DefaultScreenWidth;
}

int Camera::PixelHeight() const {
    if (_targetTexture) return _targetTexture->Height();
    if (auto* r = GetRuntime().GetSystem<Renderer>()) return r->ScreenHeight();
    return DefaultScreenHeight;
}

float Camera::Aspect() const {
    int h = PixelHeight();
    return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.0f;
}

CameraView Camera::View() const {
    const Vector3 p = GetTransform().Position();
    const float h = static_cast<float>(std::max(1, PixelHeight()));
    // Size 5 on a 540 x 960 target gives 960 / 10 = 96 pixels per unit, so the upper edge lies 480
    // / 96 = 5 units above the centre. A height of at least 1 keeps the scale, a divisor in
    // ScreenToWorldPoint, from becoming zero.
    return {p.XY(), h / (2.0f * _orthographicSize), {static_cast<float>(PixelWidth()), h}};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const CameraView v = View();
    const float camZ = GetTransform().Position().z;
    return {(screen.x - v.targetSize.x * 0.5f) / v.pixelsPerUnit + v.center.x,
            (screen.y - v.targetSize.y * 0.5f) / v.pixelsPerUnit + v.center.y, camZ + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const CameraView v = View();
    Vector2 s = v.ToScreen(world);
    return {s.x, s.y, world.z - GetTransform().Position().z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, 0});
    return {origin, {0, 0, 1}};
}

}  // namespace Engine
