/*
 * Checks that Latin and CJK text is measured, wrapped, aligned and drawn, and that missing fonts,
 * a missing text library and malformed UTF-8 do no more than reduce what is drawn. Tests that draw
 * register an overlay pass, step the runtime so that it runs, and then count the pixels that
 * differ from the background. The others need no frame and look at measured sizes, decoded
 * characters or rasterized textures. The cache tests work without the fixture and compare texture
 * pointers to tell a hit from a newly made texture.
 */
#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderFixture.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

int OpaquePixels(const Texture2D& t) {
    int n = 0;
    for (const Color32& p : t.Pixels()) n += p.a > 128;
    return n;
}

class Text : public RenderFixture {
protected:
    // The base fixture is constructed before this initializer runs, so `rt` and its log are ready
    // to use here.
    std::shared_ptr<Font> font = Font::LoadDefault(rt.GetLog());

    // Non-background pixels in a screen rectangle.
    int Inked(int x0, int y0, int x1, int y1) {
        int n = 0;
        // The right and upper bounds are excluded, and a pixel within 0.1 of the background, such
        // as a faint glyph edge, does not count.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += !ColorNear(Pixel(x, y), Background, 0.1f);
        return n;
    }
};

struct Sample {
    const char* name;
    const char* text;
    char32_t probe;  // a character of the text
    int face;        // the face expected to draw it: 0 Latin, 1 CJK fallback
};

// Adds the parameter through WithParamInterface because the fixture already derives from the test
// base; TestWithParam would bring in a second one.
class Scripts : public Text, public ::testing::WithParamInterface<Sample> {};

TEST_P(Scripts, MeasuresAndDrawsInkWithTheRightFace) {
    const Sample& s = GetParam();
    ASSERT_TRUE(font->IsValid());
    EXPECT_EQ(font->FaceFor(s.probe, 24), s.face);
    const Vector2 size = font->Measure(s.text, 24);
    EXPECT_GT(size.x, 24.0f);
    EXPECT_GE(size.y, font->LineHeight(24));
    Vector2 drawn;
    // The pass runs inside the step below, so `drawn` holds the size only after it. The position
    // is the block's upper left corner: a block 30 high would fill rows 120 to 149.
    renderer->AddOverlayPass([&](DrawContext& dc) { drawn = dc.DrawText(*font, 24, s.text, {10, 150}, Color::White()); });
    rt.Step();
    EXPECT_EQ(drawn, size);
    const int ink = Inked(10, static_cast<int>(150 - size.y), static_cast<int>(10 + size.x), 150);
    EXPECT_GT(ink, 40);
    // Leaves one row of slack under the block: at a height of 30, rows 0 to 118 must be empty and
    // row 119 is not looked at.
    EXPECT_EQ(Inked(0, 0, 200, static_cast<int>(150 - size.y) - 1), 0) << "nothing below the block";
}

INSTANTIATE_TEST_SUITE_P(Texts, Scripts,
                         ::testing::Values(Sample{"Latin", "Hello, Vellumcrest", U'V', 0},
                                           Sample{"Japanese", "線を描いて助けよう！", U'を', 1},
                                           Sample{"Chinese", "画一条线来帮助他们", U'线', 1},
                                           Sample{"Mixed", "Stage 12 クリア", U'ク', 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Text, MixedScriptsDrawFromBothFacesOnOneBaseline) {
    // The mixed string is the other two joined, so its ink should be their sum, within a tenth.
    auto latin = font->Rasterize("AAAA", 32, Color::White());
    auto mixed = font->Rasterize("AAAA線線", 32, Color::White());
    auto cjk = font->Rasterize("線線", 32, Color::White());
    ASSERT_TRUE(latin && mixed && cjk);
    // The fallback's glyphs are there, not empty boxes of the Latin face.
    EXPECT_NEAR(OpaquePixels(*mixed), OpaquePixels(*latin) + OpaquePixels(*cjk), 0.1 * OpaquePixels(*mixed));
    EXPECT_GT(mixed->Width(), latin->Width());
}

TEST_F(Text, WrapsAtSpacesAndBetweenCjkCharacters) {
    const float line = font->LineHeight(20);
    EXPECT_FLOAT_EQ(font->Measure("one two three", 20).y, line);
    const Vector2 wrapped = font->Measure("one two three", 20, 60);
    // At 60 pixels no two of the words fit side by side, which gives three lines.
    EXPECT_FLOAT_EQ(wrapped.y, 3 * line);
    EXPECT_LE(wrapped.x, 60);
    // Eighteen characters without a space, so the breaks have to fall between characters.
    const Vector2 cjk = font->Measure("線を描いて助けよう線を描いて助けよう", 20, 70);
    EXPECT_GE(cjk.y, 3 * line);
    EXPECT_LE(cjk.x, 70);
    EXPECT_FLOAT_EQ(font->Measure("a\nb\n\nc", 20).y, 4 * line) << "newlines always break, empty lines count";
    // A word longer than the width is cut rather than overflowing forever.
    EXPECT_LE(font->Measure("abcdefghijklmnopqrstuvwxyz", 20, 50).x, 50);
}

TEST_F(Text, AlignmentPlacesLinesInsideTheWrapWidth) {
    // The texture is as wide as the wrap width, not the text, which leaves the two letters room to
    // move.
    auto left = font->Rasterize("ab", 20, Color::White(), 100, TextAlignment::Left);
    auto right = font->Rasterize("ab", 20, Color::White(), 100, TextAlignment::Right);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->Width(), 100);
    auto firstInkColumn = [](const Texture2D& t) {
        for (int x = 0; x < t.Width(); ++x)
            for (int y = 0; y < t.Height(); ++y)
                if (t.GetPixel32(x, y).a > 0) return x;
        return -1;
    };
    EXPECT_LT(firstInkColumn(*left), 5);
    EXPECT_GT(firstInkColumn(*right), 60);
}

// A missing font file, or the text library missing from the machine (it is loaded with the first
// font): one line saying which, and the text is skipped rather than the game stopped.
TEST_F(Text, AMissingFontOrTextLibraryLogsAndDrawsNothing) {
    struct Case {
        std::filesystem::path face;
        std::string library;
        const char* logged;
    };
    const Case cases[] = {
        {"/nonexistent/NoSuchFont.ttf", Font::DefaultLibrary, "missing font file '/nonexistent/NoSuchFont.ttf'"},
        {std::string(Font::DefaultLatinFace), "libvc-no-such-ttf.so.0", "Font: text library failed to start: cannot load libvc-no-such-ttf.so.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        // Without this, a line logged in an earlier case could satisfy the check below.
        rt.GetLog().ClearLines();
        auto missing = Font::Load({c.face}, rt.GetLog(), c.library);
        EXPECT_TRUE(rt.GetLog().Contains(c.logged));
        EXPECT_FALSE(missing->IsValid());
        EXPECT_EQ(missing->Measure("hello", 20), Vector2(0, 0));
        EXPECT_EQ(missing->Rasterize("hello", 20, Color::White()), nullptr);
        // Starts at a size no text has, so a zero afterwards shows that the pass ran and DrawText
        // returned it.
        Vector2 drawn{-1, -1};
        const int pass = renderer->AddOverlayPass(
            [&](DrawContext& dc) { drawn = dc.DrawText(*missing, 20, "hello", {10, 150}, Color::White()); });
        rt.Step();
        EXPECT_EQ(drawn, Vector2(0, 0));
        EXPECT_EQ(Inked(0, 0, 200, 200), 0);
        // The pass refers to `drawn` and `missing`, which end with this loop round, so it must be
        // gone before the next step.
        renderer->RemoveOverlayPass(pass);
    }
}

TEST_F(Text, AMissingFallbackKeepsThePrimary) {
    auto latinOnly = Font::Load({std::string(Font::DefaultLatinFace), "/nonexistent/cjk.ttc"}, rt.GetLog());
    EXPECT_TRUE(rt.GetLog().Contains("missing font file '/nonexistent/cjk.ttc'"));
    EXPECT_TRUE(latinOnly->IsValid());
    // With no fallback loaded, a character meant for it goes to the primary face, and rasterizing
    // still yields a texture.
    EXPECT_EQ(latinOnly->FaceFor(U'線', 20), 0);
    EXPECT_TRUE(latinOnly->Rasterize("Hi 線", 20, Color::White()));
}

TEST_F(Text, MalformedUtf8IsReplacedNotFatal) {
    EXPECT_EQ(DecodeUtf8("a\xE7\xB7\x9A"), (std::vector<char32_t>{U'a', U'線'}));
    // A sequence cut short gives one replacement character for each of its two bytes; below,
    // decoding resumes right after the bad byte, so the `z` survives.
    EXPECT_EQ(DecodeUtf8("\xE7\xB7"), (std::vector<char32_t>{U'\uFFFD', U'\uFFFD'}));
    EXPECT_EQ(DecodeUtf8("\xFFz"), (std::vector<char32_t>{U'\uFFFD', U'z'}));
    EXPECT_GT(font->Measure("ok\xC3(", 20).x, 0);
}

TEST(TextCache, KeepsTheMostRecentlyUsedWithinItsBound) {
    Log log;
    auto font = Font::LoadDefault(log);
    TextCache cache(2);
    auto a = cache.Get(*font, "a", 20, Color::White(), 0, TextAlignment::Left).texture;
    auto b = cache.Get(*font, "b", 20, Color::White(), 0, TextAlignment::Left).texture;
    // This hit makes `a` newer than `b`, which is why the next insertion drops `b`.
    EXPECT_EQ(cache.Get(*font, "a", 20, Color::White(), 0, TextAlignment::Left).texture, a);
    auto c = cache.Get(*font, "c", 20, Color::White(), 0, TextAlignment::Left).texture;  // evicts b
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Get(*font, "a", 20, Color::White(), 0, TextAlignment::Left).texture, a);
    EXPECT_NE(cache.Get(*font, "b", 20, Color::White(), 0, TextAlignment::Left).texture, b);
    // Size and colour are part of the key.
    EXPECT_NE(cache.Get(*font, "a", 21, Color::White(), 0, TextAlignment::Left).texture, a);
    EXPECT_NE(cache.Get(*font, "a", 20, Red, 0, TextAlignment::Left).texture, a);
}

TEST(TextCache, AnEntryOfADeadFontIsNotServedToANewOne) {
    Log log;
    TextCache cache(8);
    // Keeps the first texture alive past its font, so the second cannot be given the same address
    // and the pointers can be compared.
    std::shared_ptr<Texture2D> first;
    {
        auto font = Font::LoadDefault(log);
        first = cache.Get(*font, "x", 20, Color::White(), 0, TextAlignment::Left).texture;
    }
    // Made after the first font is released, so it may land at the same address; the cache must
    // still tell the two apart.
    auto other = Font::LoadDefault(log);
    EXPECT_NE(cache.Get(*other, "x", 20, Color::White(), 0, TextAlignment::Left).texture, first);
}

}  // namespace
