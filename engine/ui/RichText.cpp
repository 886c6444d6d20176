/*
 * Turns markup into spans of styled text, then places that text in a box as runs. The parser keeps
 * a stack of open tags for each attribute and derives the current style from them, merging
 * neighbouring text of equal style. LayoutText cuts the spans into words, spaces and breaks,
 * gathers these into lines, settles line heights and alignment, and finally emits the runs. Widths
 * and line heights come from the TextMeasurer passed in, so wrapping depends on it.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace Engine {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters because std::tolower is undefined for negative values other than EOF, which
    // bytes above 0x7F can be where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    // Only a matching pair is removed, and the length test keeps a lone quote from counting as
    // both ends. Spaces inside the quotes stay.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
    return s;
}

std::optional<float> ParseFloat(std::string_view s) {
    if (s.empty()) return std::nullopt;
    // std::from_chars does not accept a leading plus sign, so it is removed first.
    if (s.front() == '+') s.remove_prefix(1);
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole string must be consumed, so "12abc" is refused, as are infinity and NaN, which
    // from_chars can produce.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a colour name.
std::optional<Color> ParseColor(std::string_view s) {
    static constexpr std::array<std::pair<std::string_view, Color>, 10> names{{
        {"black", {0, 0, 0, 1}}, {"white", {1, 1, 1, 1}}, {"red", {1, 0, 0, 1}}, {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}}, {"yellow", {1, 1, 0, 1}}, {"orange", {1, 0.5f, 0, 1}},
        {"purple", {0.63f, 0.13f, 0.94f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
    }};
    if (s.empty()) return std::nullopt;
    if (s.front() != '#') {
        std::string lower = Lower(s);
        for (const auto& [n, c] : names)
            if (n == lower) return c;
        return std::nullopt;
    }
    s.remove_prefix(1);
    // Alpha starts at 1, so the forms without an alpha digit are opaque.
    std::array<float, 4> ch{0, 0, 0, 1};
    if (s.size() == 3 || s.size() == 4) {
        for (std::size_t i = 0; i < s.size(); ++i) {
            int d = HexDigit(s[i]);
            if (d < 0) return std::nullopt;
            // Multiplying by 17 repeats the digit: 8 becomes 136, the same as "88", and f becomes
            // 255.
            ch[i] = static_cast<float>(d * 17) / 255.0f;
        }
    } else if (s.size() == 6 || s.size() == 8) {
        for (std::size_t i = 0; i < s.size(); i += 2) {
            int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
    } else {
        return std::nullopt;
    }
    return Color{ch[0], ch[1], ch[2], ch[3]};
}

// A size tag as a rule applied to the size around it: size * factor + offset. A factor of 0
// discards the surrounding size, which makes the tag absolute.
struct SizeValue {
    float factor, offset;
};

// "150%" gives {1.5, 0}, "+10" gives {1, 10}, "-4" gives {1, -4} and "24px" gives {0, 24}. A sign
// therefore means a change to the surrounding size, not a signed absolute one.
std::optional<SizeValue> ParseSize(std::string_view s) {
    s = Trim(s);
    if (s.empty()) return std::nullopt;
    if (s.back() == '%') {
        auto v = ParseFloat(s.substr(0, s.size() - 1));
        if (!v || *v < 0) return std::nullopt;
        return SizeValue{*v / 100.0f, 0};
    }
    // Requiring more than two characters leaves at least one for front() on the next line.
    if (s.size() > 2 && s.substr(s.size() - 2) == "px") s.remove_suffix(2);
    bool relative = s.front() == '+' || s.front() == '-';
    auto v = ParseFloat(s);
    if (!v) return std::nullopt;
    if (relative) return SizeValue{1, *v};
    if (*v < 0) return std::nullopt;
    return SizeValue{0, *v};
}

// Byte length of the UTF-8 sequence that starts with `lead` (1 for a stray continuation byte).
std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// The caller must keep at + len inside the string, which is why the loops below clip the length to
// what remains. The three bytes E4 B8 AD give 0x4E2D.
char32_t DecodeAt(std::string_view s, std::size_t at, std::size_t len) {
    auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[at + i]); };
    switch (len) {
        case 2: return ((b(0) & 0x1Fu) << 6) | (b(1) & 0x3Fu);
        case 3: return ((b(0) & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
        case 4: return ((b(0) & 0x07u) << 18) | ((b(1) & 0x3Fu) << 12) | ((b(2) & 0x3Fu) << 6) | (b(3) & 0x3Fu);
        default: return b(0);
    }
}

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// U+3000 also falls in the first IsCjk range, so in LayoutText it forms a space piece by itself,
// and FixedWidthMeasurer counts it as a full-width character.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Converts one markup string; Run moves the result out, so each parse takes a new Parser. As the
// attributes have separate stacks, tags may cross: in "<b>x<i>y</b>z</i>" the z is italic only. A
// tag left open applies to the end of the text.
class Parser {
public:
    RichText Run(std::string_view markup) {
        std::size_t i = 0;
        while (i < markup.size()) {
            std::size_t open = markup.find('<', i);
            if (open == std::string_view::npos) {
                Append(markup.substr(i));
                break;
            }
            Append(markup.substr(i, open - i));
            std::size_t close = markup.find('>', open + 1);
            std::size_t nextOpen = markup.find('<', open + 1);
            // Another '<' before the next '>' means this one opened no tag. In "a < b <i>c</i>"
            // the first is kept as text and scanning resumes right after it, so the real tag is
            // still found.
            if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
                Append("<");  // not a tag: the '<' is text
                i = open + 1;
                continue;
            }
            std::string_view tag = markup.substr(open + 1, close - open - 1);
            // A tag that is not understood stays visible exactly as written.
            if (!Apply(tag)) Append(markup.substr(open, close - open + 1));
            i = close + 1;
        }
        return std::move(_out);
    }

private:
    void Append(std::string_view text) {
        if (text.empty()) return;
        // Equal neighbours are joined, so "<b>a</b><b>b</b>" yields one span "ab", and a refused
        // tag does not split the text around it.
        if (!_out.spans.empty() && _out.spans.back().style == _style)
            _out.spans.back().text += text;
        else
            _out.spans.push_back({std::string(text), _style});
    }

    // Answers whether the tag was understood (and applied).
    bool Apply(std::string_view tag) {
        if (tag.empty()) return false;
        if (tag.front() == '/') return Close(Lower(Trim(tag.substr(1))));
        std::size_t eq = tag.find('=');
        std::string name = Lower(Trim(tag.substr(0, eq)));
        bool hasValue = eq != std::string_view::npos;
        std::string_view value = hasValue ? Unquote(tag.substr(eq + 1)) : std::string_view{};
        // Each branch checks its tag fully before pushing. Run prints a refused tag as text, so a
        // false answer must leave the stacks and the links unchanged.
        if (name == "b" || name == "i" || name == "u") {
            if (hasValue) return false;
            Push(name[0] == 'b' ? _bold : name[0] == 'i' ? _italic : _underline, true);
        } else if (name == "color") {
            auto c = hasValue ? ParseColor(value) : std::nullopt;
            if (!c) return false;
            Push(_colors, *c);
        } else if (!name.empty() && name.front() == '#' && !hasValue) {
            auto c = ParseColor(name);
            if (!c) return false;
            Push(_colors, *c);
        } else if (name == "size") {
            auto s = hasValue ? ParseSize(value) : std::nullopt;
            if (!s) return false;
            Push(_sizes, *s);
        } else if (name == "link") {
            if (!hasValue) return false;
            // Each link tag adds an entry, even for a repeated target, so the index in the style
            // tells two links apart.
            _out.links.emplace_back(value);
            Push(_links, static_cast<int>(_out.links.size()) - 1);
        } else if (name == "line-height") {
            std::string_view v = Trim(value);
            if (!hasValue || v.empty() || v.back() != '%') return false;
            auto f = ParseFloat(v.substr(0, v.size() - 1));
            if (!f || *f <= 0) return false;
            Push(_lineHeights, *f / 100.0f);
        } else {
            return false;
        }
        return true;
    }

    bool Close(const std::string& name) {
        // A closing tag ends the latest open tag of its own kind. With none open Pop answers
        // false, and the stray tag is shown as text.
        bool ok = name == "b"             ? Pop(_bold)
                  : name == "i"           ? Pop(_italic)
                  : name == "u"           ? Pop(_underline)
                  : name == "color"       ? Pop(_colors)
                  : name == "size"        ? Pop(_sizes)
                  : name == "link"        ? Pop(_links)
                  : name == "line-height" ? Pop(_lineHeights)
                                          : false;
        return ok;
    }

    template <class T>
    void Push(std::vector<T>& stack, T value) {
        stack.push_back(value);
        Restyle();
    }
    template <class T>
    bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        Restyle();
        return true;
    }

    void Restyle() {
        // The style is rebuilt from the stacks each time, so closing a tag needs no record of what
        // it replaced.
        _style = {};
        _style.bold = !_bold.empty();
        _style.italic = !_italic.empty();
        _style.underline = !_underline.empty();
        if (!_colors.empty()) _style.color = _colors.back();
        if (!_sizes.empty()) {
            // Relative sizes compose with the size in force around them.
            float factor = 1, offset = 0;
            // Goes from the outermost tag inwards. Sizes 20, 50% and +4 give offsets 20, 10 and 14
            // with factor 0, thus 14 whatever the base size; 150% then +4 gives factor 1.5 and
            // offset 4.
            for (const SizeValue& s : _sizes) {
                if (s.factor == 0) {
                    factor = 0;
                    offset = s.offset;
                } else {
                    factor *= s.factor;
                    offset = offset * s.factor + s.offset;
                }
            }
            _style.sizeFactor = factor;
            _style.sizeOffset = offset;
        }
        if (!_links.empty()) _style.link = _links.back();
        if (!_lineHeights.empty()) _style.lineHeight = _lineHeights.back();
    }

    RichText _out;
    TextStyle _style;
    std::vector<bool> _bold, _italic, _underline;
    std::vector<Color> _colors;
    std::vector<SizeValue> _sizes;
    std::vector<int> _links;
    std::vector<float> _lineHeights;
};

// The smallest unit that wrapping moves. Its text is a view into the span's string, so the
// RichText must stay unchanged while pieces are in use.
struct Piece {
    enum class Kind { Word, Space, Break } kind;
    std::size_t span;
    std::string_view text;
    int pixelSize;
    float width = 0;
};

// Holds indices into the piece list. Until the height pass, height is only a minimum left by a
// hard break on an empty line; afterwards it is the final, spaced height.
struct Line {
    std::vector<std::size_t> pieces;
    float width = 0;
    float height = 0;
};

}  // namespace

std::string RichText::PlainText() const {
    std::string out;
    for (const auto& s : spans) out += s.text;
    return out;
}

RichText ParseRichText(std::string_view markup) { return Parser().Run(markup); }

RichText PlainRichText(std::string_view text) {
    RichText out;
    if (!text.empty()) out.spans.push_back({std::string(text), {}});
    return out;
}

float FixedWidthMeasurer::Width(std::string_view text, int pixelSize, const TextStyle&) const {
    float units = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = std::min(Utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
        // For two Latin letters and one CJK character at 20 pixels this sums to 2 units, a width
        // of 40.
        units += IsCjk(DecodeAt(text, i, len)) ? 1.0f : 0.5f;
        i += len;
    }
    return units * static_cast<float>(pixelSize);
}

TextLayout LayoutText(const RichText& text, const TextLayoutOptions& o, const TextMeasurer& measurer) {
    TextLayout layout;
    auto pixelSizeOf = [&](const TextStyle& style) {
        float px = style.Size(o.baseSize) * o.pixelsPerUnit;
        // The size is rounded to whole pixels and kept within 1 to 512, so even a tag that shrinks
        // text to nothing still gives a usable size.
        return std::clamp(static_cast<int>(std::lround(px)), 1, 512);
    };
    const int basePixels = pixelSizeOf(TextStyle{});

    // Words, runs of spaces and hard breaks; a CJK character is a word of its own so lines can
    // break between them.
    std::vector<Piece> pieces;
    for (std::size_t si = 0; si < text.spans.size(); ++si) {
        std::string_view s = text.spans[si].text;
        int px = pixelSizeOf(text.spans[si].style);
        std::size_t i = 0;
        while (i < s.size()) {
            std::size_t len = std::min(Utf8Length(static_cast<unsigned char>(s[i])), s.size() - i);
            char32_t c = DecodeAt(s, i, len);
            if (c == U'\n') {
                pieces.push_back({Piece::Kind::Break, si, s.substr(i, len), px});
                i += len;
                continue;
            }
            // Carriage returns are dropped, so a CR LF pair makes one break.
            if (c == U'\r') {
                i += len;
                continue;
            }
            bool space = IsSpace(c);
            std::size_t start = i;
            i += len;
            if (!IsCjk(c)) {
                while (i < s.size()) {
                    std::size_t l = std::min(Utf8Length(static_cast<unsigned char>(s[i])), s.size() - i);
                    char32_t d = DecodeAt(s, i, l);
                    if (d == U'\n' || d == U'\r' || IsSpace(d) != space || IsCjk(d)) break;
                    i += l;
                }
            }
            Piece p{space ? Piece::Kind::Space : Piece::Kind::Word, si, s.substr(start, i - start), px};
            // Pieces never cross spans, so a word whose style changes midway is measured as two
            // pieces, and a line can wrap between them.
            p.width = measurer.Width(p.text, px, text.spans[si].style);
            pieces.push_back(p);
        }
    }

    const float wrapWidth = o.wrap && o.box.x > 0 ? o.box.x : 0;
    std::vector<Line> lines(1);
    bool softBreak = false;  // the current line began at a wrap, so leading spaces are dropped
    // Runs only at a wrap. Spaces at the end of the text or before a hard break keep counting
    // towards the line's width.
    auto trimTrailingSpaces = [&](Line& line) {
        while (!line.pieces.empty() && pieces[line.pieces.back()].kind == Piece::Kind::Space) {
            line.width -= pieces[line.pieces.back()].width;
            line.pieces.pop_back();
        }
    };
    for (std::size_t pi = 0; pi < pieces.size(); ++pi) {
        const Piece& p = pieces[pi];
        Line& line = lines.back();
        if (p.kind == Piece::Kind::Break) {
            // The break belongs to the line it ends: an empty line still gets its span's height.
            if (line.pieces.empty()) line.height = std::max(line.height, measurer.LineHeight(p.pixelSize));
            // A break at the very end of the text therefore leaves one more, empty line.
            lines.emplace_back();
            softBreak = false;
            continue;
        }
        if (p.kind == Piece::Kind::Space && line.pieces.empty() && softBreak) continue;
        // In a box 100 wide, a line holding a word of 60 and a space of 10 cannot take a word of
        // 50: the space is trimmed, leaving 60, and the word starts the next line. The small
        // tolerance absorbs rounding in the sums.
        if (p.kind == Piece::Kind::Word && wrapWidth > 0 && line.width + p.width > wrapWidth + 0.01f) {
            bool hasWord = std::any_of(line.pieces.begin(), line.pieces.end(),
                                       [&](std::size_t k) { return pieces[k].kind == Piece::Kind::Word; });
            // Without a word on the line, wrapping would gain nothing, so a word wider than the
            // box stays here and sticks out.
            if (hasWord) {
                trimTrailingSpaces(line);
                lines.emplace_back();
                softBreak = true;
            }
        }
        // Looked up again because adding a line may have moved the vector's storage, leaving the
        // earlier reference dangling.
        Line& target = lines.back();
        target.pieces.push_back(pi);
        target.width += p.width;
    }

    for (Line& line : lines) {
        // The first piece sets the line-height factor for the whole line, while the tallest piece
        // sets the height it multiplies.
        float factor = line.pieces.empty() ? 1.0f : text.spans[pieces[line.pieces.front()].span].style.lineHeight;
        float h = line.height;
        for (std::size_t k : line.pieces) h = std::max(h, measurer.LineHeight(pieces[k].pixelSize));
        // Reached by an empty line that no break ended, such as the single line of an empty text.
        if (h <= 0) h = measurer.LineHeight(basePixels);
        line.height = h * factor * o.lineSpacing;
    }

    float blockHeight = 0, blockWidth = 0;
    for (const Line& line : lines) {
        blockHeight += line.height;
        blockWidth = std::max(blockWidth, line.width);
    }
    layout.size = {blockWidth, blockHeight};
    // Judged on the full text before truncation, so it also reports text that is about to be cut.
    // Width counts only when the box has one.
    layout.overflows = (o.box.x > 0 && blockWidth > o.box.x + 0.5f) || blockHeight > o.box.y + 0.5f;

    std::size_t shown = lines.size();
    if (o.truncate) {
        float used = 0;
        shown = 0;
        for (const Line& line : lines) {
            // Only whole lines are kept: with a box 50 high and lines of 20, the third would reach
            // 60, so two are shown. The first line that does not fit ends the search, even if a
            // later one is smaller.
            if (used + line.height > o.box.y + 0.5f) break;
            used += line.height;
            ++shown;
        }
    }
    float shownHeight = 0;
    for (std::size_t li = 0; li < shown; ++li) shownHeight += lines[li].height;

    // Depends on the alignment values running row by row, three to a row: 5 gives column 2 and row
    // 1, right-aligned at mid-height.
    int column = static_cast<int>(o.alignment) % 3;
    int row = static_cast<int>(o.alignment) / 3;
    float top = row == 0 ? 0 : row == 1 ? std::floor((o.box.y - shownHeight) * 0.5f) : o.box.y - shownHeight;
    float y = top;  // distance from the box's top edge
    for (std::size_t li = 0; li < shown; ++li) {
        const Line& line = lines[li];
        float x = column == 0 ? 0 : column == 1 ? std::floor((o.box.x - line.width) * 0.5f) : o.box.x - line.width;
        const float bottomFromTop = y + line.height;
        const std::size_t firstRun = layout.runs.size();
        for (std::size_t k : line.pieces) {
            const Piece& p = pieces[k];
            const TextStyle& style = text.spans[p.span].style;
            // Joins pieces of equal style and size into one run. Comparing with firstRun keeps the
            // first piece of a line from joining the last run of the line above.
            if (layout.runs.size() > firstRun) {
                TextRun& last = layout.runs.back();
                if (last.style == style && last.pixelSize == p.pixelSize) {
                    last.text += p.text;
                    last.rect.width += p.width;
                    x += p.width;
                    continue;
                }
            }
            TextRun run;
            run.text = std::string(p.text);
            run.style = style;
            run.pixelSize = p.pixelSize;
            // Lines are counted down from the top, but the rectangle is measured up from the box's
            // bottom: in a box 100 high, a first line of 20 has y = 80. Runs of different sizes on
            // a line share that bottom edge, each with its own unscaled height.
            run.rect = {x, o.box.y - bottomFromTop, p.width, measurer.LineHeight(p.pixelSize)};
            layout.runs.push_back(std::move(run));
            x += p.width;
        }
        y += line.height;
    }
    layout.lineCount = static_cast<int>(shown);
    // Spaces alone draw nothing.
    std::erase_if(layout.runs, [](const TextRun& r) {
        // Removed only now, when the runs after them already have their positions. Underlined
        // spaces stay, since their underline is visible.
        return std::all_of(r.text.begin(), r.text.end(), [](char c) { return c == ' ' || c == '\t'; }) &&
               !r.style.underline;
    });
    return layout;
}

}  // namespace Engine
