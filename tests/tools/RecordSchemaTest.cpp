/*
 * Gives RecordSchema::Parse short record descriptions as literal text and checks the schema it
 * returns or the exception it throws. One test reads well-formed descriptions, with and without
 * options; the other walks a table of faulty ones and matches a part of each error message.
 * Nothing is read from disk and no state passes from one test to the other.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tools/tablegen/RecordSchema.h"

TEST(RecordSchema, ReadsOptionsCommentsAndFields) {
    // The text mixes in what a hand-written file may hold: a blank line, runs of spaces as
    // separators, and one line ending in \r\n, where the carriage return must not stick to the
    // word "required".
    const RecordSchema schema = RecordSchema::Parse("SkillBaseConfig",
                                                    "# Base skills.\n"
                                                    "namespace Common::Config\n"
                                                    "depth untouched\n"
                                                    "text every-field\n"
                                                    "\n"
                                                    "10  id             i32     required\r\n"
                                                    "20  nameMessageId  string\n"
                                                    "90  skillType      byte\n"
                                                    "180 moveCancel     bool\n"
                                                    "200 values         list<string>\n");
    EXPECT_EQ(schema.record, "SkillBaseConfig");
    EXPECT_EQ(schema.nameSpace, "Common::Config");
    EXPECT_EQ(schema.comment, std::vector<std::string>{"Base skills."});
    EXPECT_TRUE(schema.depthUntouched);
    EXPECT_TRUE(schema.everyFieldText);
    EXPECT_TRUE(schema.HasRequired());
    ASSERT_EQ(schema.fields.size(), 5u);
    EXPECT_EQ(schema.fields[0].id, 10);
    EXPECT_TRUE(schema.fields[0].required);
    // Only the first letter is raised and the rest stays as written: nameMessageId gives
    // NameMessageId, and sub_type below gives Sub_type.
    EXPECT_EQ(schema.fields[1].Property(), "NameMessageId");
    EXPECT_FALSE(schema.fields[1].required);
    EXPECT_EQ(schema.fields[4].kind, "list<string>");

    // Without option lines the flags stay off. Ids need not be consecutive, as 1 followed by 6
    // shows.
    const RecordSchema plain = RecordSchema::Parse("ItemConfig", "1 id i32\n6 sub_type i32\n");
    EXPECT_FALSE(plain.HasRequired());
    EXPECT_FALSE(plain.depthUntouched);
    EXPECT_EQ(plain.fields[1].Property(), "Sub_type");
}

TEST(RecordSchema, RefusesWhatItCannotWrite) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Ids must rise strictly, so both 1 after 1 and 1 after 2 are refused with the same message.
    // Options and comments are accepted only ahead of the first field.
    const std::vector<Case> cases = {
        {"", "no fields"},
        {"1 id i64\n", "unknown kind i64"},
        {"1 id i32\n1 name string\n", "field ids must ascend"},
        {"2 id i32\n1 name string\n", "field ids must ascend"},
        {"1 id i32\n2 id string\n", "field name id repeats"},
        {"1 ids list<i32> required\n", "a list field cannot be required"},
        {"1 id i32 needed\n", "unknown word needed"},
        {"x id i32\n", "field id x is not a number"},
        {"0 id i32\n", "outside 1 to 32767"},
        {"1 2id i32\n", "not a C++ name"},
        {"1 id\n", "a field is: id name kind [required]"},
        {"1 id i32\ndepth untouched\n", "options stand before the fields"},
        {"1 id i32\n# late\n", "comments stand before the fields"},
        {"depth shallow\n1 id i32\n", "unknown option"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            RecordSchema::Parse("R", c.text);
            // Reached only when Parse returned normally. An exception of another type passes the
            // handler below and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // The record's own name is checked too: a hyphen cannot stand in a C++ name.
    EXPECT_THROW(RecordSchema::Parse("Bad-Name", "1 id i32\n"), std::invalid_argument);
}
