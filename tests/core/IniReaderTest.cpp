/*
 * Parses one deliberately awkward text and looks values up again, then checks what a second parse
 * does to the stored data. The typed getters read the same stored text and fall back to the
 * caller's default.
 */
#include "core/IniReader.h"

#include <gtest/gtest.h>

TEST(IniReader, ParsesSectionsKeysAndCommentsByItsRules) {
    IniReader ini;
    ini.Parse(
        "orphan=ignored\n"
        "[Video]\r\n"
        "Width=1280\n"
        "  ; indented comment=1\n"
        "width=999\n"
        "Title=a=b\n"
        "Empty=\n"
        "=novalue\n"
        "no equals sign\n"
        "[]\n"
        "Height= 720\n"
        "[VIDEO]\n"
        "Depth=3.5\n"
        "\n"
        "[audio]\n"
        "Volume=x1\n");
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"video", "width", "1280"},  // first value wins
        {"VIDEO", "WIDTH", "1280"},  // look-ups are lower-cased
        {"video", "title", "a=b"},   // value keeps further '='
        {"video", "empty", ""},
        {"video", "height", " 720"},  // an empty header keeps the section; values untrimmed
        {"video", "depth", "3.5"},    // a repeated header in other case merges
        {"video", "; indented comment", ""},
        {"", "orphan", ""},
        {"video", "orphan", ""},
        {"audio", "volume", "x1"},
        {"missing", "volume", ""},
        {"video", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ini.GetValue(c.section, c.key), c.value) << c.section << "/" << c.key;
    }
    // Only video and audio exist: the orphan line and the empty header create no section, and
    // [VIDEO] joins the first one.
    EXPECT_EQ(ini.Data().size(), 2u);
    EXPECT_EQ(ini.GetInt("video", "width", -1), 1280);
    EXPECT_EQ(ini.GetInt("audio", "volume", -1), -1);  // not a number
    // The whole text must be an integer; 3.5 is not cut down to 3.
    EXPECT_EQ(ini.GetInt("video", "depth", -1), -1);
    EXPECT_FLOAT_EQ(ini.GetFloat("video", "depth", 0), 3.5f);
    EXPECT_DOUBLE_EQ(ini.GetDouble("video", "nothing", 2.25), 2.25);
    // The key exists with an empty value, for which GetString gives the default while GetValue
    // gives the empty text.
    EXPECT_EQ(ini.GetString("video", "empty", "dflt"), "dflt");
    EXPECT_EQ(ini.GetString("video", "title", "dflt"), "a=b");
}

TEST(IniReader, EmptyTextKeepsTheStoredDataAndNewTextReplacesIt) {
    IniReader ini;
    ini.Parse("[a]\nk=1\n");
    ini.Parse("");
    EXPECT_EQ(ini.GetInt("a", "k", 0), 1);
    // Replaces everything rather than merging, so section a is gone afterwards.
    ini.Parse("[b]\nk=2\n");
    EXPECT_EQ(ini.GetValue("a", "k"), "");
    EXPECT_EQ(ini.GetInt("b", "k", 0), 2);
}
