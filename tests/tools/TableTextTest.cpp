/*
 * Checks how tab-separated table text becomes JSON rows, and which rows the encoder turns away.
 * Parse finds a table's schema by name and gives it to TableText::ParseRows, which uses it to
 * judge both the header's field names and the cells below. Encoding is tested apart from parsing,
 * with rows written directly as JSON, since it has to check them for itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tables/TableCatalog.h"
#include "tables/TableText.h"

namespace {

std::vector<nlohmann::json> Parse(const std::string& table, const std::string& text) {
    return TableText::ParseRows(TableCatalog::Schema(table), text);
}

}  // namespace

TEST(TableText, CellsBecomeFieldsOfTheirKind) {
    // The byte order mark, the comment, the blank line and the carriage returns must all vanish
    // without giving a row or sticking to a cell.
    const std::string text =
        "\xEF\xBB\xBF# a comment\r\n"
        "id\tname\tatt_value\tatt_type\tname_en\r\n"
        "\r\n"
        "3\t刀\t1,-2, 3\t[]\tLine\\nbreak\r\n"
        "4\t\t\t\t\r\n"
        "-7\n";
    const auto rows = Parse("ItemConfig", text);
    ASSERT_EQ(rows.size(), 3u);
    // Spaces around list numbers are dropped. "[]" gives an empty list, whereas an empty cell
    // leaves its field out, as row 4 shows. The backslash and n in the last cell stay two
    // characters.
    EXPECT_EQ(rows[0], (nlohmann::json{{"id", 3},
                                       {"name", "刀"},
                                       {"att_value", {1, -2, 3}},
                                       {"att_type", nlohmann::json::array()},
                                       {"name_en", "Line\\nbreak"}}));
    EXPECT_EQ(rows[1], (nlohmann::json{{"id", 4}}));
    EXPECT_EQ(rows[2], (nlohmann::json{{"id", -7}}));

    // Text lists split at the bar and keep inner spaces; a bar at the end adds an empty last item.
    const auto limits = Parse("LimitConfig", "id\tparam5\n1\ta|b c|\n");
    EXPECT_EQ(limits[0]["param5"], (std::vector<std::string>{"a", "b c", ""}));

    // -128 is the lowest value the field takes; 128 is refused among the cases below. A flag is
    // written 1 and read as true.
    const auto skillBase = Parse("SkillBaseConfig", "key\tid\tpriority\tmoveCancel\n5\t9\t-128\t1\n");
    EXPECT_EQ(skillBase[0],
              (nlohmann::json{{"key", 5}, {"id", 9}, {"priority", -128}, {"moveCancel", true}}));
}

TEST(TableText, MalformedSourcesNameTheLine) {
    struct Case {
        const char* table;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"ItemConfig", "", "no header line"},
        {"ItemConfig", "id\tcolour\n", "line 1: unknown field \"colour\""},
        {"ItemConfig", "id\tid\n", "line 1: field \"id\" twice"},
        {"ItemConfig", "id\n1\t2\n", "line 2: 2 cells for 1 fields"},
        {"ItemConfig", "id\nx\n", "line 2: field id: not an integer in range: \"x\""},
        {"ItemConfig", "id\n2147483648\n", "line 2: field id"},
        {"ItemConfig", "id\n12abc\n", "line 2: field id"},
        {"ItemConfig", "id\tatt_value\n1\t1,,2\n", "line 2: field att_value"},
        {"SkillBaseConfig", "key\tpriority\n1\t128\n", "line 2: field priority"},
        {"SkillBaseConfig", "key\tmoveCancel\n1\t2\n", "line 2: field moveCancel"},
    };
    for (const auto& c : cases) {
        try {
            Parse(c.table, c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(TableText, EncodingRefusesRowsThatDoNotFitTheRecord) {
    // A row without its id is refused, even though its other field is valid.
    EXPECT_THROW(TableCatalog::Encode("LanguageConfig", {{{"cn", "没有编号"}}}), std::invalid_argument);
    EXPECT_THROW(TableCatalog::Encode("ItemConfig", {{{"id", 1}, {"colour", 2}}}), std::invalid_argument);
    // A value of the wrong JSON type surfaces as the JSON library's own exception, so a caller
    // catching just invalid_argument would miss it.
    EXPECT_THROW(TableCatalog::Encode("ItemConfig", {{{"id", "one"}}}), nlohmann::json::type_error);
    EXPECT_THROW(TableCatalog::Encode("Nonsense", {}), std::invalid_argument);
}
