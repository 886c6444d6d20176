/*
 * Lays out UTF-8 text over a list of font faces and draws it into a texture, using SDL_ttf loaded
 * at run time. Measure and Rasterize take the same path: decode to code points, pick a face and an
 * advance for each, break into lines, then take the line height from the faces used. Sharing those
 * steps keeps the measured lines and the drawn lines the same. Opened fonts are cached by face and
 * size inside const methods, so calls on one font must not run at the same time.
 */
#include "engine/render/Font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/SharedLibrary.h"
#include "engine/render/ColorUtil.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

// The public methods clamp sizes to 1..512 before they reach the cache, where each distinct size
// of a face is a separately opened font.
constexpr int MaxSize = 512;

// SDL_ttf, opened by the first font rather than at start: it brings FreeType, HarfBuzz and GLib,
// which the first frame does not need. SDL_ttf counts its users, so each font holds one reference
// and the library stays up while any does.
class TtfLibrary {
public:
    explicit TtfLibrary(const std::string& name) : _library(name) {
        _library.Resolve(init, "TTF_Init");
        _library.Resolve(quit, "TTF_Quit");
        _library.Resolve(openFont, "TTF_OpenFont");
        _library.Resolve(closeFont, "TTF_CloseFont");
        _library.Resolve(setFontKerning, "TTF_SetFontKerning");
        _library.Resolve(glyphIsProvided32, "TTF_GlyphIsProvided32");
        _library.Resolve(glyphMetrics32, "TTF_GlyphMetrics32");
        _library.Resolve(fontLineSkip, "TTF_FontLineSkip");
        _library.Resolve(fontAscent, "TTF_FontAscent");
        _library.Resolve(renderUtf8Blended, "TTF_RenderUTF8_Blended");
        // One check after all the lookups: on an error init is not called, since its pointer may
        // be null, and _ok stays false.
        if (!_library.IsOpen() || !_library.Error().empty()) {
            _error = _library.Error();
            return;
        }
        _ok = init() == 0;
        // TTF_GetError is a macro for SDL_GetError, so it needs no function from the loaded
        // library.
        if (!_ok) _error = TTF_GetError();
    }
    // Only a successful init is matched by a quit, which keeps SDL_ttf's user count balanced; a
    // copy of this object would quit twice, hence no copying.
    ~TtfLibrary() {
        if (_ok) quit();
    }
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;
    bool Ok() const { return _ok; }
    const std::string& Error() const { return _error; }

    // decltype takes the signatures from the header without calling or linking the functions; the
    // pointers stay null until resolved.
    decltype(&::TTF_Init) init = nullptr;
    decltype(&::TTF_Quit) quit = nullptr;
    decltype(&::TTF_OpenFont) openFont = nullptr;
    decltype(&::TTF_CloseFont) closeFont = nullptr;
    decltype(&::TTF_SetFontKerning) setFontKerning = nullptr;
    decltype(&::TTF_GlyphIsProvided32) glyphIsProvided32 = nullptr;
    decltype(&::TTF_GlyphMetrics32) glyphMetrics32 = nullptr;
    decltype(&::TTF_FontLineSkip) fontLineSkip = nullptr;
    decltype(&::TTF_FontAscent) fontAscent = nullptr;
    decltype(&::TTF_RenderUTF8_Blended) renderUtf8Blended = nullptr;

private:
    SharedLibrary _library;
    bool _ok = false;
    std::string _error;
};

// Carries its function because TTF_CloseFont is known only once the library is loaded, while
// surfaces are freed by SDL directly.
struct FontCloser {
    decltype(&::TTF_CloseFont) close;
    void operator()(TTF_Font* f) const { close(f); }
};
struct SurfaceCloser {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// Newline is not counted here, because Break ends a line on it before looking at spaces.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Next to these characters a line may break without a space. The ranges include Hangul syllables
// and the full-width forms.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Characters a line must not start with (closing punctuation, small kana, the long-vowel mark).
bool NoLineStart(char32_t c) {
    static constexpr std::u32string_view chars = U"、。，．！？）」』】〉》・ーぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?:;)";
    return chars.find(c) != std::u32string_view::npos;
}

struct Glyph {
    char32_t code;
    int face;
    float advance;
};

struct Line {
    std::size_t begin, end;  // glyph range without the trailing spaces
    float width;
};

}  // namespace

// Each continuation byte carries six bits, highest first: U+3042 becomes E3 81 82.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A malformed byte answers U+FFFD and decoding moves on by that single byte, so a good character
// right after it is not lost. A text ending in the cut sequence E3 81 gives two replacement
// characters.
std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t c = b;
        if (b >= 0x80) {
            if ((b & 0xE0) == 0xC0) extra = 1, c = b & 0x1F;
            else if ((b & 0xF0) == 0xE0) extra = 2, c = b & 0x0F;
            else if ((b & 0xF8) == 0xF0) extra = 3, c = b & 0x07;
            else extra = 99;
        }
        // Tested before the loop so that it cannot read past the end; 99 marks a byte that cannot
        // start a sequence.
        bool ok = extra != 99 && i + extra < text.size();
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            auto n = static_cast<unsigned char>(text[i + k]);
            ok = (n & 0xC0) == 0x80;
            c = (c << 6) | (n & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

struct Font::Impl {
    struct Face {
        std::filesystem::path path;
        bool usable = true;
        std::map<int, std::unique_ptr<TTF_Font, FontCloser>> sizes;
    };

    explicit Impl(const std::string& libraryName) : library(libraryName) {}

    TtfLibrary library;  // first member: outlives the faces
    // Kept as a pointer and used whenever a face fails to open later, so the log must outlive the
    // font.
    Log* log = nullptr;
    // Mutable because Get opens sizes on demand and may mark a face unusable from const methods.
    mutable std::vector<Face> faces;

    // Opens a face at a size on first use. One failure turns the face off for every size, so it is
    // logged once and the file is not tried again. The cache owns the result; callers must not
    // close it.
    TTF_Font* Get(std::size_t face, int size) const {
        Face& f = faces[face];
        if (!f.usable) return nullptr;
        auto it = f.sizes.find(size);
        if (it != f.sizes.end()) return it->second.get();
        TTF_Font* font = library.openFont(f.path.string().c_str(), size);
        if (!font) {
            f.usable = false;
            if (log) log->Error("Font: cannot open '" + f.path.string() + "': " + TTF_GetError());
            return nullptr;
        }
        library.setFontKerning(font, 0);  // advances then add up to exactly what is drawn
        f.sizes.emplace(size, std::unique_ptr<TTF_Font, FontCloser>(font, FontCloser{library.closeFont}));
        return font;
    }

    // Earlier faces win when several have the character. With no match the answer is 0, so the
    // first face draws its own missing-glyph shape, if it can be opened at all.
    int FaceFor(char32_t c, int size) const {
        for (std::size_t i = 0; i < faces.size(); ++i)
            if (TTF_Font* f = Get(i, size); f && library.glyphIsProvided32(f, c)) return static_cast<int>(i);
        return 0;
    }

    // Answers exactly one glyph per code point, newlines included with no advance, so that Break
    // can find them. An unusable face leaves the advance at 0.
    std::vector<Glyph> Shape(const std::vector<char32_t>& codes, int size) const {
        std::vector<Glyph> glyphs;
        glyphs.reserve(codes.size());
        int previousFace = 0;
        for (char32_t c : codes) {
            if (c == U'\n') {
                glyphs.push_back({c, previousFace, 0});
                continue;
            }
            // Spaces stay with the run they are in, so a CJK phrase with spaces stays one run.
            int face = FaceFor(c, size);
            if (IsSpace(c)) {
                TTF_Font* prev = Get(static_cast<std::size_t>(previousFace), size);
                if (prev && library.glyphIsProvided32(prev, c)) face = previousFace;
            }
            int advance = 0;
            if (TTF_Font* f = Get(static_cast<std::size_t>(face), size))
                library.glyphMetrics32(f, c, nullptr, nullptr, nullptr, nullptr, &advance);
            glyphs.push_back({c, face, static_cast<float>(advance)});
            previousFace = face;
        }
        return glyphs;
    }

    // Splits glyphs into lines no wider than wrapWidth where possible; 0 or less breaks only at
    // newlines. With advances of 10 and a width of 35, "ab cd" overflows at c (30 + 10), and gives
    // "ab" and "cd", each 20 wide. A trailing newline adds an empty line, and no glyphs at all
    // still give one.
    static std::vector<Line> Break(const std::vector<Glyph>& glyphs, float wrapWidth) {
        std::vector<Line> lines;
        std::size_t start = 0;
        auto close = [&](std::size_t end) {
            // Trailing spaces are cut before the width is summed, so they do not shift centred or
            // right-aligned lines.
            std::size_t e = end;
            while (e > start && IsSpace(glyphs[e - 1].code)) --e;
            float w = 0;
            for (std::size_t k = start; k < e; ++k) w += glyphs[k].advance;
            lines.push_back({start, e, w});
        };
        std::size_t i = 0;
        float width = 0;
        std::size_t breakAt = 0;  // glyph index a line may start at; 0 = none yet
        while (i < glyphs.size()) {
            const Glyph& g = glyphs[i];
            if (g.code == U'\n') {
                close(i);
                start = i + 1;
                i = start;
                width = 0;
                breakAt = 0;
                continue;
            }
            // Set before the overflow test, so the current glyph may itself begin the next line.
            // With advances of 10 and a width of 25, two ideographs and a full stop break before
            // the second ideograph, because the stop must not start a line.
            if (i > start && !NoLineStart(g.code) &&
                (IsSpace(glyphs[i - 1].code) || IsCjk(g.code) || IsCjk(glyphs[i - 1].code)) && !IsSpace(g.code))
                breakAt = i;
            // Spaces may hang over the edge without wrapping. Requiring i > start puts at least
            // one glyph on each line, so one wider than wrapWidth cannot loop forever.
            if (wrapWidth > 0 && !IsSpace(g.code) && width + g.advance > wrapWidth && i > start) {
                // Without a break point in this line the word is cut at the current glyph, even if
                // that is one NoLineStart would hold back.
                std::size_t next = breakAt > start ? breakAt : i;
                close(next);
                start = next;
                while (start < glyphs.size() && IsSpace(glyphs[start].code)) ++start;
                // Going back to the new start measures again the glyphs between the break point
                // and the overflow.
                i = start;
                width = 0;
                breakAt = 0;
                continue;
            }
            width += g.advance;
            ++i;
        }
        close(glyphs.size());
        return lines;
    }

    // Line height and ascent over the faces the text uses.
    std::pair<int, int> Metrics(const std::vector<Glyph>& glyphs, int size) const {
        std::vector<bool> used(faces.size(), false);
        // The first face counts even if no glyph uses it, so a text of newlines alone still has a
        // height.
        used[0] = true;
        for (const Glyph& g : glyphs) used[static_cast<std::size_t>(g.face)] = true;
        int height = 0, ascent = 0;
        for (std::size_t i = 0; i < faces.size(); ++i)
            if (used[i])
                if (TTF_Font* f = Get(i, size)) {
                    height = std::max(height, library.fontLineSkip(f));
                    ascent = std::max(ascent, library.fontAscent(f));
                }
        return {height, ascent};
    }
};

Font::Font(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
// Defined here because destroying the unique_ptr needs the complete Impl.
Font::~Font() = default;

// Always answers a font, even when the library or the files fail; such a font measures as zero and
// rasterizes to null.
std::shared_ptr<Font> Font::Load(std::vector<std::filesystem::path> faces, Log& log, const std::string& library) {
    auto impl = std::make_unique<Impl>(library);
    impl->log = &log;
    if (!impl->library.Ok()) log.Error("Font: text library failed to start: " + impl->library.Error() + "; text is skipped");
    for (auto& path : faces) {
        std::error_code ec;
        bool present = std::filesystem::is_regular_file(path, ec);
        if (!present) log.Error("Font: missing font file '" + path.string() + "'; its text is skipped");
        // A missing file keeps its slot, so face indexes follow the given list. With the library
        // down every face is unusable, which keeps Get from calling null function pointers.
        impl->faces.push_back({std::move(path), present && impl->library.Ok(), {}});
    }
    // Get(0) and Metrics index the first face without a check, so the list must not be empty.
    if (impl->faces.empty()) impl->faces.push_back({{}, false, {}});
    return std::shared_ptr<Font>(new Font(std::move(impl)));
}

std::shared_ptr<Font> Font::LoadDefault(Log& log) {
    return Load({std::filesystem::path(DefaultLatinFace), std::filesystem::path(DefaultCjkFace)}, log);
}

// Tries to open the first face at size 16, and that opened size stays in the cache. Later faces do
// not count: Measure and Rasterize also give up without the first.
bool Font::IsValid() const { return _impl->Get(0, 16) != nullptr; }

std::size_t Font::FaceCount() const { return _impl->faces.size(); }

int Font::FaceFor(char32_t codePoint, int size) const {
    return _impl->FaceFor(codePoint, std::clamp(size, 1, MaxSize));
}

float Font::LineHeight(int size) const {
    TTF_Font* f = _impl->Get(0, std::clamp(size, 1, MaxSize));
    return f ? static_cast<float>(_impl->library.fontLineSkip(f)) : 0.0f;
}

Vector2 Font::Measure(std::string_view text, int size, float wrapWidth) const {
    size = std::clamp(size, 1, MaxSize);
    if (text.empty() || !_impl->Get(0, size)) return {};
    auto glyphs = _impl->Shape(DecodeUtf8(text), size);
    auto lines = Impl::Break(glyphs, wrapWidth);
    float width = 0;
    for (const Line& l : lines) width = std::max(width, l.width);
    auto [lineHeight, ascent] = _impl->Metrics(glyphs, size);
    (void)ascent;
    // The width is that of the widest line even when wrapping, while Rasterize makes its texture
    // as wide as wrapWidth: a 150 pixel line wrapped at 200 measures 150 but gets a 200 pixel
    // texture.
    return {width, static_cast<float>(lineHeight) * static_cast<float>(lines.size())};
}

std::shared_ptr<Texture2D> Font::Rasterize(std::string_view text, int size, Color color, float wrapWidth,
                                           TextAlignment alignment) const {
    size = std::clamp(size, 1, MaxSize);
    if (text.empty() || !_impl->Get(0, size)) return nullptr;
    auto glyphs = _impl->Shape(DecodeUtf8(text), size);
    auto lines = Impl::Break(glyphs, wrapWidth);
    auto [lineHeight, ascent] = _impl->Metrics(glyphs, size);
    float widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    const int width = std::max(1, static_cast<int>(std::ceil(wrapWidth > 0 ? wrapWidth : widest)));
    const int height = std::max(1, lineHeight * static_cast<int>(lines.size()));
    // Starts fully transparent, so pixels no glyph touches stay clear.
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));  // rows from the top

    const Color32 c32 = ToColor32(color);
    const SDL_Color fg{c32.r, c32.g, c32.b, c32.a};
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        // Centring rounds down to a whole pixel: a 45 pixel line in a width of 100 starts at 27,
        // not 27.5.
        float x = alignment == TextAlignment::Left     ? 0.0f
                  : alignment == TextAlignment::Center ? std::floor((static_cast<float>(width) - line.width) * 0.5f)
                                                       : static_cast<float>(width) - line.width;
        const int top = lineHeight * static_cast<int>(li);
        std::size_t k = line.begin;
        while (k < line.end) {
            const int face = glyphs[k].face;
            std::string run;
            float runWidth = 0;
            std::size_t e = k;
            // Neighbouring glyphs of one face are drawn with a single call; a change of face
            // starts a new run.
            for (; e < line.end && glyphs[e].face == face; ++e) {
                AppendUtf8(run, glyphs[e].code);
                runWidth += glyphs[e].advance;
            }
            TTF_Font* f = _impl->Get(static_cast<std::size_t>(face), size);
            if (f && !run.empty()) {
                std::unique_ptr<SDL_Surface, SurfaceCloser> drawn(_impl->library.renderUtf8Blended(f, run.c_str(), fg));
                // The loop below reads alpha from the top eight bits, so other layouts are
                // converted first. A failed conversion leaves null and the run is not drawn.
                if (drawn && drawn->format->format != SDL_PIXELFORMAT_ARGB8888)
                    drawn.reset(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
                if (drawn) {
                    // Runs of different faces share one baseline.
                    const int ox = static_cast<int>(x), oy = top + ascent - _impl->library.fontAscent(f);
                    for (int sy = 0; sy < drawn->h; ++sy) {
                        int dy = oy + sy;
                        if (dy < 0 || dy >= height) continue;
                        // The pitch is in bytes and may include padding, so rows are stepped as
                        // bytes and not as pixels.
                        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(drawn->pixels) +
                                                                                 static_cast<std::ptrdiff_t>(sy) * drawn->pitch);
                        for (int sx = 0; sx < drawn->w; ++sx) {
                            int dx = ox + sx;
                            if (dx < 0 || dx >= width) continue;
                            std::uint32_t p = row[sx];
                            auto a = static_cast<std::uint8_t>(p >> 24);
                            Color32& dst = pixels[static_cast<std::size_t>(dy) * static_cast<std::size_t>(width) + static_cast<std::size_t>(dx)];
                            // Where runs overlap, the pixel with the higher alpha stays, so the
                            // empty margin of one run does not erase its neighbour.
                            if (a > dst.a)
                                dst = {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p), a};
                        }
                    }
                }
            }
            // Moves by the summed advances, not the surface's width, and also when nothing was
            // drawn, so later runs stay where they were measured.
            x += runWidth;
            k = e;
        }
    }
    // Textures keep their rows from the bottom.
    std::vector<Color32> flipped(pixels.size());
    // With a height of 3, row 0 goes to row 2 and row 1 stays.
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                    flipped.begin() + static_cast<std::ptrdiff_t>(height - 1 - y) * width);
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->SetPixels32(flipped);
    texture->SetFilter(FilterMode::Point);
    return texture;
}

}  // namespace Engine
