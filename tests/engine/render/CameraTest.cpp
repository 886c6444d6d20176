/*
 * Checks how an orthographic camera maps pixels to world points and back, and which camera counts
 * as the main one. The projection tests use the fixture's camera; their numbers rest on a half
 * height of 5 and a square screen of 200 pixels, which makes 20 pixels a unit with y growing
 * upwards. The main-camera test builds its own runtime without a renderer.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderFixture.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraProjection : public RenderFixture {};

TEST_F(CameraProjection, ScreenPointsMapToWorldWithZAsDistance) {
    camera->GetTransform().SetPosition({3, 4, -10});
    ExpectNear(camera->ScreenToWorldPoint({100, 100, 10}), {3, 4, 0});
    ExpectNear(camera->ScreenToWorldPoint({200, 200, 10}), {8, 9, 0});  // half height 5, square screen
    // Pixel 0 is 100 pixels, or 5 units, left of and below the centre: 3 - 5 = -2 and 4 - 5 = -1.
    // Depth counts from the camera: -10 + 4 = -6.
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 4}), {-2, -1, -6});
    // The inverse: 5 units above the camera is the top edge, 200, and the depth is 2 - (-10) = 12.
    ExpectNear(camera->WorldToScreenPoint({3, 9, 2}), {100, 200, 12});
}

TEST_F(CameraProjection, RoundTripsAtAnyDepth) {
    camera->GetTransform().SetPosition({-1.5f, 2.25f, -7});
    camera->SetOrthographicSize(3.5f);
    // Some points lie off the screen and one lies behind the camera at depth -3; the mapping must
    // not clamp any of them.
    const Vector3 points[] = {{0, 0, 0}, {13, 187, 7}, {200, 1, 0.5f}, {-40, 260, 30}, {99.5f, 100.5f, -3}};
    for (Vector3 screen : points) {
        SCOPED_TRACE(testing::Message() << screen.x << "," << screen.y << "," << screen.z);
        ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen);
    }
}

TEST_F(CameraProjection, AspectComesFromTheTarget) {
    auto wide = std::make_shared<RenderTexture>(400, 100);
    camera->SetTargetTexture(wide);
    EXPECT_FLOAT_EQ(camera->Aspect(), 4.0f);
    // Half height 5 over 50 pixels: 10 pixels a unit both ways, so the right edge is 20 units out.
    ExpectNear(camera->ScreenToWorldPoint({400, 50, 10}), {20, 0, 0});
    // Null hands the camera back to the screen, so its pixel size must follow the screen again.
    camera->SetTargetTexture(nullptr);
    EXPECT_EQ(camera->PixelWidth(), ScreenSize);
}

TEST_F(CameraProjection, RayStartsAtTheScreenPointAndLooksIntoTheScene) {
    Ray ray = camera->ScreenPointToRay({150, 50, 0});
    // 50 pixels right of and below the centre is 2.5 units each way. The ray starts in the
    // camera's own plane at z = -10, so 10 units along it reach z = 0.
    ExpectNear(ray.origin, {2.5f, -2.5f, -10});
    ExpectNear(ray.GetPoint(10), {2.5f, -2.5f, 0});
}

TEST(CameraMain, PrefersTheTaggedCameraElseTheLowestScreenCamera) {
    Runtime rt;
    EXPECT_EQ(Camera::Main(rt), nullptr);
    auto& a = rt.CreateGameObject("a").AddComponent<Camera>();
    a.SetDepth(3);
    auto& b = rt.CreateGameObject("b").AddComponent<Camera>();
    b.SetDepth(1);
    auto& offscreen = rt.CreateGameObject("rt").AddComponent<Camera>();
    offscreen.SetDepth(-5);
    offscreen.SetTargetTexture(std::make_shared<RenderTexture>(8, 8));
    // The offscreen camera has the lowest depth, -5, but is passed over because it draws to a
    // texture. Of the other two, b wins with 1 against 3.
    EXPECT_EQ(Camera::Main(rt), &b);
    // The tag outranks depth: a becomes the main camera although its depth is still the higher
    // one.
    a.GetGameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(rt), &a);
    // Without a renderer the screen is the default portrait size.
    EXPECT_EQ(a.PixelWidth(), 540);
    EXPECT_EQ(a.PixelHeight(), 960);
}

}  // namespace
