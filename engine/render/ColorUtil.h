#pragma once
// Colours as templates write them ("#rrggbb" or "#rrggbbaa") and as 8-bit channels.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

Color32 ToColor32(Color c);
Color FromColor32(Color32 c);

// Accepts "#rrggbb" and "#rrggbbaa" (either case); anything else answers nothing.
std::optional<Color> ParseHtmlColor(std::string_view text);
// "#rrggbb", with "aa" appended only when the colour is not opaque.
std::string ToHtmlColor(Color c);

inline Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace Engine
