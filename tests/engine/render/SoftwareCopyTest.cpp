// Clears and textured copies onto the software screen take our own path; SDL's general path is the
// reference it must match, pixel for pixel within a small tolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture2D.h"

using namespace Engine;

namespace {

constexpr int W = 96, H = 80;

// Colours and alpha that change every texel, so a shifted or mirrored sample shows.
std::shared_ptr<Texture2D> Pattern(int w, int h, bool opaque, FilterMode filter) {
    auto t = std::make_shared<Texture2D>(w, h);
    // Each channel steps by its own amount: texel (1,0) has red 37 and green 0, texel (0,1) has
    // red 0 and green 53. A sample taken one texel off therefore moves some channel by far more
    // than the few levels the tests allow.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel(x, y, {static_cast<float>((x * 37) % 256) / 255.0f, static_cast<float>((y * 53) % 256) / 255.0f,
                               static_cast<float>(((x + y) * 29) % 256) / 255.0f,
                               opaque ? 1.0f : static_cast<float>((x * 11 + y * 7) % 256) / 255.0f});
    t->SetFilter(filter);
    return t;
}

// The uv default takes the whole texture. The flips change only which texels are read, not where
// the rectangle lands.
struct Quad {
    Rect at;     // target pixels, origin at the lower left
    Rect uv{0, 0, 1, 1};
    bool flipX = false, flipY = false;
    Color tint = Color::White();
};

// An offscreen target with a painted background. Two of them that differ only in `fastPaths` and
// get the same draws should show the same picture.
struct Screen {
    Log log;
    std::unique_ptr<RenderBackend> backend;
    explicit Screen(bool fastPaths) {
        log.SetCapture(true);
        log.SetEcho(false);
        backend = RenderBackend::CreateOffscreen(W, H, log);
        // Set before the first clear, so the background is painted under the same setting and
        // takes part in the comparison.
        backend->SetSoftwareFastPaths(fastPaths);
        // A background that varies, so blending shows: two colours across a diagonal.
        backend->Clear({0.2f, 0.4f, 0.6f, 1});
        // Covers the half of the screen nearest the origin, its colour blended between three
        // corners; the other half keeps the clear colour.
        const Vertex tri[3] = {{{0, 0}, {0.9f, 0.1f, 0.3f, 1}, {}}, {{W, 0}, {0.1f, 0.8f, 0.2f, 1}, {}}, {{0, H}, {0.5f, 0.5f, 0.9f, 1}, {}}};
        const std::int32_t idx[3] = {0, 1, 2};
        backend->DrawGeometry(tri, idx, nullptr);
    }
    void Draw(const Quad& q, const Texture& texture) {
        float u0 = q.uv.x, u1 = q.uv.XMax(), v0 = q.uv.y, v1 = q.uv.YMax();
        // Mirroring swaps texture coordinates and leaves the corners alone: with uv 0 to 1 and
        // flipX, the left edge reads u = 1 and the right edge u = 0.
        if (q.flipX) std::swap(u0, u1);
        if (q.flipY) std::swap(v0, v1);
        const Rect& r = q.at;
        const Vertex v[4] = {{{r.x, r.y}, q.tint, {u0, v0}}, {{r.XMax(), r.y}, q.tint, {u1, v0}},
                             {{r.XMax(), r.YMax()}, q.tint, {u1, v1}}, {{r.x, r.YMax()}, q.tint, {u0, v1}}};
        static constexpr std::int32_t indices[6] = {0, 1, 2, 0, 2, 3};
        backend->DrawGeometry(v, indices, &texture);
    }
};

struct Difference {
    int largest = 0;  // in 8-bit levels, over all channels
    int pixelsOverTwo = 0;
    std::string where;
};

Difference Compare(Screen& a, Screen& b) {
    Difference d;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Color32 p = ToColor32(a.backend->ReadPixel(x, y)), q = ToColor32(b.backend->ReadPixel(x, y));
            // A pixel is judged by its worst channel, so it counts once however many are off:
            // channels off by 1, 3, 0 and 0 give 3.
            const int off = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
            if (off > 2) ++d.pixelsOverTwo;
            // Strictly greater, so `where` names the first pixel in row order with the largest
            // difference, and stays empty when the screens are equal.
            if (off > d.largest) {
                d.largest = off;
                d.where = std::to_string(x) + "," + std::to_string(y);
            }
        }
    return d;
}

// `clip` without a value leaves the whole target open, unlike a clip rectangle of zero width,
// which leaves no pixel to draw.
struct CopyCase {
    const char* name;
    bool opaque;
    FilterMode filter;
    Quad quad;
    std::optional<Rect> clip;
};

class SoftwareCopy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(SoftwareCopy, LooksAsSdlDrawsIt) {
    const CopyCase& c = GetParam();
    auto texture = Pattern(40, 30, c.opaque, c.filter);
    Screen own(true), sdl(false);
    for (Screen* s : {&own, &sdl}) {
        if (c.clip) s->backend->SetClip(&*c.clip);
        s->Draw(c.quad, *texture);
        s->backend->SetClip(nullptr);
    }
    const Difference d = Compare(own, sdl);
    // Blending rounds a level apart here and there; a sample moved by a texel would be tens of levels.
    EXPECT_LE(d.largest, 3) << "at " << d.where;
    // 96 * 80 / 100 is 76 in whole numbers, so at most 76 of the 7680 pixels may be 3 levels off,
    // the most the check above lets through.
    EXPECT_LE(d.pixelsOverTwo, W * H / 100) << "largest at " << d.where;
}

const Color Tint{0.9f, 0.6f, 0.3f, 0.7f};

// The texture is 40 by 30 texels, so a 40 by 30 target is one to one, 71 by 57 enlarges and 23 by
// 17 shrinks. PartOfTheTexture stretches the middle 20 by 18 texels over 60 by 45 pixels.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoftwareCopy,
    ::testing::Values(CopyCase{"OpaqueOneToOne", true, FilterMode::Bilinear, {{10, 12, 40, 30}}, {}},
                      CopyCase{"TranslucentOneToOne", false, FilterMode::Bilinear, {{10, 12, 40, 30}}, {}},
                      CopyCase{"TintedOneToOne", false, FilterMode::Bilinear, {{10, 12, 40, 30}, {0, 0, 1, 1}, false, false, Tint}, {}},
                      CopyCase{"OpaqueEnlarged", true, FilterMode::Bilinear, {{3, 4, 71, 57}}, {}},
                      CopyCase{"TranslucentShrunk", false, FilterMode::Bilinear, {{20, 20, 23, 17}}, {}},
                      CopyCase{"NearestEnlarged", false, FilterMode::Point, {{5, 6, 83, 61}}, {}},
                      CopyCase{"FlippedAcrossEnlarged", true, FilterMode::Bilinear, {{3, 4, 71, 57}, {0, 0, 1, 1}, true, false}, {}},
                      CopyCase{"FlippedDownOneToOne", false, FilterMode::Bilinear, {{10, 12, 40, 30}, {0, 0, 1, 1}, false, true}, {}},
                      CopyCase{"FlippedBothTinted", false, FilterMode::Bilinear, {{8, 9, 55, 44}, {0, 0, 1, 1}, true, true, Tint}, {}},
                      CopyCase{"FractionalCorner", true, FilterMode::Bilinear, {{10.6f, 12.3f, 50.7f, 38.2f}}, {}},
                      CopyCase{"PartOfTheTexture", false, FilterMode::Bilinear, {{10, 12, 60, 45}, {0.25f, 0.2f, 0.5f, 0.6f}}, {}},
                      CopyCase{"Clipped", true, FilterMode::Bilinear, {{3, 4, 71, 57}}, Rect{20, 15, 30, 25}},
                      CopyCase{"NearestClipped", false, FilterMode::Point, {{5, 6, 83, 61}}, Rect{12, 20, 41, 23}},
                      CopyCase{"EmptyClip", true, FilterMode::Bilinear, {{3, 4, 71, 57}}, Rect{20, 15, 0, 25}},
                      CopyCase{"PartlyOffScreen", true, FilterMode::Bilinear, {{-30, 40, 90, 70}}, {}},
                      CopyCase{"PartlyOffScreenClipped", false, FilterMode::Bilinear, {{-30, 40, 90, 70}}, Rect{10, 50, 40, 20}},
                      CopyCase{"PartlyOffScreenFlipped", false, FilterMode::Bilinear, {{50, -20, 80, 60}, {0, 0, 1, 1}, true, false}, {}},
                      CopyCase{"CoveringTheScreen", true, FilterMode::Bilinear, {{-12, -9, 120, 98}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A kept stretched picture must follow its texture: new pixels, and a texture freed and another
// made in its place.
TEST(SoftwareCopyCache, FollowsChangedAndReplacedTextures) {
    Screen own(true), sdl(false);
    auto texture = Pattern(40, 30, true, FilterMode::Bilinear);
    const Quad q{{3, 4, 71, 57}};
    own.Draw(q, *texture);
    own.backend->EndFrame();
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 20; ++x) texture->SetPixel(x, y, {1, 1, 0, 1});
    own.Draw(q, *texture);
    // `own` has drawn this quad once already and `sdl` has not. Texture and tint are opaque, so
    // the second draw covers the first and the screens stay comparable.
    sdl.Draw(q, *texture);
    EXPECT_LE(Compare(own, sdl).largest, 3);

    // Each new texture is made while the previous one is still held, so an address can come back
    // only from an earlier one. Opaque and translucent rounds share their colours, so alpha alone
    // gives a stale picture away. Translucent rounds blend over what is there, so both screens
    // must draw every round.
    for (int i = 0; i < 4; ++i) {  // the allocator often hands the same address out again
        texture = Pattern(40, 30, i % 2 == 0, FilterMode::Bilinear);
        own.Draw(q, *texture);
        sdl.Draw(q, *texture);
        own.backend->EndFrame();
        sdl.backend->EndFrame();
        EXPECT_LE(Compare(own, sdl).largest, 3) << i;
    }
}

}  // namespace
