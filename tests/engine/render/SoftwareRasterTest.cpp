/*
 * Fills triangles into a small in-memory canvas and compares the resulting pixel words. Each test
 * starts from a black Canvas, hands a view of it to FillTriangles with a clip, vertices and an
 * index list, then reads pixels back through At or CountNot. Vertices have a lower-left origin,
 * while the canvas stores its top row first and clips count rows from the top, so expectations
 * have to convert between the two.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/SoftwareRaster.h"

using namespace Engine;

namespace {

constexpr std::uint32_t Black = 0xFF000000;

struct Canvas {
    static constexpr int W = 32, H = 32;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(W * H, Black);
    // The target points into pixels, so the canvas must outlive any fill that uses it. Rows are
    // packed, which is why W is given again at the end.
    PixelTarget Target() { return {pixels.data(), W, H, W}; }
    // Lower-left origin, like the vertices.
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>((H - 1 - y) * W + x)]; }
    int CountNot(std::uint32_t value) const {
        int n = 0;
        for (auto p : pixels) n += p != value;
        return n;
    }
};

// Corners run counter-clockwise from the lower left: 0-2 is one diagonal and 1-3 the other, which
// is what the index lists below choose between.
std::vector<Vertex> Quad(float x0, float y0, float x1, float y1, Color c) {
    return {{{x0, y0}, c, {}}, {{x1, y0}, c, {}}, {{x1, y1}, c, {}}, {{x0, y1}, c, {}}};
}

const PixelClip All{0, 0, Canvas::W, Canvas::H};

struct SplitCase {
    const char* name;
    std::vector<std::int32_t> indices;
};

class QuadSplits : public ::testing::TestWithParam<SplitCase> {};

// However a half-transparent square is cut into triangles, each pixel is blended exactly once.
TEST_P(QuadSplits, CoverEachPixelCentreOnce) {
    Canvas canvas;
    const auto quad = Quad(4.3f, 5.6f, 20.5f, 17.2f, {1, 1, 1, 0.5f});
    FillTriangles(canvas.Target(), All, quad, GetParam().indices);
    // Centres x + 0.5 in [4.3, 20.5) and y + 0.5 in [5.6, 17.2): columns 4..19, rows 6..16.
    EXPECT_EQ(canvas.CountNot(Black), 16 * 11);
    const std::uint32_t once = canvas.At(10, 10);
    // White at half alpha over black gives 0.5 * 255, rounded to 128 (0x80). A pixel on the
    // diagonal filled by both triangles would come out near 0xC0.
    EXPECT_EQ(once, 0xFF808080u);
    for (int y = 6; y <= 16; ++y)
        for (int x = 4; x <= 19; ++x) ASSERT_EQ(canvas.At(x, y), once) << x << "," << y;
}

// The first three lists wind counter-clockwise and Reversed winds clockwise, so coverage may
// depend neither on the diagonal nor on the winding.
INSTANTIATE_TEST_SUITE_P(Indices, QuadSplits,
                         ::testing::Values(SplitCase{"Fan", {0, 1, 2, 0, 2, 3}}, SplitCase{"OtherDiagonal", {0, 1, 3, 1, 2, 3}},
                                           SplitCase{"StripPair", {0, 1, 3, 3, 1, 2}}, SplitCase{"Reversed", {2, 1, 0, 3, 2, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoftwareRaster, ClipKeepsEverythingOutsideUntouched) {
    Canvas canvas;
    const auto quad = Quad(0, 0, 32, 32, {1, 0, 0, 1});
    const std::int32_t idx[] = {0, 1, 2, 0, 2, 3};
    FillTriangles(canvas.Target(), {8, 8, 16, 12}, quad, idx);  // rows from the top
    EXPECT_EQ(canvas.CountNot(Black), 8 * 4);
    // At counts from the bottom, so 31 - 8 is row 8 from the top, the first one inside the clip.
    // Column 7 lies just outside it.
    EXPECT_EQ(canvas.At(8, 31 - 8), 0xFFFF0000u);
    EXPECT_EQ(canvas.At(7, 31 - 8), Black);
}

TEST(SoftwareRaster, VertexColoursBlendAcrossTheTriangle) {
    Canvas canvas;
    std::vector<Vertex> v{{{0, 0}, {1, 0, 0, 1}, {}}, {{32, 0}, {0, 0, 1, 1}, {}}, {{32, 32}, {0, 0, 1, 1}, {}},
                          {{0, 32}, {1, 0, 0, 1}, {}}};
    const std::int32_t idx[] = {0, 1, 2, 0, 2, 3};
    FillTriangles(canvas.Target(), All, v, idx);
    const std::uint32_t mid = canvas.At(16, 16);
    // The centre of column 16 is 16.5 / 32 = 0.516 of the way from red to blue: red is 0.484 *
    // 255, about 124, and blue about 131.
    EXPECT_NEAR(static_cast<int>((mid >> 16) & 255), 124, 3);
    EXPECT_NEAR(static_cast<int>(mid & 255), 131, 3);
    EXPECT_GT((canvas.At(0, 16) >> 16) & 255, 245u);
}

TEST(SoftwareRaster, ConcaveFansAndBadInputFallBackSafely) {
    Canvas canvas;
    // An arrow head drawn as a fan from its tip: not convex, so triangle by triangle.
    std::vector<Vertex> v{{{16, 30}, {0, 1, 0, 1}, {}}, {{2, 2}, {0, 1, 0, 1}, {}}, {{16, 12}, {0, 1, 0, 1}, {}},
                          {{30, 2}, {0, 1, 0, 1}, {}}};
    const std::int32_t fan[] = {0, 1, 2, 0, 2, 3};
    FillTriangles(canvas.Target(), All, v, fan);
    EXPECT_EQ(canvas.At(16, 20), 0xFF00FF00u);
    EXPECT_EQ(canvas.At(16, 6), Black) << "the notch under the arrow";
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<Vertex> bad{{{nan, 0}, {}, {}}, {{1e30f, -1e30f}, {}, {}}, {{5, 5}, {}, {}}};
    // The first triangle has a NaN corner, the second an index past the three vertices, the third
    // a negative index; none may write a pixel.
    const std::int32_t idx[] = {0, 1, 2, 2, 1, 7, -1, 0, 1};
    Canvas clean;
    FillTriangles(clean.Target(), All, bad, idx);
    EXPECT_EQ(clean.CountNot(Black), 0);
}

}  // namespace
