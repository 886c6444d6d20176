#pragma once
// The rich-text subset texts use, and the line layout of styled text.
//
// Tags: <b> <i> <u>; <color=#rrggbb> (also #rgb, #rgba, #rrggbbaa and a few names) or the short
// form <#rrggbb>, both closed by </color>; <size=n> (canvas units), <size=n%> (of the text's font
// size), <size=+n>/<size=-n>; <link=id> or <link="id"> ... </link>, whose text can be clicked;
// <line-height=n%>. Values may be quoted. Tags nest, each kind keeps its own stack, and a tag left
// open runs to the end of the text. Anything else written in angle brackets (an unknown tag, a bad
// value, a closing tag with nothing open, a '<' without '>') stays in the text as written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace Engine {

struct TextStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<Color> color;  // none: the text's own colour
    float sizeFactor = 1;        // size = base size * sizeFactor + sizeOffset (canvas units)
    float sizeOffset = 0;
    int link = -1;  // index into RichText::links
    float lineHeight = 1;

    float Size(float baseSize) const { return baseSize * sizeFactor + sizeOffset; }
    bool operator==(const TextStyle&) const = default;
};

struct TextSpan {
    std::string text;
    TextStyle style;
    bool operator==(const TextSpan&) const = default;
};

struct RichText {
    std::vector<TextSpan> spans;
    std::vector<std::string> links;  // link ids in order of appearance
    std::string PlainText() const;
};

RichText ParseRichText(std::string_view markup);
// The text as it is, in one plain span (rich text switched off).
RichText PlainRichText(std::string_view text);

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// Widths and line heights in pixels for a pixel size and style.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual float Width(std::string_view text, int pixelSize, const TextStyle& style) const = 0;
    virtual float LineHeight(int pixelSize) const = 0;
};

// Half the size per character (a CJK character a whole size), lines 1.2 sizes high: used when no
// font can be loaded, and by tests that want round numbers.
class FixedWidthMeasurer final : public TextMeasurer {
public:
    float Width(std::string_view text, int pixelSize, const TextStyle& style) const override;
    float LineHeight(int pixelSize) const override { return static_cast<float>(pixelSize) * 1.2f; }
};

struct TextLayoutOptions {
    float baseSize = 14;        // canvas units
    float pixelsPerUnit = 1;    // the canvas scale at the text
    Vector2 box{};              // the text's rectangle in pixels
    bool wrap = true;           // break lines to the box's width
    bool truncate = true;       // drop lines that do not fit the box's height
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
};

struct TextRun {
    std::string text;
    TextStyle style;
    int pixelSize = 0;
    Engine::Rect rect;  // pixels from the box's lower-left corner, y up
};

struct TextLayout {
    std::vector<TextRun> runs;
    Vector2 size{};         // the laid-out block in pixels, every line included
    bool overflows = false; // wider or higher than the box
    int lineCount = 0;
};

TextLayout LayoutText(const RichText& text, const TextLayoutOptions& options, const TextMeasurer& measurer);

}  // namespace Engine
