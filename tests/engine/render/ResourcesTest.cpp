/*
 * Writes small files to a temporary folder and loads them through Resources, checking what the
 * render loaders make of them and what they log when a file is wrong. Resource paths leave out the
 * extension, and loaders are registered on a Resources before it is asked for these types. A wrong
 * file shows up as a null result or a default value with a log line, so tests read the captured
 * log as well as the result. Colour text and solid sprites are tested without the folder.
 */
#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/render/ColorUtil.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// An empty parsed value means the text must be refused.
struct ColorCase {
    const char* text;
    std::optional<Color32> parsed;
};

class HtmlColors : public ::testing::TestWithParam<ColorCase> {};

TEST_P(HtmlColors, ParseOnlyHashHexForms) {
    auto c = ParseHtmlColor(GetParam().text);
    // An assertion, because the comparison below dereferences the expected value: once both agree
    // on being present, that is valid.
    ASSERT_EQ(c.has_value(), GetParam().parsed.has_value());
    if (c) {
        EXPECT_EQ(ToColor32(*c), *GetParam().parsed);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, HtmlColors,
                         ::testing::Values(ColorCase{"#5fc000", Color32{0x5f, 0xc0, 0, 255}},
                                           ColorCase{"#FFFFFF80", Color32{255, 255, 255, 0x80}},
                                           ColorCase{"#000", std::nullopt}, ColorCase{"5fc000", std::nullopt},
                                           ColorCase{"#5fc00g", std::nullopt}, ColorCase{"", std::nullopt}));

TEST(HtmlColors, WriteBackWhatWasRead) {
    // Opaque colours are written with six digits; the alpha pair is added when it is not ff, as in
    // the next line.
    EXPECT_EQ(ToHtmlColor(*ParseHtmlColor("#5fc000")), "#5fc000");
    EXPECT_EQ(ToHtmlColor(*ParseHtmlColor("#01020304")), "#01020304");
}

class RenderLoaders : public ::testing::Test {
protected:
    RenderLoaders() : root(tmp.Path()), resources(root, log) {
        fs::create_directories(root / "Textures");
        fs::create_directories(root / "Materials");
        log.SetCapture(true);
        log.SetEcho(false);
        RegisterRenderLoaders(resources);
        // Unequal sides and a single red pixel in one corner expose swapped axes or a flipped row
        // order after saving and loading.
        Texture2D t(3, 2, Color{0, 0, 1, 1});
        t.SetPixel(0, 0, Color{1, 0, 0, 1});
        EXPECT_TRUE(t.SavePng(root / "Textures/tile.png", &log));
    }
    // The folder must already exist, since a stream does not create one. The temporary stream
    // closes at the end of the statement, so the file is complete when this returns.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }

    // Members are initialized in the order declared here: root needs tmp, and resources needs both
    // root and log. Reordering them would hand over members that are not yet constructed.
    TestSupport::TempDir tmp{"vc-render-resources"};
    fs::path root;
    Log log;
    Resources resources;
};

TEST_F(RenderLoaders, PngLoadsAsTextureAndAsWholeSprite) {
    auto texture = resources.Load<Texture2D>("Textures/tile");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->GetPixel32(0, 0), (Color32{255, 0, 0, 255})) << "lower-left pixel stays lower left";
    EXPECT_EQ(texture->GetPixel32(0, 1), (Color32{0, 0, 255, 255}));
    auto sprite = resources.Load<Sprite>("Textures/tile");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetRect(), Rect(0, 0, 3, 2));
    EXPECT_EQ(sprite->Pivot(), Vector2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 100);
}

// A picture is decoded when its pixels are first wanted, not when it is loaded: a table that names
// every background costs only the one drawn. Its size is known at once, and what is decoded is what
// an eager load reads; a file damaged past its header reads as transparent instead of failing later.
TEST_F(RenderLoaders, PicturesDecodeOnFirstUseAndReadAsAnEagerLoadWould) {
    auto sprite = resources.Load<Sprite>("Textures/tile");
    ASSERT_TRUE(sprite);
    // A sprite's texture has a more general type, as it can also be a RenderTexture, so the cast
    // comes before asking about decoding.
    auto texture = std::dynamic_pointer_cast<Texture2D>(sprite->GetTexture());
    ASSERT_TRUE(texture);
    // Must come before Pixels is called, because that call does the decoding.
    EXPECT_FALSE(texture->Decoded());
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    // 3 x 2 pixels at 100 pixels per unit, worked out from the size alone.
    EXPECT_EQ(sprite->WorldSize(), Vector2(0.03f, 0.02f));
    auto eager = LoadTexturePng(root / "Textures/tile.png", &log);
    ASSERT_TRUE(eager);
    EXPECT_TRUE(std::equal(texture->Pixels().begin(), texture->Pixels().end(), eager->Pixels().begin(), eager->Pixels().end()));
    EXPECT_TRUE(texture->Decoded());

    // Writing every pixel needs no decoding; neither does a fill.
    Texture2D(5, 4, Color::White()).SavePng(root / "Textures/wide.png", &log);
    auto replaced = resources.Load<Texture2D>("Textures/wide");
    replaced->Fill(Color{0, 1, 0, 1});
    // The file on disk is white, so green in the far corner shows that no later decoding overwrote
    // the fill.
    EXPECT_EQ(replaced->GetPixel32(4, 3), (Color32{0, 255, 0, 255}));

    // A header followed by nothing: the size is believed, the pixels cannot be had.
    const std::string png = [&] {
        std::ifstream in(root / "Textures/tile.png", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    // 40 bytes keep the PNG signature (8) and the whole header chunk (25), and break off inside
    // the next chunk. The 3 x 2 size can still be read, which gives the 6 transparent pixels
    // below.
    Write("Textures/cut.png", png.substr(0, 40));
    auto cut = resources.Load<Texture2D>("Textures/cut");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->GetPixel32(1, 1), Color32{});
    EXPECT_EQ(cut->Pixels().size(), 6u);
    // No PNG header at all: read at once, refused at once with a line.
    Write("Textures/text.png", "not a picture");
    EXPECT_EQ(resources.Load<Texture2D>("Textures/text"), nullptr);
    EXPECT_TRUE(log.Contains("Texture2D: cannot read"));
}

TEST_F(RenderLoaders, MaterialJsonWithPropertiesAndTexture) {
    Write("Materials/ground.json",
          R"({"name": "Ground", "color": "#5fc000", "mainTexture": "Textures/tile",
              "floats": {"_Glossiness": 0.25}, "colors": {"_EmissionColor": "#ff0000"}})");
    auto m = resources.Load<Material>("Materials/ground");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Name(), "Ground");
    EXPECT_EQ(ToColor32(m->GetColor("_Color")), (Color32{0x5f, 0xc0, 0, 255}));
    // Compares pointers: the material holds the same texture object that a direct load returns.
    EXPECT_EQ(m->MainTexture(), resources.Load<Texture2D>("Textures/tile"));
    EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(ToColor32(m->GetColor("_EmissionColor")), (Color32{255, 0, 0, 255}));
    EXPECT_FALSE(m->HasProperty("_Missing"));
}

TEST_F(RenderLoaders, BrokenMaterialValuesAreLoggedAndSkipped) {
    // A value of the wrong type costs just that value, so the material still loads and its colour
    // stays white. The torn file below is not valid JSON, and there the whole load fails.
    Write("Materials/bad.json", R"({"color": "green", "floats": {"_X": "high"}})");
    auto m = resources.Load<Material>("Materials/bad");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetColor(), Color::White());
    EXPECT_TRUE(log.Contains("color is not a colour"));
    EXPECT_TRUE(log.Contains("Materials/bad: /floats/_X: expected a number"));
    Write("Materials/torn.json", R"({"color": )");
    EXPECT_EQ(resources.Load<Material>("Materials/torn"), nullptr);
    EXPECT_TRUE(log.Contains("not a JSON object"));
}

TEST_F(RenderLoaders, RenderTextureIsOneSharedTargetPerPath) {
    Write("preview.json", R"({"width": 256, "height": 128})");
    auto a = resources.Load<RenderTexture>("preview");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Width(), 256);
    // Compares pointers: a camera and a sprite that load the same path must get one target, or the
    // sprite would not show what the camera films.
    EXPECT_EQ(resources.Load<RenderTexture>("preview"), a);
}

// Sizes an int cannot hold once wrapped or overflowed silently (4294967297 read as 1).
TEST_F(RenderLoaders, RenderTextureSizesAreCheckedWithTheFileAndPath) {
    // Pairs a file's text with the log line it must cause. Both 4294967297 and -4294967295 become
    // 1 when cut to 32 bits, which would pass the 1 to 8192 check, so the range has to be tested
    // before narrowing.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"width": 0, "height": 128})", "small: /width: must be 1 to 8192, got 0"},
        {R"({"width": 1e300, "height": 128})", "small: /width: expected an integer"},
        {R"({"width": 4294967297, "height": 128})", "small: /width: expected an integer in range"},
        {R"({"width": 64, "height": -4294967295})", "small: /height: expected an integer in range"},
        {R"({"width": "wide", "height": 128})", "small: /width: expected an integer"},
        {R"({"height": 128})", "small: /width: missing"},
    };
    for (const auto& [text, logged] : cases) {
        // The path stays the same while the text changes, so a new Resources makes sure that no
        // earlier result for it is returned.
        Resources fresh(root, log);
        RegisterRenderLoaders(fresh);
        Write("small.json", text);
        EXPECT_EQ(fresh.Load<RenderTexture>("small"), nullptr) << text;
        EXPECT_TRUE(log.Contains(logged)) << text;
    }
}

TEST_F(RenderLoaders, FontFileLoadsWithTheCjkFallback) {
    fs::copy_file(std::string(Font::DefaultLatinFace), root / "Sans.ttf");
    auto font = resources.Load<Font>("Sans");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->FaceCount(), 2u);
    // The character is not in the Latin file, so the answer is index 1, the fallback face added
    // after it.
    EXPECT_EQ(font->FaceFor(U'線', 20), 1);
}

TEST(Texture2D, PixelsOutsideAreIgnoredAndUnreadablePngsLog) {
    Texture2D t(2, 2);
    t.SetPixel(5, 5, Color::White());
    // The write outside is dropped and a read outside gives clear, the same as an untouched pixel
    // inside.
    EXPECT_EQ(t.GetPixel(5, 5), Color::Clear());
    EXPECT_EQ(t.GetPixel(1, 1), Color::Clear());
    Log log;
    log.SetCapture(true);
    log.SetEcho(false);
    EXPECT_EQ(LoadTexturePng("/nonexistent/none.png", &log), nullptr);
    EXPECT_TRUE(log.Contains("cannot read"));
}

TEST(Sprite, SolidSpriteIsOneColourCentredAtHundredPixelsPerUnit) {
    auto s = Sprite::CreateSolid(300, 200, *ParseHtmlColor("#5fc000"));
    ASSERT_TRUE(s && s->GetTexture());
    EXPECT_EQ(s->GetRect(), Rect(0, 0, 300, 200));
    EXPECT_EQ(s->WorldSize(), Vector2(3, 2));
    auto* t = dynamic_cast<Texture2D*>(s->GetTexture().get());
    ASSERT_TRUE(t);
    // The last column and row show that the fill reaches the far corner.
    EXPECT_EQ(t->GetPixel32(299, 199), (Color32{0x5f, 0xc0, 0, 255}));
}

}  // namespace
