#include <gtest/gtest.h>

#include <string>

#include "ui/ChoiceLeaderUI.h"
#include "ui/LoginUI.h"

// A typed player name loses line breaks, control characters and broken bytes, and keeps at most 12
// characters, never cutting inside one.
TEST(TitleText, PlayerNamesLoseControlsAndBrokenCharacters) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"Ann", "Ann"},
        {"An\tn\r\nA", "AnnA"},
        {"\n\n", ""},
        {"\x7f"
         "B\x1b"
         "o",
         "Bo"},
        {"A\xC2\x85"
         "B",
         "AB"},  // a C1 control
        {"A\x80"
         "B",
         "AB"},                                    // a stray continuation byte
        {"AB\xE5\xAD", "AB"},                      // a character cut off at the end
        {"abcdefghijklmnop", "abcdefghijkl"},                            // 12 of 16
        {"幸存者幸存者幸存者幸存者幸存者", "幸存者幸存者幸存者幸存者"},  // 12 characters, 36 bytes
        {"[FF0000]red", "[FF0000]red"},  // markup stays text; labels show it plain
    };
    for (const Case& c : cases) EXPECT_EQ(LoginUI::CleanName(c.typed), c.kept) << c.typed;
}

// Object names read as slot and leader numbers: strict, range-checked, else nothing.
TEST(TitleText, SlotAndLeaderNamesParseStrictlyInRange) {
    struct Case {
        const char* name;
        int slot;    // 0: not a slot
        int leader;  // -1: not a leader node
    };
    const Case cases[] = {
        {"1", 1, 0},   {"3", 3, 2},   {"4", 0, 3},   {"6", 0, 5},   {"7", 0, -1}, {"0", 0, -1},
        {"-1", 0, -1}, {" 1", 0, -1}, {"1 ", 0, -1}, {"1a", 0, -1}, {"", 0, -1},  {"99999999999", 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoginUI::ParseSlot(c.name), c.slot) << c.name;
        EXPECT_EQ(ChoiceLeaderUI::ParseLeaderNode(c.name), c.leader) << c.name;
    }
}
