#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tables/LanguageConfig.h"
#include "tables/LanguageDataBase.h"
#include "tables/TableCatalog.h"

namespace {

// Texts decoded from a table file look into the decoder's copy of the file until read: they must
// read right however the file, the table and the rows are let go of, copied or moved afterwards.
TEST(DecodedTextTest, TextsOutliveTheFileTheTableAndTravelWithCopiesAndMovedRows) {
    const std::string longText = "a text well beyond the inline capacity of a string, 文字";
    std::optional<LanguageDataBase> texts;
    texts.emplace();
    {
        std::vector<uint8_t> file = TableCatalog::Encode(
            "LanguageConfig", {{{"id", 1}, {"cn", longText}, {"en", "short"}}, {{"id", 2}, {"cn", "two"}}});
        texts->ParseData(&file);
        file.assign(file.size(), 0xee);  // the caller's bytes are gone
    }
    LanguageConfig* first = texts->GetData(1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isset.cn);
    EXPECT_FALSE(first->isset.cn_hk);
    EXPECT_EQ(first->Cn(), longText);

    LanguageConfig copy = *texts->GetData(2);
    LanguageConfig moved = std::move(texts->GetData()->MutableData().front());
    texts.reset();  // the table and its copy of the file go
    EXPECT_EQ(copy.Cn(), "two");
    EXPECT_EQ(moved.Cn(), longText);  // read for the first time after its table went
    EXPECT_EQ(moved.En(), "short");
    EXPECT_EQ(moved.Cn_hk(), "");

    LanguageConfig assigned;
    assigned = moved;
    moved = LanguageConfig();
    EXPECT_EQ(assigned.En(), "short");
    assigned.SetEn("changed");
    EXPECT_EQ(assigned.En(), "changed");
}

}  // namespace
