/*
 * Draws small canvases through the real renderer into an offscreen target and checks single pixels
 * of the result. Each test builds its widgets with the helpers of UiFixture, runs a frame with
 * rt.Step() and then reads colours back; a change made after a step shows only once another step
 * has run. Plain red, green and blue make it clear which image ended up on top at a point. The
 * last test draws nothing and measures the text layout with the font instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/Font.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::Testing {
namespace {

constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};

// Alpha is not compared. The tolerance of 0.02 is about 5 steps of 255, far less than the gap
// between the test colours.
bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
}

// Drawn offscreen on 200 x 200 pixels; the renderer sets the screen the canvases cover.
class UiRenderTest : public UiFixture {
protected:
    // The base constructor has already set a 540 x 960 screen. Attaching the backend must replace
    // it with 200 x 200, or canvas units would no longer match the pixels that the tests read.
    UiRenderTest() {
        renderer = &rt.AddSystem(std::make_unique<Renderer>(rt));
        renderer->AttachBackend(RenderBackend::CreateOffscreen(200, 200, rt.GetLog()));
    }
    // y runs up from the lower edge, as in MakeWidget's rectangles, so a canvas position can be
    // passed in unchanged.
    Color Pixel(int x, int y) { return renderer->ReadPixel(x, y); }
    // Not owned: the unique_ptr went to rt.
    Renderer* renderer = nullptr;
};

TEST_F(UiRenderTest, CanvasesDrawBySortingOrderAndChildrenOverParents) {
    ASSERT_EQ(events->ScreenSize(), (Vector2{200, 200}));
    GameObject& top = MakeCanvas("Top", 5);
    MakeWidget(top, "Small", {50, 50, 50, 50}).AddComponent<Image>().SetColor(Green);
    GameObject& bottom = MakeCanvas("Bottom", 0);
    // Back covers the whole screen, so Small would vanish at (75, 75) if canvases were drawn in
    // the order they were created.
    GameObject& back = MakeWidget(bottom, "Back", {0, 0, 200, 200});
    back.AddComponent<Image>().SetColor(Red);
    MakeWidget(back, "Corner", {150, 150, 50, 50}).AddComponent<Image>().SetColor(Blue);
    rt.Step();
    EXPECT_TRUE(Near(Pixel(75, 75), Green)) << "the higher sortingOrder is drawn last, though created first";
    EXPECT_TRUE(Near(Pixel(10, 10), Red));
    EXPECT_TRUE(Near(Pixel(175, 175), Blue));
}

TEST_F(UiRenderTest, GroupAlphaAndMasksShapeWhatIsDrawn) {
    GameObject& canvas = MakeCanvas("Canvas");
    MakeWidget(canvas, "Back", {0, 0, 200, 200}).AddComponent<Image>().SetColor(Red);
    GameObject& hidden = MakeWidget(canvas, "Hidden", {0, 0, 100, 100});
    hidden.AddComponent<CanvasGroup>().SetAlpha(0);
    hidden.AddComponent<Image>().SetColor(Blue);
    GameObject& view = MakeWidget(canvas, "View", {100, 100, 50, 50});
    view.AddComponent<RectMask2D>();
    // Its position counts from View's corner, so it spans x 0 to 200 at y 100 to 150. Only x 100
    // to 150 lies inside the mask, which is why (60, 125) must stay red.
    MakeWidget(view, "Wide", {-100, 0, 200, 50}).AddComponent<Image>().SetColor(Green);
    GameObject& half = MakeWidget(canvas, "Half", {150, 0, 50, 50});
    half.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    half.AddComponent<Image>().SetColor(Blue);
    rt.Step();
    EXPECT_TRUE(Near(Pixel(50, 50), Red)) << "alpha 0 draws nothing";
    EXPECT_TRUE(Near(Pixel(125, 125), Green));
    EXPECT_TRUE(Near(Pixel(60, 125), Red)) << "clipped by the mask";
    Color mixed = Pixel(175, 25);
    // Half of the blue over half of the red behind it: 1 * 0.5 of each.
    EXPECT_NEAR(mixed.r, 0.5f, 0.03f);
    EXPECT_NEAR(mixed.b, 0.5f, 0.03f);
}

// A turned image (a glow behind a picture) turns about its pivot.
TEST_F(UiRenderTest, AnImageTurnsAboutItsPivotByItsRotationInTheCanvas) {
    GameObject& canvas = MakeCanvas("Canvas");
    MakeWidget(canvas, "Back", {0, 0, 200, 200}).AddComponent<Image>().SetColor(Red);
    GameObject& bar = MakeWidget(canvas, "Bar", {40, 90, 120, 20});  // across the middle
    // MakeWidget anchors by the lower-left corner. With the pivot at the centre the position must
    // move to (40 + 60, 90 + 10) = (100, 100), or the bar would shift.
    bar.GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
    bar.GetComponent<RectTransform>()->SetAnchoredPosition({100, 100});
    bar.AddComponent<Image>().SetColor(Green);
    rt.Step();
    EXPECT_TRUE(Near(Pixel(55, 100), Green));
    EXPECT_TRUE(Near(Pixel(100, 55), Red));

    // The bar now covers x 90 to 110 and y 40 to 160. Both ends are probed, since a turn about
    // another point would move one of them away.
    bar.GetTransform().SetLocalEulerAngles({0, 0, 90});
    rt.Step();
    EXPECT_TRUE(Near(Pixel(100, 55), Green)) << "upright after a quarter turn";
    EXPECT_TRUE(Near(Pixel(100, 145), Green));
    EXPECT_TRUE(Near(Pixel(55, 100), Red));
    EXPECT_TRUE(Near(Pixel(145, 100), Red));

    // Half a turn about the centre: lying across the middle again.
    bar.GetTransform().SetLocalEulerAngles({0, 0, 180});
    rt.Step();
    EXPECT_TRUE(Near(Pixel(55, 100), Green));
    EXPECT_TRUE(Near(Pixel(100, 55), Red));
}

TEST_F(UiRenderTest, TextDrawsInItsRectangle) {
    GameObject& canvas = MakeCanvas("Canvas");
    MakeWidget(canvas, "Back", {0, 0, 200, 200}).AddComponent<Image>().SetColor(Color::White());
    GameObject& label = MakeWidget(canvas, "Label", {20, 100, 160, 60});
    auto& text = label.AddComponent<Text>();
    text.SetText("<b>HHHH</b> <color=#ff0000>HH</color>");
    text.SetFontSize(24);
    text.SetColor(Color::Black());
    rt.Step();
    // Black text is low in red and green, while the red tag is low in green only, so ink needs
    // just one low channel. Blended edge pixels may count as neither dark nor red, hence the loose
    // lower bounds.
    int dark = 0, red = 0, outside = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            Color c = Pixel(x, y);
            bool inside = x >= 20 && x < 180 && y >= 100 && y < 160;
            bool ink = c.r < 0.5f || c.g < 0.5f;
            if (ink && !inside) ++outside;
            if (inside && c.r < 0.3f && c.g < 0.3f) ++dark;
            if (inside && c.r > 0.7f && c.g < 0.3f) ++red;
        }
    EXPECT_GT(dark, 50);
    EXPECT_GT(red, 20) << "the colour tag";
    EXPECT_EQ(outside, 0);
}

TEST_F(UiRenderTest, WrappedLinesWithRealFontsStayInsideTheBox) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& label = MakeWidget(canvas, "Body", {10, 10, 150, 180});
    auto& text = label.AddComponent<Text>();
    text.SetText("A longer paragraph that wraps across the width, word by word, with spaces counted.");
    text.SetFontSize(14);
    const TextLayout& layout = text.CurrentLayout();
    // Makes sure the text really wrapped; on a single line the loop below would prove little.
    ASSERT_GT(layout.lineCount, 2);
    const Font& font = *events->Fonts().Get(false, false);
    for (const TextRun& run : layout.runs) {
        SCOPED_TRACE(run.text);
        // Run positions count from the label's own left edge, so the limit is its width of 150
        // plus half a pixel, not 160.
        EXPECT_LE(run.rect.x + font.Measure(run.text, run.pixelSize).x, 150.5f) << "as drawn, not only as measured";
    }
}

}  // namespace
}  // namespace Engine::Testing
