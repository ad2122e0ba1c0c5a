/*
 * Checks how TextLayout breaks a string into lines and coloured runs. The tests fill an Options,
 * call Layout and compare the returned line count, run texts, positions, colours and font size.
 * Several tests change one Options object step by step, so a setting stays in force until a later
 * line changes it, and the order of the blocks matters. CJK widths are worked out from the font
 * size, while Latin widths come from Measure or are left to the font.
 */
#include <gtest/gtest.h>

#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

using Overflow = TextLayout::Overflow;

// The space at a break stays at the end of the upper run, so the lower one starts with a letter.
// Lines are one font size apart, hence y 20 for the second.
TEST(TextLayoutTest, WrapsLatinAtSpacesAndCjkAnywhere) {
    TextLayout::Options o;
    o.fontSize = 20;  // CJK 20 wide; Latin as the font draws it
    o.width = 120;
    o.height = 200;
    o.overflow = Overflow::ResizeHeight;
    auto r = TextLayout::Layout("hello world again", o);
    ASSERT_EQ(r.lines, 2);
    ASSERT_EQ(r.runs.size(), 2u);
    EXPECT_EQ(r.runs[0].text, "hello world ");
    EXPECT_EQ(r.runs[1].text, "again");
    EXPECT_FLOAT_EQ(r.runs[1].y, 20.0f);

    // Seven characters of 20 make 140, so five fill the 100 exactly and two go down.
    o.width = 100;
    auto cjk = TextLayout::Layout("一二三四五六七", o);
    ASSERT_EQ(cjk.lines, 2);
    EXPECT_EQ(cjk.runs[0].text, "一二三四五");
    EXPECT_EQ(cjk.runs[1].text, "六七");

    // A closing mark never starts a wrapped line: the character before it goes down with it.
    struct Closing {
        const char* text;
        const char* first;
        const char* second;
    };
    // In the first four rows a mark would come sixth, just past the full line, so the fifth
    // character is moved down with it. The fourth row has two marks in a row and still moves one
    // character. The last row has no mark and breaks after five as usual.
    for (const Closing& c : {Closing{"一二三四五。六", "一二三四", "五。六"}, Closing{"一二三四五，六", "一二三四", "五，六"},
                             Closing{"一二三四五！", "一二三四", "五！"}, Closing{"一二三四五」。", "一二三四", "五」。"},
                             Closing{"一二三四五六", "一二三四五", "六"}}) {
        auto kept = TextLayout::Layout(c.text, o);
        ASSERT_EQ(kept.lines, 2) << c.text;
        EXPECT_EQ(kept.runs[0].text, c.first) << c.text;
        EXPECT_EQ(kept.runs[1].text, c.second) << c.text;
    }

    // Narrow letters take little room: two of these words (about 42 each) share a line.
    auto narrow = TextLayout::Layout("illicit illicit illicit", o);
    ASSERT_EQ(narrow.lines, 2);
    EXPECT_EQ(narrow.runs[0].text, "illicit illicit ");
    EXPECT_EQ(narrow.runs[1].text, "illicit");
    // Wide ones take more than half a font size each: six of them pass 100.
    EXPECT_EQ(TextLayout::Layout("WWWMMM", o).lines, 2);
}

// The tag replaces red, green and blue but not alpha, so the label's 0.5 stays. Tags take no
// width: "cd" starts where a measured "ab" ends.
TEST(TextLayoutTest, MarkupColoursSplitRunsAndKeepLabelAlpha) {
    TextLayout::Options o;
    o.fontSize = 20;
    o.width = 400;
    o.overflow = Overflow::ResizeHeight;
    o.color = Color(1, 1, 1, 0.5f);
    auto r = TextLayout::Layout("ab[FF0000]cd[-]e\nf", o);
    ASSERT_EQ(r.runs.size(), 4u);
    EXPECT_EQ(r.runs[1].text, "cd");
    EXPECT_FLOAT_EQ(r.runs[1].x, TextLayout::Measure("ab", 20));
    EXPECT_EQ(r.runs[1].color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(r.runs[2].text, "e");
    EXPECT_EQ(r.runs[3].text, "f");
    EXPECT_FLOAT_EQ(r.runs[3].y, 20.0f);

    o.markup = false;  // shown as written
    auto plain = TextLayout::Layout("[FF0000]x", o);
    ASSERT_EQ(plain.runs.size(), 1u);
    EXPECT_EQ(plain.runs[0].text, "[FF0000]x");
}

// Malformed UTF-8 shows as U+FFFD, one per maximal bad part, and never turns into a line break.
TEST(TextLayoutTest, MalformedUtf8ShowsAsReplacementCharacters) {
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        const char* name;
        std::string input;
        std::string shown;
    };
    // The literals are split before "b" because b is a hex digit and would otherwise be read as
    // part of the \x escape.
    const Case cases[] = {
        {"overlong line break", "a\xC0\x8A" "b", "a" + fffd + fffd + "b"},
        {"overlong three bytes", "a\xE0\x80\x8A" "b", "a" + fffd + fffd + fffd + "b"},
        {"surrogate", "a\xED\xA0\x80" "b", "a" + fffd + fffd + fffd + "b"},
        {"beyond U+10FFFF", "a\xF4\x90\x80\x80" "b", "a" + fffd + fffd + fffd + fffd + "b"},
        {"truncated at the end", "ab\xE4\xB8", "ab" + fffd},
        {"truncated before ASCII", "a\xE4\xB8" "b", "a" + fffd + "b"},
        {"lone continuation", "a\x80" "b", "a" + fffd + "b"},
        {"valid CJK and four bytes", "a\xE4\xB8\x80\xF0\x9F\x98\x80", "a\xE4\xB8\x80\xF0\x9F\x98\x80"},
    };
    for (bool markup : {false, true}) {
        for (const auto& c : cases) {
            TextLayout::Options o;
            o.fontSize = 20;
            // Wide enough that nothing wraps, so a second line could come only from a byte read as
            // a line break.
            o.width = 1000;
            o.overflow = Overflow::ResizeHeight;
            o.markup = markup;
            auto r = TextLayout::Layout(c.input, o);
            EXPECT_EQ(r.lines, 1) << c.name << " markup " << markup;
            std::string shown;
            for (const auto& run : r.runs) shown += run.text;
            EXPECT_EQ(shown, c.shown) << c.name << " markup " << markup;
        }
    }
}

// At size 40 two characters fill a line, so eight need four lines, 160 high against a height of
// 40.
TEST(TextLayoutTest, ShrinkClampAndAlignment) {
    TextLayout::Options o;
    o.fontSize = 40;
    o.width = 100;
    o.height = 40;
    o.overflow = Overflow::ShrinkContent;
    auto shrunk = TextLayout::Layout("一二三四五六七八", o);  // 160 wide at 20: two lines of 5 do not fit
    EXPECT_LE(shrunk.printedHeight, 40.0f);
    EXPECT_LT(shrunk.fontSize, 40);

    // A line limit shrinks the text onto its lines rather than dropping the rest.
    o.fontSize = 20;
    o.height = 60;
    o.maxLines = 1;
    auto oneLine = TextLayout::Layout("一二三四五六七八", o);  // 160 wide at 20
    EXPECT_EQ(oneLine.lines, 1);
    ASSERT_EQ(oneLine.runs.size(), 1u);
    EXPECT_EQ(oneLine.runs[0].text, "一二三四五六七八");
    // Eight characters at 12 take 96 of the 100; at 13 they would take 104.
    EXPECT_EQ(oneLine.fontSize, 12);
    o.overflow = Overflow::ClampContent;
    EXPECT_EQ(TextLayout::Layout("一二三四五六七八", o).runs[0].text, "一二三四五") << "clamping still cuts";
    o.overflow = Overflow::ShrinkContent;
    o.maxLines = 0;

    o.overflow = Overflow::ClampContent;
    o.fontSize = 20;
    // Seven characters need two lines, 40 high; 30 has room for one.
    o.height = 30;
    auto clamped = TextLayout::Layout("一二三四五六七", o);
    EXPECT_EQ(clamped.lines, 1);

    o.overflow = Overflow::ResizeHeight;
    o.alignment = TextLayout::Alignment::Center;
    const float ab = TextLayout::Measure("ab", 20);
    auto centred = TextLayout::Layout("ab", o);
    // The width is still the 100 set at the top of the test.
    EXPECT_NEAR(centred.runs[0].x, (100.0f - ab) * 0.5f, 0.5f);
    o.alignment = TextLayout::Alignment::Right;
    EXPECT_FLOAT_EQ(TextLayout::Layout("ab", o).runs[0].x, 100.0f - ab);
}

}  // namespace
}  // namespace engine
