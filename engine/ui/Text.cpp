/*
 * Turns a label's string into drawn text: it is parsed into spans, laid out into runs with a
 * measurer, and the runs are then drawn or searched for links. The setters only store values, so
 * the caches compare their inputs with those of the last result and redo the work when something
 * differs. Drawing and link lookup both take their runs from LayoutFor. The const methods write
 * the mutable caches, so even reading a Text from two threads at once needs a lock.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFonts.h"

namespace Engine {

// A font of the text's own serves every style. Null tells the callers to measure with fixed widths
// instead.
const Font* FontMeasurer::FontFor(const TextStyle& style) const {
    const Font* f = _own ? _own.get() : (_fonts ? _fonts->Get(style.bold, style.italic).get() : nullptr);
    return f && f->IsValid() ? f : nullptr;
}

// Blank text is measured as a difference: if "x x" is 20 wide and "xx" is 14, the space is 6.
// Empty text takes the same path and gives 0, and the bold pixel is added only above 0, so it
// stays 0.
float FontMeasurer::Width(std::string_view text, int pixelSize, const TextStyle& style) const {
    const Font* f = FontFor(style);
    if (!f) return _fallback.Width(text, pixelSize, style);
    float w;
    if (text.find_first_not_of(" \t") == std::string_view::npos) {
        // A line's measure leaves out its trailing spaces: measure them between two letters.
        std::string between = "x" + std::string(text) + "x";
        w = f->Measure(between, pixelSize).x - f->Measure("xx", pixelSize).x;
    } else {
        w = f->Measure(text, pixelSize).x;
    }
    // A face of our own has no bold cut: it is drawn twice, a pixel apart.
    if (_own && style.bold && w > 0) w += 1;
    return w;
}

float FontMeasurer::LineHeight(int pixelSize) const {
    // The regular style gives the height whatever the span's style, so bold or italic text does
    // not change it.
    const Font* f = FontFor({});
    return f ? f->LineHeight(pixelSize) : _fallback.LineHeight(pixelSize);
}

const RichText& Text::Parsed() const {
    if (!_parsedValid || _parsedFrom != _text || _parsedRich != _richText) {
        _parsed = _richText ? ParseRichText(_text) : PlainRichText(_text);
        _parsedFrom = _text;
        _parsedRich = _richText;
        _parsedValid = true;
    }
    return _parsed;
}

const TextMeasurer& Text::Measurer(UiFonts* fonts) const {
    if (_measurer) return *_measurer;
    // With a font of its own the measurer does not consult the shared fonts, so that font alone is
    // the key and a call with other fonts rebuilds nothing.
    const void* key = _font ? static_cast<const void*>(_font.get()) : static_cast<const void*>(fonts);
    if (!_fontMeasurer || _fontMeasurerFor != key) {
        _fontMeasurer = std::make_unique<FontMeasurer>(fonts, _font);
        _fontMeasurerFor = key;
    }
    return *_fontMeasurer;
}

const TextLayout& Text::LayoutFor(const UiDrawState& state, const TextMeasurer& measurer) const {
    LayoutKey key;
    key.rich = _richText;
    key.fontSize = _fontSize;
    // A mirrored canvas has a negative scale; only its magnitude matters for sizes.
    key.ppu = std::abs(state.space.scale.y);
    key.lineSpacing = _lineSpacing;
    key.minSize = _minSize;
    key.maxSize = _maxSize;
    // Only the size is part of the key. Run rectangles are relative to the box, so a label that
    // merely moves keeps its layout.
    key.box = state.screenRect.Size();
    key.alignment = _alignment;
    key.h = _horizontalOverflow;
    key.v = _verticalOverflow;
    key.bestFit = _bestFit;
    key.font = _font.get();
    key.measurer = &measurer;
    if (_layoutValid && key == _layoutKey && _layoutText == _text) return _layout;

    TextLayoutOptions o;
    o.pixelsPerUnit = key.ppu > 0 ? key.ppu : 1;
    o.box = key.box;
    o.wrap = _horizontalOverflow == HorizontalWrapMode::Wrap;
    o.truncate = _verticalOverflow == VerticalWrapMode::Truncate;
    o.alignment = _alignment;
    o.lineSpacing = _lineSpacing;
    const RichText& parsed = Parsed();
    if (_bestFit && _maxSize >= _minSize) {
        // The largest whole size that fits; the smallest when none does.
        auto fits = [&](int size) {
            o.baseSize = static_cast<float>(size);
            // Probes run untruncated, so that the overflow test is asked of the whole text.
            o.truncate = false;
            return !LayoutText(parsed, o, measurer).overflows;
        };
        // A binary search, which relies on smaller sizes fitting whenever a larger one does. From
        // 10 to 40 it tries 25 first; if that fits, 33 is next, else 17. The 31 sizes take at most
        // five layouts.
        int lo = static_cast<int>(std::ceil(_minSize)), hi = static_cast<int>(std::floor(_maxSize));
        int best = lo;
        while (lo <= hi) {
            int mid = lo + (hi - lo) / 2;
            if (fits(mid)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        // The last probe need not be the best one and has switched truncation off, so both options
        // are set again for the final layout.
        o.truncate = _verticalOverflow == VerticalWrapMode::Truncate;
        o.baseSize = static_cast<float>(best);
    } else {
        o.baseSize = _fontSize;
    }
    // Stored only on a cache miss, together with the layout it belongs to.
    _resolvedSize = o.baseSize;
    _layout = LayoutText(parsed, o, measurer);
    _layoutKey = key;
    _layoutText = _text;
    _layoutValid = true;
    return _layout;
}

namespace {

UiFonts* FontsOf(const Component& c) {
    auto* events = c.GetRuntime().GetSystem<EventSystem>();
    return events ? &events->Fonts() : nullptr;
}

// Fills just the fields that LayoutFor reads; alpha plays no part in layout.
UiDrawState StateOf(const Text& text) {
    UiDrawState s;
    s.space = text.GetRectTransform().ScreenSpace();
    s.screenRect = s.space.ScreenRect();
    return s;
}

}  // namespace

const TextLayout& Text::CurrentLayout() const { return LayoutFor(StateOf(*this), Measurer(FontsOf(*this))); }

float Text::ResolvedFontSize() const {
    // Called for its side effect: it brings _resolvedSize up to date.
    CurrentLayout();
    return _resolvedSize;
}

std::vector<std::pair<std::string, Engine::Rect>> Text::LinkRects() const {
    std::vector<std::pair<std::string, Engine::Rect>> out;
    UiDrawState state = StateOf(*this);
    const TextLayout& layout = LayoutFor(state, Measurer(FontsOf(*this)));
    const RichText& parsed = Parsed();
    for (const TextRun& run : layout.runs) {
        // A negative index marks a run outside any link.
        if (run.style.link < 0 || run.style.link >= static_cast<int>(parsed.links.size())) continue;
        Engine::Rect r = run.rect;
        r.x += state.screenRect.x;
        r.y += state.screenRect.y;
        out.emplace_back(parsed.links[static_cast<std::size_t>(run.style.link)], r);
    }
    return out;
}

std::optional<std::string> Text::FindLinkAt(Vector2 screen) const {
    // A link split over several runs has several rectangles; where rectangles overlap, the first
    // run wins.
    for (auto& [id, rect] : LinkRects())
        if (rect.Contains(screen)) return id;
    return std::nullopt;
}

void Text::DrawUi(UiPainter& painter, const UiDrawState& state) {
    Color base = DrawColor(state.alpha);
    if (base.a <= 0 || _text.empty()) return;
    const TextMeasurer& measurer = Measurer(&painter.Fonts());
    const TextLayout& layout = LayoutFor(state, measurer);
    DrawContext& dc = painter.Context();
    for (const TextRun& run : layout.runs) {
        // The same choice of face as in FontFor, so that glyphs match their measured widths.
        const Font* font = _font ? _font.get() : painter.Fonts().Get(run.style.bold, run.style.italic).get();
        if (!font) continue;
        Color c = base;
        if (run.style.color) {
            const Color& tag = *run.style.color;
            // A colour tag replaces the text's own colour but still takes the tint and fades with
            // the label: tag alpha 0.5 at base alpha 0.5 draws at 0.25.
            c = {tag.r * _tint.r, tag.g * _tint.g, tag.b * _tint.b, tag.a * base.a};
        }
        // Rounded down to whole pixels. Y grows upwards here, so the top edge is YMax.
        Vector2 topLeft{std::floor(state.screenRect.x + run.rect.x), std::floor(state.screenRect.y + run.rect.YMax())};
        dc.DrawText(*font, run.pixelSize, run.text, topLeft, c);
        if (_font && run.style.bold) dc.DrawText(*font, run.pixelSize, run.text, topLeft + Vector2{1, 0}, c);
        if (run.style.underline) {
            float thickness = std::max(1.0f, std::round(static_cast<float>(run.pixelSize) / 16.0f));
            // Measured up from the run's bottom edge: at 32 pixels the line is 2 thick and starts
            // 6 above it.
            float y = topLeft.y - run.rect.height + std::round(static_cast<float>(run.pixelSize) * 0.18f);
            dc.FillRect({topLeft.x, y, run.rect.width, thickness}, c);
        }
    }
}

}  // namespace Engine
