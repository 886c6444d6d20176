/*
 * Checks how canvas units become screen pixels. A scaler turns the screen size into a scale
 * factor; anchors, pivot, position and size delta place a rectangle inside its parent; the canvas
 * scale then maps it to the screen. The layout tests share a canvas with a 1080 x 1920 reference
 * on a 540 x 960 screen, so one unit is half a pixel. The last test covers how an image sizes
 * itself from its sprite and which part of a rectangle it fills.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::Testing {
namespace {

// Compares each side on its own, so a failure names the wrong one. The tolerance of a thousandth
// absorbs rounding from the scale and anchor arithmetic.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

// A screen size and match setting with the factor expected for a 1080 x 1920 reference.
struct ScalerCase {
    const char* name;
    Vector2 screen;
    ScreenMatchMode mode;
    float match;
    float expected;
};

// The square screen gives a width ratio of 1080 / 1080 = 1 and a height ratio of 1080 / 1920 =
// 0.5625. Match 0 takes the first and match 1 the second. Halfway blends their logarithms, which
// is the geometric mean: sqrt(1 * 0.5625) = 0.75, where a plain average would give 0.78125. The
// tall phone has a height ratio above 1, but matching width ignores it.
TEST(CanvasScalerTest, ScaleFactorTable) {
    const ScalerCase cases[] = {
        {"same aspect, half size", {540, 960}, ScreenMatchMode::MatchWidthOrHeight, 0, 0.5f},
        {"square, match width", {1080, 1080}, ScreenMatchMode::MatchWidthOrHeight, 0, 1},
        {"square, match height", {1080, 1080}, ScreenMatchMode::MatchWidthOrHeight, 1, 0.5625f},
        {"square, halfway on a log scale", {1080, 1080}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 0.75f},
        {"expand takes the smaller", {1080, 1080}, ScreenMatchMode::Expand, 0, 0.5625f},
        {"shrink takes the larger", {1080, 1080}, ScreenMatchMode::Shrink, 0, 1},
        {"tall phone", {1080, 2340}, ScreenMatchMode::MatchWidthOrHeight, 0, 1},
    };
    // One scaler serves all cases, so each case sets both the mode and the match value and
    // inherits nothing from the one before.
    CanvasScaler scaler;
    scaler.SetReferenceResolution({1080, 1920});
    for (const ScalerCase& c : cases) {
        SCOPED_TRACE(c.name);
        scaler.SetScreenMatchMode(c.mode);
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.Compute(c.screen), c.expected, 1e-5);
    }
    // In this mode the given factor is returned whatever the screen size. A factor of zero falls
    // back to 1.
    scaler.SetUiScaleMode(CanvasScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(2);
    EXPECT_FLOAT_EQ(scaler.Compute({540, 960}), 2);
    scaler.SetScaleFactor(0);
    EXPECT_FLOAT_EQ(scaler.Compute({540, 960}), 1) << "never a zero scale";
}

// The inputs of one rectangle and its expected result in both spaces. Screen pixels start at the
// lower-left corner of the screen, while the parent's pivot is the centre of the canvas, so parent
// coordinates run from -540 to 540 and from -960 to 960.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expectedScreen;  // pixels on a 540 x 960 screen at half a pixel per unit
    Rect expectedInParent;  // canvas units, from the parent's pivot
};

class LayoutTest : public UiFixture {
protected:
    // Adding the scaler here gives each layout test the same half-pixel scale, from 540 / 1080.
    LayoutTest() {
        canvas = &MakeCanvas("Canvas");
        auto& scaler = canvas->AddComponent<CanvasScaler>();
        scaler.SetReferenceResolution({1080, 1920});
    }
    GameObject* canvas = nullptr;
};

// The canvas is 1080 x 1920 units on 540 x 960 pixels.
TEST_F(LayoutTest, AnchorsPivotAndSizeUnderACanvasScaler) {
    // In the bottom-left case the anchor is at (-540, -960), and adding (10, 20) gives (-530,
    // -940) in the parent. On screen that is ((-530 + 540) / 2, (-940 + 960) / 2) = (5, 10). With
    // stretched anchors the size delta is added to the anchor span: 1080 - 100 = 980 wide and 1920
    // - 100 = 1820 high.
    const LayoutCase cases[] = {
        {"centred, 200 x 100", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100},
         {220, 455, 100, 50}, {-100, -50, 200, 100}},
        {"bottom-left corner, pivot at its corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 100},
         {5, 10, 50, 50}, {-530, -940, 100, 100}},
        {"top-right corner, pivot top right, pushed inwards", {1, 1}, {1, 1}, {1, 1}, {-20, -40}, {100, 60},
         {480, 910, 50, 30}, {420, 860, 100, 60}},
        {"stretched with a 50-unit margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100},
         {25, 25, 490, 910}, {-490, -910, 980, 1820}},
        {"stretched across the top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200},
         {0, 860, 540, 100}, {-540, 760, 1080, 200}},
        {"pivot off the centre moves the rectangle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 100},
         {270, 430, 50, 50}, {0, -100, 100, 100}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& g = rt.CreateGameObject(c.name);
        g.GetTransform().SetParent(&canvas->GetTransform(), false);
        auto& r = g.AddComponent<RectTransform>();
        r.SetAnchorMin(c.anchorMin);
        r.SetAnchorMax(c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetAnchoredPosition(c.position);
        r.SetSizeDelta(c.sizeDelta);
        ExpectRect(r.WorldRect(), c.expectedScreen);
        ExpectRect(r.Rect(), c.expectedInParent);
        rt.DestroyImmediate(g);
    }
}

TEST_F(LayoutTest, ChildrenFollowTheirParentsPivotSizeAndScale) {
    // A 400 x 400 panel in the centre with its pivot at its lower-left corner.
    GameObject& panel = rt.CreateGameObject("Panel");
    panel.GetTransform().SetParent(&canvas->GetTransform(), false);
    auto& p = panel.AddComponent<RectTransform>();
    p.SetPivot({0, 0});
    p.SetSizeDelta({400, 400});
    ExpectRect(p.WorldRect(), {270, 480, 200, 200});

    GameObject& child = rt.CreateGameObject("Child");
    child.GetTransform().SetParent(&panel.GetTransform(), false);
    auto& c = child.AddComponent<RectTransform>();
    // The anchors span half of the panel's 400 units in each direction. With a size delta of zero
    // the child is exactly 200 x 200.
    c.SetAnchorMin({0.5f, 0});
    c.SetAnchorMax({1, 0.5f});
    c.SetPivot({0.5f, 0.5f});
    c.SetSizeDelta({0, 0});
    ExpectRect(c.Rect(), {200, 0, 200, 200});  // the panel's lower-right quarter, from its pivot corner
    ExpectRect(c.WorldRect(), {370, 480, 100, 100});

    // A pulse scales the panel around its pivot, and everything inside with it.
    panel.GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    ExpectRect(p.WorldRect(), {270, 480, 300, 300});
    // The child starts 200 units right of the panel's pivot, which is 200 * 0.5 * 1.5 = 150
    // pixels, so it moves to 270 + 150 = 420. Its own 100 pixels grow to 150.
    ExpectRect(c.WorldRect(), {420, 480, 150, 150});
    EXPECT_EQ(c.Size(), (Vector2{200, 200})) << "scale changes what is drawn, not the layout size";

    // A shake offsets by the transform's local x and y, in canvas units.
    panel.GetTransform().SetLocalScale({1, 1, 1});
    panel.GetTransform().SetLocalPosition({20, -10, 0});
    // The shift of (20, -10) units is (10, -5) pixels. The scale was set back to 1 first, so the
    // child moves from (370, 480) to (380, 475).
    ExpectRect(c.WorldRect(), {380, 475, 100, 100});

    // Axis 0 is the width. The anchors already span 200 units, so reaching 300 leaves a size delta
    // of 100.
    c.SetSizeWithCurrentAnchors(0, 300);
    EXPECT_FLOAT_EQ(c.SizeDelta().x, 100);
    EXPECT_FLOAT_EQ(c.Size().x, 300);
}

TEST_F(LayoutTest, RootCanvasCoversTheScreenAndFollowsItsSize) {
    auto* root = RectTransform::Of(*canvas);
    ExpectRect(root->WorldRect(), {0, 0, 540, 960});
    EXPECT_EQ(root->Size(), (Vector2{1080, 1920}));
    // The scale factor becomes 1080 / 1080 = 1, so units equal pixels. The root's size is read
    // without running a frame in between.
    events->SetScreenSize({1080, 2340});
    EXPECT_EQ(root->Size(), (Vector2{1080, 2340})) << "width matched: a taller phone gets more canvas height";
}

TEST_F(LayoutTest, ImageNativeSizeAndFill) {
    GameObject& g = rt.CreateGameObject("Icon");
    g.GetTransform().SetParent(&canvas->GetTransform(), false);
    auto& image = g.AddComponent<Image>();
    auto* r = RectTransform::Of(g);
    ASSERT_NE(r, nullptr) << "an image brings its RectTransform";
    // Stretched anchors make the native size harder: SetNativeSize has to bring them together, or
    // the size delta would be added to the parent's size.
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 1});
    image.SetSprite(Sprite::CreateSolid(64, 32, Color::White(), 50));
    image.SetNativeSize();
    EXPECT_EQ(r->AnchorMax(), r->AnchorMin());
    EXPECT_EQ(r->SizeDelta(), (Vector2{128, 64})) << "50 pixels per unit draws twice as large";

    image.SetType(ImageType::Filled);
    image.SetFillAmount(0.25f);
    // Origin 1 fills from the right. A quarter of 100 is 25, so the quad starts at 75, and its
    // texture coordinates start at 0.75 to show the matching part of the sprite instead of
    // squeezing it.
    image.SetFillOrigin(1);
    Image::Quad q = image.ComputeQuad({0, 0, 100, 40});
    ExpectRect(q.rect, {75, 0, 25, 40});
    EXPECT_NEAR(q.uv.x, 0.75f, 1e-5);
    image.SetFillMethod(FillMethod::Vertical);
    // The fill amount is still a quarter, now of the height: 40 * 0.25 = 10, measured from the
    // bottom.
    image.SetFillOrigin(0);
    q = image.ComputeQuad({0, 0, 100, 40});
    ExpectRect(q.rect, {0, 0, 100, 10});

    image.SetType(ImageType::Simple);
    // The sprite is 64 x 32, twice as wide as high. In a 100 x 100 square it becomes 100 x 50, and
    // the spare 50 is split evenly, which puts it at y = 25.
    image.SetPreserveAspect(true);
    q = image.ComputeQuad({0, 0, 100, 100});
    ExpectRect(q.rect, {0, 25, 100, 50});
}

}  // namespace
}  // namespace Engine::Testing
