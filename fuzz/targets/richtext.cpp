// Rich-text markup, parsed and laid out in a small box with and without wrapping.
#include "engine/ui/RichText.h"
#include "fuzz/FuzzSupport.h"

namespace {
// Every character one size-wide: enough for the layout's arithmetic, no font needed.
class FixedMeasurer final : public Engine::TextMeasurer {
public:
    float Width(std::string_view text, int pixelSize, const Engine::TextStyle&) const override {
        return static_cast<float>(text.size()) * static_cast<float>(pixelSize) * 0.5f;
    }
    float LineHeight(int pixelSize) const override { return static_cast<float>(pixelSize) * 1.2f; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine::RichText text = Engine::ParseRichText(Fuzz::Text(data, size));
    FixedMeasurer measurer;
    Engine::TextLayoutOptions options;
    options.box = {120, 60};
    (void)Engine::LayoutText(text, options, measurer);
    options.wrap = false;
    options.truncate = false;
    (void)Engine::LayoutText(Engine::PlainRichText(Fuzz::Text(data, size)), options, measurer);
    return 0;
}
