/*
 * Draws small scenes offscreen and reads back single pixels to check position, colour, stacking,
 * clipping and masking. A change to the scene shows after the next rt.Step, so tests alternate
 * between editing, stepping and sampling. PixelAt takes a world position, while Pixel takes screen
 * pixels, the same coordinates the overlay passes draw in. Most tests share the fixture's runtime,
 * camera and renderer; the RenderLists and Presentation tests build their own runtime, because the
 * moment or the way the renderer is made matters there.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/Platform.h"
#include "engine/platform/Presentation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderFixture.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

class RenderFrame : public RenderFixture {};

// Four different colours make a flip or a swapped axis visible in any sample. Point filtering
// keeps each texel flat, so a sample taken inside one is not blended with its neighbours.
std::shared_ptr<Texture2D> FourColourTexture() {
    auto t = std::make_shared<Texture2D>(2, 2);
    t->SetPixel(0, 0, Red);
    t->SetPixel(1, 0, Green);
    t->SetPixel(0, 1, Blue);
    t->SetPixel(1, 1, Color::White());
    t->SetFilter(FilterMode::Point);
    return t;
}

// The sides are 2 units long, from -1 to 1 about the origin. Two triangles share the diagonal from
// vertex 0 to vertex 2, and both wind the same way.
std::shared_ptr<Mesh> UnitQuadMesh() {
    auto mesh = std::make_shared<Mesh>();
    const Vector3 v[] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    const std::int32_t t[] = {0, 1, 2, 0, 2, 3};
    mesh->SetVertices(v);
    mesh->SetTriangles(t);
    return mesh;
}

TEST_F(RenderFrame, SmallSceneHasTheExpectedColoursWhereEachThingIs) {
    AddShape("box", ShapeKind::Box, {-2, 2, 0}, Red).SetSize({2, 2});
    AddShape("circle", ShapeKind::Circle, {2, 2, 0}, Blue).SetRadius(1);

    GameObject& sprite = rt.CreateGameObject("sprite");
    sprite.GetTransform().SetPosition({-2, -2, 0});
    // 2 x 2 pixels at 1 pixel per unit: 2 x 2 units, one unit per texel.
    sprite.AddComponent<SpriteRenderer>().SetSprite(Sprite::Create(FourColourTexture(), {0, 0, 2, 2}, {0.5f, 0.5f}, 1));

    GameObject& mesh = rt.CreateGameObject("mesh");
    mesh.GetTransform().SetPosition({2, -2, 0});
    mesh.AddComponent<MeshFilter>().SetMesh(UnitQuadMesh());
    mesh.AddComponent<MeshRenderer>().SetSharedMaterial(std::make_shared<Material>(Yellow));

    rt.Step();

    EXPECT_TRUE(ColorNear(PixelAt({-2, 2}), Red));
    // The box spans -3 to -1 in x and 1 to 3 in y, so this is 0.1 inside its upper-left corner.
    EXPECT_TRUE(ColorNear(PixelAt({-2.9f, 2.9f}), Red));
    EXPECT_TRUE(ColorNear(PixelAt({-3.2f, 2}), Background)) << "box is 2 wide";
    EXPECT_TRUE(ColorNear(PixelAt({2, 2}), Blue));
    // This point is 1.27 from the circle's centre, beyond the radius of 1 but within the square
    // around it.
    EXPECT_TRUE(ColorNear(PixelAt({2.9f, 2.9f}), Background)) << "circle corner is outside";
    // Texel (0,0) is the lower-left one.
    EXPECT_TRUE(ColorNear(PixelAt({-2.5f, -2.5f}), Red));
    EXPECT_TRUE(ColorNear(PixelAt({-1.5f, -2.5f}), Green));
    EXPECT_TRUE(ColorNear(PixelAt({-2.5f, -1.5f}), Blue));
    EXPECT_TRUE(ColorNear(PixelAt({-1.5f, -1.5f}), Color::White()));
    EXPECT_TRUE(ColorNear(PixelAt({2, -2}), Yellow));
    EXPECT_TRUE(ColorNear(PixelAt({0, 0}), Background));
}

TEST_F(RenderFrame, TransformsPlaceRotateAndScaleTheArt) {
    GameObject& parent = rt.CreateGameObject("parent");
    parent.GetTransform().SetPosition({1, 1, 0});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    auto& box = AddShape("bar", ShapeKind::Box, {0, 0, 0}, Green);
    box.SetSize({2, 0.5f});
    // Passing false keeps the local values, so the bar's local zero lands on the parent's (1, 1)
    // and it takes on the parent's scale of 2.
    box.GetTransform().SetParent(&parent.GetTransform(), false);
    box.GetTransform().SetLocalEulerAngles({0, 0, 90});  // now 1 wide, 4 tall (scaled by 2)
    rt.Step();
    // The turned bar covers x 0.5 to 1.5 and y -1 to 3, so this sample and the next lie 0.2 inside
    // its two ends.
    EXPECT_TRUE(ColorNear(PixelAt({1, 2.8f}), Green));
    EXPECT_TRUE(ColorNear(PixelAt({1, -0.8f}), Green));
    // Without the rotation the bar would reach from x -1 to 3 and cover this point.
    EXPECT_TRUE(ColorNear(PixelAt({2.2f, 1}), Background));
}

TEST_F(RenderFrame, SpriteFlipAndTintAndMaterialColour) {
    GameObject& o = rt.CreateGameObject("sprite");
    auto& r = o.AddComponent<SpriteRenderer>();
    r.SetSprite(Sprite::Create(FourColourTexture(), {0, 0, 2, 2}, {0.5f, 0.5f}, 1));
    r.SetFlipX(true);
    rt.Step();
    // Flipped in x, the lower-left quarter shows texel (1, 0).
    EXPECT_TRUE(ColorNear(PixelAt({-0.5f, -0.5f}), Green));
    r.SetColor({1, 1, 1, 1});
    r.SetSharedMaterial(std::make_shared<Material>(Color{0.5f, 0.5f, 0.5f, 1}));
    rt.Step();
    // The flipped upper-right quarter shows the blue texel (0, 1). Multiplied by the white tint
    // and the half-grey material it becomes (0, 0, 0.5); the tolerance leaves room for 8-bit
    // rounding.
    EXPECT_TRUE(ColorNear(PixelAt({0.5f, 0.5f}), {0, 0, 0.5f, 1}, 4.0f / 255));
}

TEST_F(RenderFrame, TextureChangesShowInTheNextFrame) {
    auto texture = FourColourTexture();
    GameObject& o = rt.CreateGameObject("sprite");
    o.AddComponent<SpriteRenderer>().SetSprite(Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f}, 1));
    rt.Step();
    ASSERT_TRUE(ColorNear(PixelAt({-0.5f, -0.5f}), Red));
    // The texture has already been drawn once and the sprite itself is not touched, so the
    // renderer has to notice the new pixels on its own.
    texture->SetPixel(0, 0, Yellow);
    rt.Step();
    EXPECT_TRUE(ColorNear(PixelAt({-0.5f, -0.5f}), Yellow));
}

// One arrangement of two overlapping boxes. A smaller z is nearer to the camera. The name becomes
// part of the test's name, so it must be unique and hold just letters, digits and underscores.
struct SortCase {
    const char* name;
    int orderA;
    float zA;
    int orderB;
    float zB;
    bool aOnTop;
};

class Sorting : public RenderFixture, public ::testing::WithParamInterface<SortCase> {};

// Both boxes cover the origin, so the centre pixel tells which was drawn last. Sorting order
// decides first, then z, and on a full tie the later created box, b, wins.
TEST_P(Sorting, HigherOrderThenNearerIsOnTop) {
    const SortCase& c = GetParam();
    AddShape("a", ShapeKind::Box, {0, 0, c.zA}, Red, c.orderA).SetSize({2, 2});
    AddShape("b", ShapeKind::Box, {0, 0, c.zB}, Green, c.orderB).SetSize({2, 2});
    rt.Step();
    EXPECT_TRUE(ColorNear(PixelAt({0, 0}), c.aOnTop ? Red : Green));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Sorting,
    ::testing::Values(SortCase{"HigherOrderWinsOverCreation", 1, 0, 0, 0, true},
                      SortCase{"LowerOrderLosesEvenWhenNearer", -1, -5, 0, 5, false},
                      SortCase{"SameOrderNearerZWins", 0, -1, 0, 1, true},
                      SortCase{"SameOrderFartherZLoses", 0, 2, 0, 1, false},
                      SortCase{"AllEqualLaterCreatedOnTop", 0, 0, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderFrame, HiddenThingsAreNotDrawn) {
    auto& inactive = AddShape("inactive", ShapeKind::Box, {-3, 0, 0}, Red);
    inactive.GetGameObject().SetActive(false);
    auto& disabled = AddShape("disabled", ShapeKind::Box, {0, 0, 0}, Red);
    disabled.SetEnabled(false);
    auto& culled = AddShape("culled", ShapeKind::Box, {3, 0, 0}, Red);
    culled.GetGameObject().SetLayer(5);
    // Clears bit 5 and leaves the other layers on. The box on layer 4 below shows that the mask
    // drops one layer and not its neighbours.
    camera->SetCullingMask(~(1 << 5));
    AddShape("seen", ShapeKind::Box, {0, 3, 0}, Red).GetGameObject().SetLayer(4);
    rt.Step();
    EXPECT_TRUE(ColorNear(PixelAt({-3, 0}), Background));
    EXPECT_TRUE(ColorNear(PixelAt({0, 0}), Background));
    EXPECT_TRUE(ColorNear(PixelAt({3, 0}), Background));
    EXPECT_TRUE(ColorNear(PixelAt({0, 3}), Red));
}

TEST_F(RenderFrame, OutlinesRoundedBoxesCapsulesPolygonsAndLines) {
    auto& rounded = AddShape("rounded", ShapeKind::RoundedBox, {-2.5f, 2.5f, 0}, Green);
    rounded.SetSize({3, 3});
    rounded.SetCornerRadius(1);
    // The box spans 1 to 4 in y, so the outline sample at y 4.0 sits on the edge itself.
    rounded.SetOutlineWidth(0.4f);
    rounded.SetOutlineColor(Blue);
    // A concave "L": the notch must stay empty.
    auto& poly = AddShape("L", ShapeKind::Polygon, {1, 1, 0}, Red);
    // The points are relative to the shape's position (1, 1): the arms cover x 1 to 4 by y 1 to 2,
    // and x 1 to 2 by y 1 to 4. That leaves (3, 3) in the notch.
    poly.SetPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
    auto& capsule = AddShape("capsule", ShapeKind::Capsule, {-2.5f, -2.5f, 0}, Yellow);
    capsule.SetSize({1, 3});
    // A line takes its colour and thickness from the outline settings, so the fill can be clear.
    // At 0.5 wide about y -4 it ends well before the sample at -4.5.
    auto& line = AddShape("line", ShapeKind::Line, {0, -4, 0}, Color::Clear());
    line.SetPoints({{1, 0}, {4, 0}});
    line.SetOutlineWidth(0.5f);
    line.SetOutlineColor(Magenta);
    rt.Step();

    EXPECT_TRUE(ColorNear(PixelAt({-2.5f, 2.5f}), Green));
    EXPECT_TRUE(ColorNear(PixelAt({-2.5f, 4.0f}), Blue)) << "outline on the top edge";
    // The corner arc is centred at (-3, 3), 1.27 from this point. That is beyond the radius of 1,
    // and the outline must reach less than 0.27 past it.
    EXPECT_TRUE(ColorNear(PixelAt({-3.9f, 3.9f}), Background)) << "rounded corner";
    EXPECT_TRUE(ColorNear(PixelAt({1.5f, 1.5f}), Red));
    EXPECT_TRUE(ColorNear(PixelAt({3.5f, 1.5f}), Red));
    EXPECT_TRUE(ColorNear(PixelAt({1.5f, 3.5f}), Red));
    EXPECT_TRUE(ColorNear(PixelAt({3, 3}), Background)) << "the notch of the L";
    EXPECT_TRUE(ColorNear(PixelAt({-2.5f, -1.3f}), Yellow));
    // The lower cap is centred at (-2.5, -3.5) with radius 0.5. This point is 0.6 away, though
    // still inside the capsule's 1 by 3 bounds.
    EXPECT_TRUE(ColorNear(PixelAt({-2.05f, -3.9f}), Background)) << "capsule end is round";
    EXPECT_TRUE(ColorNear(PixelAt({2.5f, -4}), Magenta));
    EXPECT_TRUE(ColorNear(PixelAt({2.5f, -4.5f}), Background));
}

TEST_F(RenderFrame, MaterialTintsShapesAndSharedMaterialRepaintsAll) {
    auto material = std::make_shared<Material>(Blue);
    // White fills let the material's colour come through unchanged.
    auto& a = AddShape("a", ShapeKind::Box, {-2, 0, 0}, Color::White());
    auto& b = AddShape("b", ShapeKind::Box, {2, 0, 0}, Color::White());
    a.SetSharedMaterial(material);
    b.SetSharedMaterial(material);
    rt.Step();
    EXPECT_TRUE(ColorNear(PixelAt({-2, 0}), Blue));
    material->SetColor("_Color", Green);
    // GetMaterial gives b a separate material, so the later yellow reaches a through the shared
    // one and leaves b red.
    b.GetMaterial().SetColor(Red);  // b's own copy from now on
    material->SetColor("_Color", Yellow);
    rt.Step();
    EXPECT_TRUE(ColorNear(PixelAt({-2, 0}), Yellow));
    EXPECT_TRUE(ColorNear(PixelAt({2, 0}), Red));
}

TEST_F(RenderFrame, RenderTextureFilmedByASecondCameraShowsInASprite) {
    auto target = std::make_shared<RenderTexture>(64, 64);
    GameObject& rig = rt.CreateGameObject("rig camera");
    // Placed 100 units away so that the main camera does not see the model directly; green at the
    // origin can then come only through the sprite.
    rig.GetTransform().SetPosition({100, 0, -10});
    auto& rigCamera = rig.AddComponent<Camera>();
    // Half the view height, so 4 units fill 64 pixels at 16 pixels per unit. The 2 x 2 model
    // covers pixels 16 to 48, which puts (32, 32) on it and (2, 2) on the background.
    rigCamera.SetOrthographicSize(2);
    rigCamera.SetBackgroundColor(Magenta);
    rigCamera.SetTargetTexture(target);
    rigCamera.SetDepth(10);  // would draw after the main camera if targets did not go first
    AddShape("model", ShapeKind::Box, {100, 0, 0}, Green).SetSize({2, 2});

    GameObject& image = rt.CreateGameObject("preview image");
    image.AddComponent<SpriteRenderer>().SetSprite(Sprite::Create(target, {0, 0, 64, 64}, {0.5f, 0.5f}, 16));  // 4 x 4 units
    rt.Step();

    EXPECT_EQ(rigCamera.PixelWidth(), 64);
    EXPECT_TRUE(ColorNear(renderer->ReadPixel(*target, 32, 32), Green));
    EXPECT_TRUE(ColorNear(renderer->ReadPixel(*target, 2, 2), Magenta));
    EXPECT_TRUE(ColorNear(PixelAt({0, 0}), Green));
    EXPECT_TRUE(ColorNear(PixelAt({1.8f, 1.8f}), Magenta));
    EXPECT_TRUE(ColorNear(PixelAt({2.2f, 2.2f}), Background));
}

// Passes run by ascending order number, not in the order they were added: 5 is registered first
// here, yet 1 runs before it. The pass with order 3 records no call, so it does not appear in the
// list.
TEST_F(RenderFrame, OverlayPassesDrawOnTopInOrderAndClip) {
    AddShape("world", ShapeKind::Box, {0, 0, 0}, Red).SetSize({10, 10});
    std::vector<int> calls;
    renderer->AddOverlayPass([&](DrawContext& dc) {
        calls.push_back(2);
        dc.FillRect({0, 0, 200, 200}, Blue);  // drawn after pass 1: covers it where the clip allows
    }, 5);
    // The returned id is what RemoveOverlayPass takes further down.
    const int first = renderer->AddOverlayPass([&](DrawContext& dc) {
        calls.push_back(1);
        EXPECT_EQ(dc.Size(), Vector2(200, 200));
        dc.PushClipRect({0, 0, 100, 100});
        dc.PushClipRect({50, 50, 100, 100});  // nests: 50..100
        EXPECT_EQ(dc.ClipRect(), Rect(50, 50, 50, 50));
        dc.FillRect({0, 0, 200, 200}, Green);
        dc.PopClipRect();
        dc.PopClipRect();
    }, 1);
    renderer->AddOverlayPass([&](DrawContext& dc) { dc.PushClipRect({150, 150, 10, 10}); }, 3);  // left pushed: undone
    rt.Step();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_TRUE(ColorNear(Pixel(75, 75), Blue));
    // This point lies outside the 150 to 160 clip left by the pass with order 3, so a leaked clip
    // would keep the blue away from it.
    EXPECT_TRUE(ColorNear(Pixel(190, 10), Blue)) << "a clip left pushed by a pass must not leak into the next";

    renderer->RemoveOverlayPass(first);
    calls.clear();
    rt.Step();
    EXPECT_EQ(calls, (std::vector<int>{2}));
}

// Uses the same nested clips as the test above, but with no later pass painting over them, so the
// clipped fill itself can be sampled.
TEST_F(RenderFrame, OverlayClipLimitsDrawing) {
    renderer->AddOverlayPass([&](DrawContext& dc) {
        dc.PushClipRect({0, 0, 100, 100});
        dc.PushClipRect({50, 50, 100, 100});
        dc.FillRect({0, 0, 200, 200}, Green);
        dc.PopClipRect();
        dc.PopClipRect();
    });
    rt.Step();
    EXPECT_TRUE(ColorNear(Pixel(75, 75), Green));
    // Inside the outer clip but not the inner one. The next sample is the reverse: inside the
    // inner rectangle as pushed, 50 to 150, but beyond the outer one's edge at 100.
    EXPECT_TRUE(ColorNear(Pixel(25, 25), Background));
    EXPECT_TRUE(ColorNear(Pixel(125, 125), Background));
}

TEST_F(RenderFrame, ScreenshotIsThePictureTheRightWayUp) {
    AddShape("box", ShapeKind::Box, {-3, 3, 0}, Red).SetSize({2, 2});
    rt.Step();
    // The process id keeps test processes running at the same time from overwriting each other's
    // file.
    const auto path = std::filesystem::path(::testing::TempDir()) / ("vc_render_shot-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(renderer->SaveScreenshot(path));
    auto shot = LoadTexturePng(path, &rt.GetLog());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), ScreenSize);
    Vector3 s = camera->WorldToScreenPoint({-3, 3, 0});
    EXPECT_TRUE(ColorNear(shot->GetPixel(static_cast<int>(s.x), static_cast<int>(s.y)), Red));
    // The box is in the upper half, so the row mirrored top to bottom must show background. An
    // upside-down picture would swap the two results.
    EXPECT_TRUE(ColorNear(shot->GetPixel(static_cast<int>(s.x), ScreenSize - 1 - static_cast<int>(s.y)), Background));
    std::filesystem::remove(path);
}

TEST_F(RenderFrame, CopiesOfTexturesOfDestroyedObjectsAreFreed) {
    GameObject& o = rt.CreateGameObject("sprite");
    o.AddComponent<SpriteRenderer>().SetSprite(Sprite::CreateSolid(4, 4, Red));
    rt.Step();
    EXPECT_EQ(renderer->Backend()->CachedTextureCount(), 1u);
    rt.Destroy(o);
    // The copy has to be gone after two frames; the test does not ask for it after the first.
    rt.Step();
    rt.Step();
    EXPECT_EQ(renderer->Backend()->CachedTextureCount(), 0u);
}

TEST_F(RenderFrame, WithoutACameraTheScreenIsBlack) {
    AddShape("box", ShapeKind::Box, {0, 0, 0}, Red);
    // Disabled before this test's first step, so there is no earlier picture to hold, unlike in
    // the next test.
    camera->SetEnabled(false);
    rt.Step();
    EXPECT_TRUE(ColorNear(Pixel(100, 100), Color::Black()));
}

// Between unloading one scene and the next one's camera there is no camera at all: the screen keeps
// the last frame rather than flashing black, until a camera draws again.
TEST_F(RenderFrame, AFrameWithoutACameraAfterOneWithItKeepsTheLastPicture) {
    AddShape("box", ShapeKind::Box, {0, 0, 0}, Red);
    rt.Step();
    ASSERT_TRUE(renderer->HasDrawnScene());
    camera->GetGameObject().SetActive(false);
    rt.Step();
    rt.Step();
    EXPECT_TRUE(ColorNear(Pixel(100, 100), Red));
    // The corner lies outside the box, so this checks that the held picture keeps its background
    // too.
    EXPECT_TRUE(ColorNear(Pixel(2, 2), Background));
    EXPECT_EQ(renderer->HeldFrameCount(), 2u);

    GameObject& next = rt.CreateGameObject("Next Camera");
    next.GetTransform().SetPosition({0, 0, -10});
    next.AddComponent<Camera>().SetBackgroundColor(Blue);
    rt.Step();
    EXPECT_TRUE(ColorNear(Pixel(2, 2), Blue));
    // The count is a running total: it rose by one for each of the two frames without a camera and
    // stays at 2 once a camera draws again.
    EXPECT_EQ(renderer->HeldFrameCount(), 2u);
}

// The renderer keeps its own lists of cameras and renderers: what existed before it, what is
// disabled and enabled again, and what goes this frame are all drawn (or not) as a search would.
TEST(RenderLists, FollowEnablingDisablingAndObjectsMadeBeforeTheRenderer) {
    // The camera and the early shape must exist before the renderer is added, so this test sets up
    // its own runtime.
    Runtime rt;
    GameObject& cam = rt.CreateGameObject("camera");
    cam.GetTransform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().SetBackgroundColor(Blue);
    GameObject& early = rt.CreateGameObject("early");
    early.GetTransform().SetPosition({-2, 0, 0});
    early.AddComponent<ShapeRenderer>().SetFillColor(Red);
    auto& renderer = rt.AddSystem(std::make_unique<Renderer>(rt));
    renderer.AttachBackend(RenderBackend::CreateOffscreen(200, 200, rt.GetLog()));
    GameObject& late = rt.CreateGameObject("late");
    late.GetTransform().SetPosition({2, 0, 0});
    auto& lateShape = late.AddComponent<ShapeRenderer>();
    lateShape.SetFillColor(Green);
    // Turns a world x on the line y = 0 into a pixel: at 20 pixels per unit, -2 reads column 60
    // and 2 reads column 140.
    auto at = [&](float x) { return renderer.ReadPixel(static_cast<int>(100 + x * 20), 100); };
    rt.Step();
    EXPECT_TRUE(ColorNear(at(-2), Red));
    EXPECT_TRUE(ColorNear(at(2), Green));
    lateShape.SetEnabled(false);
    rt.Destroy(early);
    rt.Step();
    EXPECT_TRUE(ColorNear(at(-2), Blue)) << "destroyed this frame: not drawn";
    EXPECT_TRUE(ColorNear(at(2), Blue));
    lateShape.SetEnabled(true);
    rt.Step();
    EXPECT_TRUE(ColorNear(at(2), Green));
    // The early shape is gone, which leaves the re-enabled one as the single draw.
    EXPECT_EQ(renderer.LastFrameDrawCount(), 1u);
}

// A screen wider than the play area shows the scenery only inside it; the overlays still draw over
// the whole screen.
TEST_F(RenderFrame, AScreenWiderThanThePlayAreaMasksTheSides) {
    // Half of the 200-pixel height gives a width of 100, centred over columns 50 to 149. Samples
    // at 51, 48 and 152 therefore fall just inside and just outside its edges.
    renderer->SetPlayAreaAspect(0.5f);  // 100 of the 200 pixels
    renderer->AddOverlayPass([](DrawContext& dc) { dc.FillRect({0, 190, 200, 10}, Green); });
    rt.Step();
    EXPECT_TRUE(ColorNear(Pixel(100, 100), Background));
    EXPECT_TRUE(ColorNear(Pixel(51, 100), Background));
    EXPECT_TRUE(ColorNear(Pixel(48, 100), Color::Black()));
    EXPECT_TRUE(ColorNear(Pixel(152, 100), Color::Black()));
    EXPECT_TRUE(ColorNear(Pixel(5, 195), Green));
    // An aspect of 2 would need 400 columns, more than the screen has, so no side bars appear and
    // column 5 shows the scene.
    renderer->SetPlayAreaAspect(2.0f);  // narrower screens are not masked
    rt.Step();
    EXPECT_TRUE(ColorNear(Pixel(5, 100), Background));
}

TEST(Presentation, HeadlessWithoutScreenshotDrawsNothingAndWithOneDrawsOffscreen) {
    {
        Runtime rt;
        // Default options have neither a window nor a screenshot path here, so no backend is
        // attached and saving fails with a log line.
        auto p = CreatePresentation(rt, PresentationOptions{});
        EXPECT_FALSE(p->HasWindow());
        EXPECT_FALSE(p->GetRenderer().HasBackend());
        rt.GetLog().SetCapture(true);
        EXPECT_FALSE(p->SaveScreenshot(std::filesystem::path(::testing::TempDir()) / "no-such-folder" / "none.png"));
        EXPECT_TRUE(rt.GetLog().Contains("no screen"));
    }
    Runtime rt;
    const auto path = std::filesystem::path(::testing::TempDir()) / ("vc_presentation-" + std::to_string(::getpid()) + ".png");
    PresentationOptions options;
    options.width = 120;
    options.height = 80;
    // A screenshot path is what makes the presentation attach a backend, at the width and height
    // given.
    options.screenshotPath = path;
    auto p = CreatePresentation(rt, options);
    ASSERT_TRUE(p->GetRenderer().HasBackend());
    EXPECT_EQ(p->GetRenderer().ScreenWidth(), 120);
    // The runtime must find the very same renderer and platform that the presentation hands out,
    // not second instances.
    EXPECT_EQ(rt.GetSystem<Renderer>(), &p->GetRenderer());
    EXPECT_EQ(rt.GetSystem<Platform>(), &p->GetPlatform());
    GameObject& cam = rt.CreateGameObject("camera");
    cam.AddComponent<Camera>().SetBackgroundColor(Green);
    rt.Step();
    ASSERT_TRUE(p->SaveScreenshot(path));
    auto shot = LoadTexturePng(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 120);
    EXPECT_EQ(shot->Height(), 80);
    EXPECT_TRUE(ColorNear(shot->GetPixel(60, 40), Green));
    std::filesystem::remove(path);
}

}  // namespace
