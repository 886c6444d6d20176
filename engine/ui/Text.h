#pragma once
// A label: text in a font at a size in canvas units, aligned in its rectangle, wrapped or not,
// optionally with the rich-text tags of RichText.h and best fit (the largest size between minSize
// and maxSize that fits the rectangle). Links in rich text can be found under a screen point; a
// TextLinks component beside it turns clicks on them into a stream of link ids.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Named.h"
#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace Engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

constexpr auto EnumNames(TextAnchor) {
    return std::array{std::pair{std::string_view("UpperLeft"), TextAnchor::UpperLeft},
                      std::pair{std::string_view("UpperCenter"), TextAnchor::UpperCenter},
                      std::pair{std::string_view("UpperRight"), TextAnchor::UpperRight},
                      std::pair{std::string_view("MiddleLeft"), TextAnchor::MiddleLeft},
                      std::pair{std::string_view("MiddleCenter"), TextAnchor::MiddleCenter},
                      std::pair{std::string_view("MiddleRight"), TextAnchor::MiddleRight},
                      std::pair{std::string_view("LowerLeft"), TextAnchor::LowerLeft},
                      std::pair{std::string_view("LowerCenter"), TextAnchor::LowerCenter},
                      std::pair{std::string_view("LowerRight"), TextAnchor::LowerRight}};
}
constexpr auto EnumNames(HorizontalWrapMode) {
    return std::array{std::pair{std::string_view("Wrap"), HorizontalWrapMode::Wrap},
                      std::pair{std::string_view("Overflow"), HorizontalWrapMode::Overflow}};
}
constexpr auto EnumNames(VerticalWrapMode) {
    return std::array{std::pair{std::string_view("Truncate"), VerticalWrapMode::Truncate},
                      std::pair{std::string_view("Overflow"), VerticalWrapMode::Overflow}};
}

class Text final : public Named<Text, Graphic> {
public:
    static constexpr std::string_view TypeName = "Text";
    template <class F>
    void Fields(F& f) {
        f("text", _text);
        f("font", _font);
        f("fontSize", _fontSize);
        f("color", _color);
        f("alignment", _alignment);
        f("horizontalOverflow", _horizontalOverflow);
        f("verticalOverflow", _verticalOverflow);
        f("richText", _richText);
        f("bestFit", _bestFit);
        f("minSize", _minSize);
        f("maxSize", _maxSize);
        f("lineSpacing", _lineSpacing);
        f("raycastTarget", _raycastTarget);
    }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    const std::shared_ptr<Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<Font> font) { _font = std::move(font); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a) { _alignment = a; }
    HorizontalWrapMode HorizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode m) { _horizontalOverflow = m; }
    VerticalWrapMode VerticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode m) { _verticalOverflow = m; }
    bool SupportRichText() const { return _richText; }
    void SetSupportRichText(bool on) { _richText = on; }
    bool BestFit() const { return _bestFit; }
    void SetBestFit(bool on, float minSize, float maxSize) {
        _bestFit = on;
        _minSize = minSize;
        _maxSize = maxSize;
    }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float s) { _lineSpacing = s; }
    // Replaces the font measurements (tests lay text out in round numbers with FixedWidthMeasurer).
    void SetMeasurer(std::shared_ptr<const TextMeasurer> measurer) { _measurer = std::move(measurer); }

    // The parsed text (the plain text in one span when rich text is off).
    const RichText& Parsed() const;
    // The layout at the object's current place on the screen; the font size chosen by best fit.
    const TextLayout& CurrentLayout() const;
    float ResolvedFontSize() const;

    // The id of the link drawn under a screen point, if any.
    std::optional<std::string> FindLinkAt(Vector2 screen) const;
    // Each link run's id and screen rectangle.
    std::vector<std::pair<std::string, Engine::Rect>> LinkRects() const;

    void DrawUi(UiPainter& painter, const UiDrawState& state) override;

private:
    // What the cached layout was made from (besides the text, kept apart so that checking the
    // key costs no copy).
    struct LayoutKey {
        bool rich = true;
        float fontSize = 0, ppu = 0, lineSpacing = 1, minSize = 0, maxSize = 0;
        Vector2 box{};
        TextAnchor alignment{};
        HorizontalWrapMode h{};
        VerticalWrapMode v{};
        bool bestFit = false;
        const void* font = nullptr;
        const void* measurer = nullptr;
        bool operator==(const LayoutKey&) const = default;
    };
    const TextLayout& LayoutFor(const UiDrawState& state, const TextMeasurer& measurer) const;
    // The measurer in use: the one set, else the fonts' (the event system's or the text's own).
    const TextMeasurer& Measurer(UiFonts* fonts) const;

    std::string _text;
    std::shared_ptr<Font> _font;
    float _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
    bool _richText = true;
    bool _bestFit = false;
    float _minSize = 10, _maxSize = 40;
    float _lineSpacing = 1;
    std::shared_ptr<const TextMeasurer> _measurer;

    mutable std::string _parsedFrom;
    mutable bool _parsedRich = true;
    mutable bool _parsedValid = false;
    mutable RichText _parsed;
    mutable LayoutKey _layoutKey;
    mutable std::string _layoutText;
    mutable bool _layoutValid = false;
    mutable TextLayout _layout;
    mutable float _resolvedSize = 0;
    mutable std::unique_ptr<TextMeasurer> _fontMeasurer;
    mutable const void* _fontMeasurerFor = nullptr;
};

// Measures with the UI's fonts (or one given font for every style); falls back to fixed widths
// when the font cannot draw.
class FontMeasurer final : public TextMeasurer {
public:
    FontMeasurer(UiFonts* fonts, std::shared_ptr<Font> own) : _fonts(fonts), _own(std::move(own)) {}
    float Width(std::string_view text, int pixelSize, const TextStyle& style) const override;
    float LineHeight(int pixelSize) const override;
    const Font* FontFor(const TextStyle& style) const;

private:
    UiFonts* _fonts;
    std::shared_ptr<Font> _own;
    FixedWidthMeasurer _fallback;
};

}  // namespace Engine
