// "#rrggbb" colours: whatever parses writes back to a text that parses to the same colour.
#include <cstdlib>

#include "engine/render/ColorUtil.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto colour = Engine::ParseHtmlColor(Fuzz::Text(data, size));
    if (!colour) return 0;
    const auto again = Engine::ParseHtmlColor(Engine::ToHtmlColor(*colour));
    if (!again || Engine::ToColor32(*again) != Engine::ToColor32(*colour)) std::abort();
    return 0;
}
