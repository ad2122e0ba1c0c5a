/*
 * Pins down the label markup: which bracketed texts count as tags, and how colour and underline
 * split a text into runs grouped by line. Strip yields the bare text, while Parse keeps the state
 * as it goes.
 */
#include <gtest/gtest.h>

#include "engine/ui/LabelMarkup.h"

namespace engine {
namespace {

TEST(LabelMarkupTest, StripRemovesOnlyRecognisedTags) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A colour tag needs exactly six hex digits, in either case, and a closing bracket. Five or
    // seven digits, a G, or a missing bracket leave the text as it was, as does a lone "[".
    const Case cases[] = {
        {"plain text", "plain text"},
        {"[FF0000]red[-] and [00ff00]green[-]", "red and green"},
        {"[u]abc[/u]", "abc"},
        {"[zz]x", "[zz]x"},
        {"[FF00G0]x", "[FF00G0]x"},
        {"[FF0000x", "[FF0000x"},
        {"a[-]b[", "ab["},
        {"line1\nline2", "line1\nline2"},
        {"[12345]x[1234567]", "[12345]x[1234567]"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(LabelMarkup::Strip(c.in), c.out) << c.in;
}

TEST(LabelMarkupTest, ColoursNestAndPopAndUnderlineToggles) {
    auto lines = LabelMarkup::Parse("a[FF0000]b[00FF00]c[-]d[-]e[u]f[/u]g");
    ASSERT_EQ(lines.size(), 1u);
    const auto& runs = lines[0];
    // Fatal, because the loop below indexes the seven expected rows by run number.
    ASSERT_EQ(runs.size(), 7u);
    struct Expect {
        const char* text;
        bool hasColor;
        uint32_t rgb;
        bool underline;
    };
    // Colours act as a stack: green covers red for "c", the first [-] brings red back for "d", and
    // the second leaves "e" with no colour. Runs without colour carry rgb 0.
    const Expect expected[] = {{"a", false, 0, false},       {"b", true, 0xFF0000, false},
                               {"c", true, 0x00FF00, false}, {"d", true, 0xFF0000, false},
                               {"e", false, 0, false},       {"f", false, 0, true},
                               {"g", false, 0, false}};
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, expected[i].text);
        EXPECT_EQ(runs[i].hasColor, expected[i].hasColor) << i;
        EXPECT_EQ(runs[i].rgb, expected[i].rgb) << i;
        EXPECT_EQ(runs[i].underline, expected[i].underline) << i;
    }
}

TEST(LabelMarkupTest, LineBreaksKeepStateAndEmptyLines) {
    // "\r\n" counts as one break and leaves no "\r" in the text. The "\n" right after it makes an
    // empty line, giving "one", "", "two" and "three".
    auto lines = LabelMarkup::Parse("[FFFFFF]one\r\n\ntwo[-]\n[-]three");
    ASSERT_EQ(lines.size(), 4u);
    ASSERT_EQ(lines[0].size(), 1u);
    EXPECT_EQ(lines[0][0].text, "one");
    // An empty line is kept as a line with no runs.
    EXPECT_TRUE(lines[1].empty());
    ASSERT_EQ(lines[2].size(), 1u);
    EXPECT_TRUE(lines[2][0].hasColor);  // the colour carries over the line break
    ASSERT_EQ(lines[3].size(), 1u);
    EXPECT_FALSE(lines[3][0].hasColor);  // a stray [-] is harmless
    EXPECT_EQ(lines[3][0].text, "three");
}

}  // namespace
}  // namespace engine
