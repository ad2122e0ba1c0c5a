/*
 * Checks the text helpers by exact results: splitting and number parsing, server markup, Base64,
 * line files and arrays of mixed values. The tests share no state, and the file test works in a
 * temporary folder of its own.
 */
#include "core/TextUtil.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/LogCapture.h"
#include "engine/testing/TempFolder.h"

TEST(TextUtil, SplitsKeepEmptyPiecesAndNumberParsesRejectThem) {
    EXPECT_EQ(TextUtil::ConventString2StringBySplitSign("a,,b,", ','),
              (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(TextUtil::ConventString2IntBySplitSign("1#-2#30", '#'), (std::vector<int>{1, -2, 30}));
    EXPECT_EQ(TextUtil::ConventString2FloatBySplitSign("0.5|2", '|'), (std::vector<float>{0.5f, 2.0f}));
    // The middle piece of 1##2 has no digits. The parse throws rather than yielding 0 or skipping
    // it, so positions in a returned list match those in the text.
    EXPECT_THROW(TextUtil::ConventString2IntBySplitSign("1##2", '#'), std::invalid_argument);
    EXPECT_THROW(TextUtil::ConventString2FloatBySplitSign("1.5,x", ','), std::invalid_argument);
}

TEST(TextUtil, ServerTextTagsBecomeWidgetMarkupOrAreCut) {
    // The opening tag becomes its six colour digits in brackets and the closing tag becomes [-].
    EXPECT_EQ(TextUtil::HandleServerStr("<font color=\"#FF0000\">Red</font> rest"), "[FF0000]Red[-] rest");
    // Cutting drops tags of any name, closed or not, and joins what stands between them: a, c, d,
    // e.
    EXPECT_EQ(TextUtil::CutServerStr("a<b>c</b>d<font color=\"#00FF00\">e"), "acde");
    EXPECT_EQ(TextUtil::CutServerStr("no tags"), "no tags");
}

TEST(TextUtil, Base64NeverLogsTheTextItEncodes) {
    engine::LogCapture log;
    EXPECT_EQ(TextUtil::ToBase64String("secret token"), "c2WlhhK3ZRDbk6Kd");
    // The encoded form is looked for as well, because anyone can decode it back to the text.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.message.find("secret"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("c2WlhhK3ZRDbk6Kd"), std::string::npos) << line.message;
    }
    EXPECT_EQ(TextUtil::ToBase64String(""), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "TextUtil.ToBase64String, text is null."));
}

TEST(TextUtil, LineFilesAreReadWrittenAndEdited) {
    engine::TempFolder dir;
    const std::string path = dir.path().string();
    // A missing file gives no value, which keeps it distinct from a file without lines.
    EXPECT_FALSE(TextUtil::ReadFile(path, "none.txt").has_value());
    TextUtil::WriteFile(path, "f.txt", {"one", "two", "three"});
    TextUtil::WriteToLine(path, "f.txt", "four");
    EXPECT_EQ(*TextUtil::ReadFile(path, "f.txt"), (std::vector<std::string>{"one", "two", "three", "four"}));
    EXPECT_FALSE(TextUtil::EditoFileLine(path, "f.txt", 0, "zero"));
    EXPECT_FALSE(TextUtil::EditoFileLine(path, "f.txt", 5, "five"));
    EXPECT_FALSE(TextUtil::EditoFileLine(path, "none.txt", 1, "x"));
    EXPECT_EQ(TextUtil::ReadFile(path, "f.txt")->size(), 4u);
    EXPECT_TRUE(TextUtil::EditoFileLine(path, "f.txt", 2, "TWO"));
    EXPECT_EQ(*TextUtil::ReadFile(path, "f.txt"), (std::vector<std::string>{"one", "TWO", "three", "four"}));
    EXPECT_TRUE(TextUtil::DeleteFile(path, "f.txt"));
    EXPECT_TRUE(TextUtil::DeleteFile(path, "f.txt"));  // already gone counts too
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "f.txt"));
}

TEST(TextUtil, StringArrayTakesOnlyTexts) {
    // The int is skipped without a gap, and each text taken is followed by a comma, the last one
    // too. The elements are built as std::string because a bare literal would be stored in
    // std::any as a const char*.
    EXPECT_EQ(TextUtil::GetStringArray({std::string("a"), 3, std::string("b")}), "a,b,");
    EXPECT_TRUE(TextUtil::IsArrayEmpty(nullptr));
    std::vector<std::any> none;
    EXPECT_TRUE(TextUtil::IsArrayEmpty(&none));
    std::vector<std::any> one{1};
    EXPECT_FALSE(TextUtil::IsArrayEmpty(&one));
}
