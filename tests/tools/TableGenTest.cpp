// Runs the built table tool as the build and a developer would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/tools/ToolFixture.h"

namespace {

namespace fs = std::filesystem;

using ToolRun = ToolFixture::Run;

// Names the tool for the fixture, whose SetUp stops a test early if the tool is not built and
// otherwise makes the scratch folder dir_.
class TableGen : public ToolFixture {
protected:
    TableGen() : ToolFixture("tablegen") {}
};

std::string Data(const std::string& name) {
    return std::string(SHELTER_TEST_DATA) + "/tables/" + name;
}

}  // namespace

TEST_F(TableGen, EncodeThenDecodePrintsOneJsonRowPerLineInFieldOrder) {
    // The columns are out of order on purpose: the output must follow the table's own field order,
    // id first. The second row has an empty name and no third cell, and both fields are left out
    // of its JSON.
    const fs::path source = Write("ItemConfig.tsv", "name_en\tid\tatt_value\nKnife\t2\t0,8\n\t3\n");
    const fs::path table = dir_ / "ItemConfig_txtpkg";
    ToolRun encode = Exec("encode ItemConfig '" + source.string() + "' '" + table.string() + "'");
    ASSERT_EQ(encode.status, 0) << encode.err;
    // A finished encode leaves no ".tmp" file beside the table.
    EXPECT_FALSE(fs::exists(table.string() + ".tmp"));

    ToolRun decode = Exec("decode ItemConfig '" + table.string() + "'");
    EXPECT_EQ(decode.status, 0) << decode.err;
    EXPECT_EQ(decode.out, "{\"id\":2,\"att_value\":[0,8],\"name_en\":\"Knife\"}\n{\"id\":3}\n");
}

TEST_F(TableGen, ADecodeErrorPrintsTheRowsReadAndExitsOne) {
    // Rows read before the fault still reach stdout, here two lines, while the message goes to
    // stderr and the status is 1.
    ToolRun run = Exec("decode ItemConfig '" + Data("items_truncated.bin") + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2);
    EXPECT_NE(run.out.find("\"id\":61"), std::string::npos);
    EXPECT_NE(run.err.find("end of data"), std::string::npos) << run.err;

    // Here the fault comes before a first row is complete, so stdout stays empty.
    ToolRun bomb = Exec("decode ItemConfig '" + Data("items_depth_bomb.bin") + "'");
    EXPECT_EQ(bomb.status, 1);
    EXPECT_EQ(bomb.out, "");
    EXPECT_NE(bomb.err.find("Depth limit exceeded (code 6)"), std::string::npos) << bomb.err;

    ToolRun fine = Exec("decode NameConfig '" + Data("names.bin") + "'");
    EXPECT_EQ(fine.status, 0);
    EXPECT_EQ(std::count(fine.out.begin(), fine.out.end(), '\n'), 3);
}

TEST_F(TableGen, BadInvocationsAndSourcesFailWithoutWriting) {
    const fs::path table = dir_ / "out";
    struct Case {
        std::string args;
        int status;
        std::string err;
    };
    const fs::path bad = Write("bad.tsv", "id\tcolour\n1\t2\n");
    // Status 2 means the command line itself is wrong, status 1 that a file could not be read or
    // converted. An unknown table counts as the former, whatever the path after it.
    const Case cases[] = {
        {"", 2, "usage"},
        {"decode", 2, "usage"},
        {"decode Nonsense x", 2, "unknown table Nonsense"},
        {"frobnicate ItemConfig x", 2, "usage"},
        {"encode ItemConfig '" + (dir_ / "missing.tsv").string() + "' '" + table.string() + "'", 1,
         "cannot read"},
        {"encode ItemConfig '" + bad.string() + "' '" + table.string() + "'", 1, "unknown field \"colour\""},
        {"decode ItemConfig '" + (dir_ / "missing").string() + "'", 1, "cannot read"},
    };
    for (const auto& c : cases) {
        // The arguments pass through a shell, which is why the cases put their paths in single
        // quotes.
        ToolRun run = Exec(c.args);
        EXPECT_EQ(run.status, c.status) << c.args;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << c.args << ": " << run.err;
    }
    // Both failing encodes aim at this one path, so a single check after the loop covers them.
    EXPECT_FALSE(fs::exists(table));
}

TEST_F(TableGen, EveryShippedTableDecodes) {
    // The tool lies at <build>/tools/tablegen, so two steps up give <build>, where the encoded
    // tables are expected under content/ResTxt.
    const fs::path built = Tool().parent_path().parent_path() / "content" / "ResTxt";
    ASSERT_TRUE(fs::exists(built)) << "no encoded tables at " << built;
    for (const std::string table : {"ItemConfig", "LanguageConfig", "SceneConfig", "NameConfig"}) {
        ToolRun run = Exec("decode " + table + " '" + (built / (table + "_txtpkg.bytes")).string() + "'");
        EXPECT_EQ(run.status, 0) << table << ": " << run.err;
        // A table can decode without error and still be nearly empty; asking for more than 20 rows
        // catches that.
        EXPECT_GT(std::count(run.out.begin(), run.out.end(), '\n'), 20) << table;
    }
}
