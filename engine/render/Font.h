#pragma once
// Text over TrueType faces: a primary face and fallbacks tried in order for glyphs the earlier
// faces lack (the default pairs a Latin face with a CJK one). Sizes are in pixels. A face missing
// on disk is logged when the font is loaded; a font without a usable primary face draws nothing.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Log;
class Texture2D;

enum class TextAlignment { Left, Center, Right };

class Font : public std::enable_shared_from_this<Font> {
public:
    static constexpr std::string_view DefaultLatinFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr std::string_view DefaultCjkFace = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    // The text library, loaded with the first font (not at start).
    static constexpr const char* DefaultLibrary = "libSDL2_ttf-2.0.so.0";

    // A font whose library cannot be loaded logs why and measures and draws no text.
    static std::shared_ptr<Font> Load(std::vector<std::filesystem::path> faces, Log& log,
                                      const std::string& library = DefaultLibrary);
    static std::shared_ptr<Font> LoadDefault(Log& log);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool IsValid() const;
    std::size_t FaceCount() const;
    // Index of the face that draws the code point at that size (0 when no face has it).
    int FaceFor(char32_t codePoint, int size) const;
    float LineHeight(int size) const;

    // Size of the laid-out block in pixels. wrapWidth > 0 breaks lines at spaces (and between CJK
    // characters) to fit; '\n' always breaks. Empty text or an invalid font measures zero.
    Vector2 Measure(std::string_view text, int size, float wrapWidth = 0) const;
    // The text drawn in one colour on transparent pixels, lines aligned inside the block (as wide
    // as wrapWidth when given, else as the widest line). Null for empty text or an invalid font.
    std::shared_ptr<Texture2D> Rasterize(std::string_view text, int size, Color color, float wrapWidth = 0,
                                         TextAlignment alignment = TextAlignment::Left) const;

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

// Code points of UTF-8 text; a malformed byte becomes U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace Engine
