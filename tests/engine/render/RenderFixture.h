/*
 * Gives render tests a ready runtime with an offscreen renderer and a main camera, plus helpers
 * that add shapes and read pixels back. A test derives from the fixture, fills the scene, steps
 * the runtime and only then reads pixels, because they show what the last step drew. Colours are
 * compared with a small tolerance, since they do not come back from the picture exactly as they
 * were set.
 */
#pragma once
// A headless runtime drawing offscreen through one camera: 200 x 200 pixels, orthographic size 5,
// so a world unit is 20 pixels and the world origin is pixel (100, 100).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderer.h"

namespace Engine::Testing {

inline constexpr int ScreenSize = 200;
inline constexpr Color Background{0.1f, 0.2f, 0.3f, 1};

class RenderFixture : public ::testing::Test {
protected:
    // The camera stands at z -10 and shapes usually at z 0, so a smaller z means nearer to it.
    RenderFixture() {
        rt.GetLog().SetCapture(true);
        rt.GetLog().SetEcho(false);
        renderer = &rt.AddSystem(std::make_unique<Renderer>(rt));
        renderer->AttachBackend(RenderBackend::CreateOffscreen(ScreenSize, ScreenSize, rt.GetLog()));
        GameObject& cam = rt.CreateGameObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.GetTransform().SetPosition({0, 0, -10});
        camera = &cam.AddComponent<Camera>();
        camera->SetBackgroundColor(Background);
        camera->SetOrthographicSize(5);
    }

    // Returns the component so that the caller can go on to set size, radius or points before the
    // first step.
    ShapeRenderer& AddShape(const std::string& name, ShapeKind kind, Vector3 at, Color fill, int order = 0) {
        GameObject& o = rt.CreateGameObject(name);
        o.GetTransform().SetPosition(at);
        auto& s = o.AddComponent<ShapeRenderer>();
        s.SetShape(kind);
        s.SetFillColor(fill);
        s.SetSortingOrder(order);
        return s;
    }

    Color Pixel(int x, int y) { return renderer->ReadPixel(x, y); }
    // Screen pixel of a world point.
    Color PixelAt(Vector2 world) {
        // World (-2, 2) becomes pixel (100 - 40, 100 + 40) = (60, 140). The casts drop fractions,
        // so test points should keep clear of edges.
        Vector3 s = camera->WorldToScreenPoint(Vector3(world, 0));
        return Pixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    // Declared first, so it is built before the constructor body uses it. The two pointers below
    // do not own what they point to; both objects belong to this runtime.
    Runtime rt;
    Renderer* renderer = nullptr;
    Camera* camera = nullptr;
};

// Each channel, alpha included, may differ by three 8-bit steps, about 0.012. A background red of
// 0.1 is 25.5 steps and may come back as 26/255 = 0.102, well within that.
inline ::testing::AssertionResult ColorNear(Color actual, Color expected, float tolerance = 3.0f / 255.0f) {
    auto off = [&](float a, float b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) || off(actual.a, expected.a))
        return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                             << actual.a << "), expected (" << expected.r << ", " << expected.g << ", "
                                             << expected.b << ", " << expected.a << ")";
    return ::testing::AssertionSuccess();
}

inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline constexpr Color Yellow{1, 1, 0, 1};
inline constexpr Color Magenta{1, 0, 1, 1};

}  // namespace Engine::Testing
