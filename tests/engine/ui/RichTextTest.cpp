/*
 * Checks rich text in three stages: markup parsed into styled spans, spans laid out into
 * positioned runs, and links clicked through a live widget. The parse cases sit in one table and
 * compare each span's style and the list of link targets. The layout cases go through one helper
 * that parses and lays out with a fixed-width measurer, so expected positions can be worked out by
 * hand. The link and best-fit cases put a Text on a canvas from the shared fixture; clicks there
 * come from a scripted pointer and arrive only while frames run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLinks.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::Testing {
namespace {

// A span written compactly: text plus the flags that matter for the case.
struct Expected {
    // Left implicit so that a table row can write a span as a short brace list. Omitted trailing
    // values mean no style, no colour, the base size of 10 and no link, so {"b", true} is bold
    // text and nothing else.
    Expected(const char* t, bool b = false, bool i = false, bool u = false, std::optional<Color> c = {}, float s = 10,
             int l = -1)
        : text(t), bold(b), italic(i), underline(u), color(c), size(s), link(l) {}
    std::string text;
    bool bold, italic, underline;
    std::optional<Color> color;
    float size;  // at a base size of 10
    // Index into the case's list of links, or -1 outside a link. In the row with two links, T
    // carries 0 for "terms", P carries 1 for the address, and " and " between them keeps -1.
    int link;
};

struct ParseCase {
    const char* markup;
    std::vector<Expected> spans;
    std::vector<std::string> links;
};

// Each row is one markup string with the spans and link targets it must give. Adding a case means
// adding a row; the loop below needs no change.
TEST(RichTextParse, Table) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    const ParseCase cases[] = {
        {"plain", {{"plain"}}, {}},
        {"a <b>bold</b> c", {{"a "}, {"bold", true}, {" c"}}, {}},
        {"<b>b<i>bi</i></b><i>i</i>", {{"b", true}, {"bi", true, true}, {"i", false, true}}, {}},
        // Each kind has its own stack: closing out of order still ends the right style.
        {"<b><i>x</b>y</i>", {{"x", true, true}, {"y", false, true}}, {}},
        {"<color=#ff0000>r<color=#0000FF>b</color>r</color>", {{"r", false, false, false, red}, {"b", false, false, false, blue}, {"r", false, false, false, red}}, {}},
        {"<#0000FF>short</color>", {{"short", false, false, false, blue}}, {}},
        {"<color=\"#f00\">q</color>", {{"q", false, false, false, red}}, {}},
        {"<size=20>big</size><size=50%>half</size><size=+4>more</size>", {{"big", false, false, false, {}, 20}, {"half", false, false, false, {}, 5}, {"more", false, false, false, {}, 14}}, {}},
        {"<size=200%><size=50%>n</size></size>", {{"n", false, false, false, {}, 10}}, {}},
        {"<link=\"terms\">T</link> and <link=https://x.test/p?a=1>P</link>", {{"T", false, false, false, {}, 10, 0}, {" and "}, {"P", false, false, false, {}, 10, 1}}, {"terms", "https://x.test/p?a=1"}},
        // Unknown tags and bad values stay in the text as written.
        {"<blink>x</blink>", {{"<blink>x</blink>"}}, {}},
        {"<color=nope>x</color>", {{"<color=nope>x</color>"}}, {}},
        {"<size=big>x", {{"<size=big>x"}}, {}},
        {"<b=1>x", {{"<b=1>x"}}, {}},
        {"</b>x", {{"</b>x"}}, {}},
        {"a < b and c > d", {{"a < b and c > d"}}, {}},
        {"<b", {{"<b"}}, {}},
        {"x<<b>y</b>", {{"x<"}, {"y", true}}, {}},
        // A tag left open runs to the end.
        {"<b>open <u>under", {{"open ", true}, {"under", true, false, true}}, {}},
        {"<line-height=110%><b>Dev</b><size=80%>\n<link=T><#0000FF><u>Terms</u></link>",
         {{"Dev", true}, {"\n", false, false, false, {}, 8}, {"Terms", false, false, true, blue, 8, 0}},
         {"T"}},
    };
    for (const ParseCase& c : cases) {
        // The trace names the markup in a failure message, since every row fails at the same
        // source lines.
        SCOPED_TRACE(c.markup);
        RichText parsed = ParseRichText(c.markup);
        // This stops the test on a wrong count, because the loop below indexes both lists by the
        // expected length.
        ASSERT_EQ(parsed.spans.size(), c.spans.size());
        for (std::size_t i = 0; i < c.spans.size(); ++i) {
            const TextSpan& s = parsed.spans[i];
            const Expected& e = c.spans[i];
            SCOPED_TRACE("span " + std::to_string(i));
            EXPECT_EQ(s.text, e.text);
            EXPECT_EQ(s.style.bold, e.bold);
            EXPECT_EQ(s.style.italic, e.italic);
            EXPECT_EQ(s.style.underline, e.underline);
            // Presence is compared first, so a missing or unwanted colour fails here; the channel
            // checks below run only when both sides have one.
            EXPECT_EQ(s.style.color.has_value(), e.color.has_value());
            if (s.style.color && e.color) {
                // Red and blue are enough to tell the table's two colours apart, as green is 0 in
                // both. The tolerance absorbs rounding in the conversion from hex digits.
                EXPECT_NEAR(s.style.color->r, e.color->r, 1e-3);
                EXPECT_NEAR(s.style.color->b, e.color->b, 1e-3);
            }
            // Relative sizes are resolved against a base of 10: 50% gives 5 and +4 gives 14.
            // Nested percentages multiply, so 50% inside 200% gives 10 * 2 * 0.5 = 10.
            EXPECT_FLOAT_EQ(s.style.Size(10), e.size);
            EXPECT_EQ(s.style.link, e.link);
        }
        EXPECT_EQ(parsed.links, c.links);
    }
}

TEST(RichTextParse, LineHeightCarriesOnAndPlainTextIsUntouched) {
    RichText parsed = ParseRichText("<line-height=150%>a\nb");
    // The line break does not split the span; both lines share one style, which holds the 150% as
    // a factor of 1.5.
    ASSERT_EQ(parsed.spans.size(), 1u);
    EXPECT_FLOAT_EQ(parsed.spans[0].style.lineHeight, 1.5f);
    // PlainRichText wraps the string without parsing it, so even valid tags remain as visible
    // characters.
    RichText plain = PlainRichText("<b>kept</b>");
    ASSERT_EQ(plain.spans.size(), 1u);
    EXPECT_EQ(plain.spans[0].text, "<b>kept</b>");
}

// Runs the parser and the layout together at base size 10. The defaults wrap and truncate from the
// upper left, so a test names only what it changes.
TextLayout Layout(std::string_view markup, Vector2 box, TextAnchor anchor = TextAnchor::UpperLeft, bool wrap = true,
                  bool truncate = true) {
    TextLayoutOptions o;
    o.baseSize = 10;
    o.box = box;
    o.alignment = anchor;
    o.wrap = wrap;
    o.truncate = truncate;
    return LayoutText(ParseRichText(markup), o, FixedWidthMeasurer{});
}

// Fixed widths: 5 pixels a character at size 10, lines 12 pixels high.
TEST(RichTextLayout, WrapsAtSpacesAndAligns) {
    // Nine characters take 45 of the 50 pixels, while all fourteen would take 70, so the break
    // falls before "cccc". The space at the break belongs to neither run.
    TextLayout l = Layout("aaaa bbbb cccc", {50, 100});
    ASSERT_EQ(l.runs.size(), 2u) << "a line of two words, then one";
    EXPECT_EQ(l.lineCount, 2);
    EXPECT_EQ(l.runs[0].text, "aaaa bbbb");
    EXPECT_EQ(l.runs[1].text, "cccc");
    EXPECT_FLOAT_EQ(l.runs[0].rect.YMax(), 100) << "upper left: the first line touches the top";
    // y grows upwards and a run's y is its bottom edge, so two 12-pixel lines below the top of 100
    // end at 76.
    EXPECT_FLOAT_EQ(l.runs[1].rect.y, 100 - 24);

    TextLayout centred = Layout("ab", {50, 100}, TextAnchor::MiddleCenter);
    ASSERT_EQ(centred.runs.size(), 1u);
    // Two characters are 10 pixels wide and 12 high, so centring leaves (50 - 10) / 2 = 20 at the
    // side and (100 - 12) / 2 = 44 below.
    EXPECT_FLOAT_EQ(centred.runs[0].rect.x, 20);
    EXPECT_FLOAT_EQ(centred.runs[0].rect.y, 44);

    TextLayout right = Layout("ab", {50, 100}, TextAnchor::LowerRight);
    EXPECT_FLOAT_EQ(right.runs[0].rect.x, 40);
    EXPECT_FLOAT_EQ(right.runs[0].rect.y, 0);

    // Without wrapping the text stays on one 70-pixel line, and passing the 50-pixel box is
    // reported as overflow.
    TextLayout overflow = Layout("aaaa bbbb cccc", {50, 100}, TextAnchor::UpperLeft, false);
    EXPECT_EQ(overflow.lineCount, 1);
    EXPECT_TRUE(overflow.overflows);
}

TEST(RichTextLayout, TruncatesLinesThatDoNotFitAndKeepsHardBreaks) {
    // Two lines take 24 of the 30 pixels; a third would need 36, so it is dropped and the overflow
    // flag is set.
    TextLayout l = Layout("one\ntwo\nthree", {100, 30});
    EXPECT_EQ(l.lineCount, 2);
    EXPECT_TRUE(l.overflows);
    TextLayout all = Layout("one\n\nthree", {100, 30}, TextAnchor::UpperLeft, true, false);
    EXPECT_EQ(all.lineCount, 3) << "an empty line between two breaks still counts";
    EXPECT_FLOAT_EQ(all.size.y, 36);
}

TEST(RichTextLayout, StylesSplitRunsAndSizesSetTheLineHeight) {
    TextLayout l = Layout("a <size=20>B</size> <link=x>c</link>", {200, 100});
    ASSERT_EQ(l.runs.size(), 3u) << "spaces between runs draw nothing";
    EXPECT_EQ(l.runs[1].pixelSize, 20);
    EXPECT_FLOAT_EQ(l.size.y, 24) << "the tallest size on the line sets its height";
    EXPECT_FLOAT_EQ(l.runs[0].rect.y, l.runs[1].rect.y) << "runs share the line's bottom";
    EXPECT_EQ(l.runs[2].style.link, 0);
    // Spaces make no run but still advance the position: 5 for "a", 5 for a space, 10 for "B" at
    // size 20 and 5 for the next space.
    EXPECT_FLOAT_EQ(l.runs[2].rect.x, 5 + 5 + 10 + 5);
}

using TextLinkTest = UiFixture;

TEST_F(TextLinkTest, ClickOnALinkReportsItsIdAndElsewhereNothing) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& label = MakeWidget(canvas, "Developer", {100, 500, 300, 100});
    auto& text = label.AddComponent<Text>();
    // The fixed measurer makes the widths exact: at size 20 a character is 10 pixels wide, so
    // "Terms" takes 50.
    text.SetMeasurer(std::make_shared<FixedWidthMeasurer>());
    text.SetFontSize(20);
    text.SetText("<b>Studio</b>\n<link=https://example.test/terms><u>Terms</u></link> | "
                 "<link=https://example.test/privacy/>Privacy</link>");
    auto& links = label.AddComponent<TextLinks>();
    std::vector<std::string> clicked;
    auto sub = links.OnLinkClickedAsObservable().Subscribe([&](const std::string& id) { clicked.push_back(id); });

    auto rects = text.LinkRects();
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].first, "https://example.test/terms");
    EXPECT_EQ(rects[1].first, "https://example.test/privacy/");
    // Second line of 24-pixel lines, from the top of the text's rectangle.
    EXPECT_FLOAT_EQ(rects[0].second.YMax(), 600 - 24);
    EXPECT_FLOAT_EQ(rects[0].second.width, 50);

    // Taps the second link, then the word Studio on the first line, then the first link. The
    // expected list therefore has the links in reverse order and no entry for the middle tap.
    Script().Tap(rects[1].second.Center()).WaitFrames(2).Tap({110, 590}).WaitFrames(2).Tap(rects[0].second.Center());
    rt.RunFrames(10);
    EXPECT_EQ(clicked, (std::vector<std::string>{"https://example.test/privacy/", "https://example.test/terms"}));
    EXPECT_EQ(text.FindLinkAt({110, 590}), std::nullopt);
}

TEST_F(TextLinkTest, BestFitPicksTheLargestSizeThatFits) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& label = MakeWidget(canvas, "Title", {0, 0, 100, 30});
    auto& text = label.AddComponent<Text>();
    text.SetMeasurer(std::make_shared<FixedWidthMeasurer>());
    text.SetText("abcdefghij");  // 10 characters: half a size each
    // With overflow the text stays on one line, so its width limits the fitted size.
    text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    text.SetBestFit(true, 4, 40);
    EXPECT_FLOAT_EQ(text.ResolvedFontSize(), 20) << "10 x 10 = 100 pixels wide, 24 high";
    text.SetText("abcdefghijabcdefghij");
    // Twenty characters at size 10 fill the 100 pixels exactly. The new text is fitted afresh
    // within the 4 to 40 range, not left at the earlier 20.
    EXPECT_FLOAT_EQ(text.ResolvedFontSize(), 10);
}

}  // namespace
}  // namespace Engine::Testing
