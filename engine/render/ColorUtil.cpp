/*
 * Converts colours between float channels, 8-bit channels and hex text. Both text functions go
 * through Color32, so a float colour that is written out is clamped to 0..1 and rounded to the
 * nearest 1/255 step.
 */
#include "engine/render/ColorUtil.h"

#include <cmath>

namespace Engine {

namespace {
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color32 ToColor32(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Color FromColor32(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    std::uint8_t channels[4] = {0, 0, 0, 255};
    // Pair i sits at characters 1 + 2i and 2 + 2i, in range thanks to the size check. "#ff8000"
    // runs i = 0..2 and leaves alpha at its preset 255.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return FromColor32({channels[0], channels[1], channels[2], channels[3]});
}

std::string ToHtmlColor(Color c) {
    static constexpr char digits[] = "0123456789abcdef";
    Color32 c32 = ToColor32(c);
    std::string out = "#";
    auto put = [&](std::uint8_t v) {
        out += digits[v >> 4];
        out += digits[v & 15];
    };
    put(c32.r);
    put(c32.g);
    put(c32.b);
    if (c32.a != 255) put(c32.a);
    return out;
}

}  // namespace Engine
