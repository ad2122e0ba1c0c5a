/*
 * Pins the rules that rows, tables and loaders follow when they read and write the compact
 * protocol. Most tests build a table byte by byte with TableOf, decode it through ThriftSerialize
 * or a loader's ParseData, and then look at the values, the isset flags and the error raised. They
 * cover missing, mistyped, unknown and repeated fields, odd list headers, and what remains after a
 * failure. Two tests follow lookups by id, including after rows are changed in place. The closing
 * ones cover what Write leaves out and the text form of records.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tables/EndOfDataError.h"
#include "tables/ItemConfigTable.h"
#include "tables/ItemDataBase.h"
#include "tables/LanguageConfigTable.h"
#include "tables/LanguageDataBase.h"
#include "tables/MapConfig.h"
#include "tables/ProtocolError.h"
#include "tables/SkillConfig.h"
#include "tables/ThriftSerialize.h"
#include "tables/WeaponSuitConfig.h"

using namespace Communication;

namespace {

using Bytes = std::vector<uint8_t>;

// A table file whose rows are written by hand, field by field.
Bytes TableOf(const std::vector<std::function<void(CompactWriter&)>>& rows) {
    // A callback writes the fields of one row and nothing else; the stop that ends the row is
    // added here. A callback that writes no field gives a row of just that stop byte.
    CompactWriter w;
    w.WriteStructBegin("T");
    w.WriteFieldBegin("Data", ThriftType::List, 1);
    w.WriteListBegin(ThriftType::Struct, static_cast<int32_t>(rows.size()));
    for (const auto& row : rows) {
        w.WriteStructBegin("R");
        row(w);
        w.WriteFieldStop();
        w.WriteStructEnd();
    }
    w.WriteFieldStop();
    w.WriteStructEnd();
    return w.TakeBytes();
}

void I32Field(CompactWriter& w, int16_t id, int32_t value) {
    w.WriteFieldBegin("", ThriftType::I32, id);
    w.WriteI32(value);
}

void StringField(CompactWriter& w, int16_t id, const std::string& value) {
    w.WriteFieldBegin("", ThriftType::String, id);
    w.WriteString(value);
}

// Gives the code of a ProtocolError, or -1 when decoding succeeds, so that an unexpected success
// shows up as a mismatch. Exceptions of unrelated types pass through and fail the test.
int CodeOf(const std::function<void()>& decode) {
    try {
        decode();
    } catch (const ProtocolError& e) {
        return e.Code();
    }
    return -1;
}

}  // namespace

TEST(RecordPattern, TableWithoutItsDataFieldFailsWithCodeOne) {
    const Bytes stopOnly = {0x00};
    ItemConfigTable table;
    EXPECT_EQ(CodeOf([&] { ThriftSerialize::DeSerialize(&table, &stopOnly); }), ProtocolError::InvalidData);

    // Field 1 with the wrong type is skipped, so the field is still missing.
    CompactWriter w;
    w.WriteStructBegin("T");
    I32Field(w, 1, 5);
    w.WriteFieldStop();
    w.WriteStructEnd();
    EXPECT_EQ(CodeOf([&] { ThriftSerialize::DeSerialize(&table, &w.Bytes()); }), ProtocolError::InvalidData);
}

TEST(RecordPattern, RowWithoutRequiredIdFailsAfterItsStopAndEarlierRowsStay) {
    // Fields may come in any order, so a missing id is known only once the stop of the row is
    // reached. The second row fails there: the first is already in the table, the second is not
    // added, and the third is never read.
    const Bytes bytes = TableOf({
        [](CompactWriter& w) {
            I32Field(w, 1, 10);
            StringField(w, 2, "一");
        },
        [](CompactWriter& w) { StringField(w, 2, "没有编号"); },
        [](CompactWriter& w) { I32Field(w, 1, 12); },
    });
    LanguageDataBase loader;
    try {
        loader.ParseData(&bytes);
        FAIL() << "no error";
    } catch (const ProtocolError& e) {
        EXPECT_EQ(e.Code(), ProtocolError::InvalidData);
        EXPECT_EQ(e.Message(), "");
    }
    ASSERT_EQ(loader.GetData()->Data().size(), 1u);
    EXPECT_EQ(loader.GetData(10)->Cn(), "一");
    EXPECT_EQ(loader.GetData(12), nullptr);
}

TEST(RecordPattern, RecursionDepthIsRestoredWhenARowFails) {
    CompactWriter w;
    w.WriteStructBegin("R");
    StringField(w, 2, "x");
    w.WriteFieldStop();
    w.WriteStructEnd();
    CompactReader reader(w.Bytes());
    // Starting from depth 1 shows that a failed read returns to the caller's depth and does not
    // simply reset it to 0.
    reader.IncrementRecursionDepth();
    LanguageConfig row;
    EXPECT_THROW(row.Read(reader), ProtocolError);
    EXPECT_EQ(reader.RecursionDepth(), 1);
}

TEST(RecordPattern, UnknownAndMistypedFieldsAreSkipped) {
    const Bytes bytes = TableOf({[](CompactWriter& w) {
        I32Field(w, 1, 3);
        I32Field(w, 2, 77);  // name sent as an integer
        // Skipping has to descend into the struct and the list inside it. The ids 1 and 2 in there
        // belong to the nested struct and must not touch the row, whose own id stays 3. Field 5
        // comes last and is read correctly only if each skip consumed exactly its own bytes.
        w.WriteFieldBegin("", ThriftType::Struct, 99);
        w.WriteStructBegin("nested");
        StringField(w, 1, "ignored");
        w.WriteFieldBegin("", ThriftType::List, 2);
        w.WriteListBegin(ThriftType::Double, 1);
        w.WriteDouble(1.0);
        w.WriteFieldStop();
        w.WriteStructEnd();
        w.WriteFieldBegin("", ThriftType::I64, 0);
        w.WriteI64(-5);
        I32Field(w, 5, 2);
    }});
    ItemConfigTable table;
    ThriftSerialize::DeSerialize(&table, &bytes);
    ASSERT_EQ(table.Data().size(), 1u);
    const ItemConfig& row = table.Data()[0];
    EXPECT_EQ(row.ToJson(), (nlohmann::json{{"id", 3}, {"type", 2}}));
    EXPECT_FALSE(row.isset.name);
}

TEST(RecordPattern, ListReadsTheAnnouncedCountWhateverItsElementType) {
    struct Case {
        const char* what;
        std::function<void(CompactWriter&)> header;  // a list of three
    };
    // A short list header is one byte with the count in the high half and the element type in the
    // low half, so 0x30 means three elements of type 0. Both headers announce something other than
    // integers, yet the count is right, and that is what the reader goes by.
    const Case cases[] = {
        {"announced as texts", [](CompactWriter& w) { w.WriteListBegin(ThriftType::String, 3); }},
        {"element nibble 0", [](CompactWriter& w) { w.WriteByte(0x30); }},
    };
    for (const Case& c : cases) {
        const Bytes bytes = TableOf({[&c](CompactWriter& w) {
            w.WriteFieldBegin("", ThriftType::List, 11);
            c.header(w);  // sent as integers
            // The values differ in length on the wire: after zigzag coding -1 becomes 1 and takes
            // one byte, while 300 becomes 600 and takes two. The elements therefore have to be
            // read one by one as integers.
            w.WriteI32(-1);
            w.WriteI32(2);
            w.WriteI32(300);
            I32Field(w, 12, 9);  // name_hk as an integer: skipped
            I32Field(w, 7, 4);   // would be misread if the count were not kept
        }});
        ItemConfigTable table;
        ThriftSerialize::DeSerialize(&table, &bytes);
        ASSERT_EQ(table.Data().size(), 1u) << c.what;
        EXPECT_EQ(table.Data()[0].Att_value(), (std::vector<int32_t>{-1, 2, 300})) << c.what;
        EXPECT_EQ(table.Data()[0].Quality(), 4) << c.what;
        EXPECT_FALSE(table.Data()[0].isset.name_hk) << c.what;
    }
}

TEST(RecordPattern, UnknownListOfElementNibbleZeroIsSkippedOnlyWhenEmpty) {
    // Field 99 is unknown to the item row: an empty list is skipped, one with elements cannot be.
    const Bytes empty = TableOf({[](CompactWriter& w) {
        w.WriteFieldBegin("", ThriftType::List, 99);
        w.WriteByte(0x00);
        I32Field(w, 1, 8);
    }});
    ItemConfigTable table;
    ThriftSerialize::DeSerialize(&table, &empty);
    ASSERT_EQ(table.Data().size(), 1u);
    EXPECT_EQ(table.Data()[0].Id(), 8);

    const Bytes full = TableOf({[](CompactWriter& w) {
        w.WriteFieldBegin("", ThriftType::List, 99);
        // One element of type 0. Nothing tells how many bytes it takes, so the reader cannot find
        // the next field and has to give up; the 0x00 header above has no elements, which leaves
        // nothing to measure.
        w.WriteByte(0x10);
        w.WriteI32(1);
    }});
    ItemConfigTable other;
    EXPECT_EQ(CodeOf([&] { ThriftSerialize::DeSerialize(&other, &full); }), ProtocolError::InvalidData);
}

TEST(RecordPattern, RepeatedFieldKeepsTheLaterValueAndALaterListReplaces) {
    const Bytes bytes = TableOf({[](CompactWriter& w) {
        I32Field(w, 1, 4);
        w.WriteFieldBegin("", ThriftType::List, 11);
        w.WriteListBegin(ThriftType::I32, 2);
        w.WriteI32(1);
        w.WriteI32(2);
        w.WriteFieldBegin("", ThriftType::List, 10);
        w.WriteListBegin(ThriftType::I32, 0);
        // The second list replaces the first, giving {9} and not {1, 2, 9}. The empty list of
        // field 10 in between still marks att_type as present.
        w.WriteFieldBegin("", ThriftType::List, 11);
        w.WriteListBegin(ThriftType::I32, 1);
        w.WriteI32(9);
        I32Field(w, 1, 5);
    }});
    ItemConfigTable table;
    ThriftSerialize::DeSerialize(&table, &bytes);
    ASSERT_EQ(table.Data().size(), 1u);
    EXPECT_EQ(table.Data()[0].Id(), 5);
    EXPECT_EQ(table.Data()[0].Att_value(), std::vector<int32_t>{9});
    EXPECT_TRUE(table.Data()[0].isset.att_type);
}

TEST(RecordPattern, LookupFindsTheFirstRowOfAnIdInFileOrder) {
    const Bytes bytes = TableOf({
        [](CompactWriter& w) { I32Field(w, 1, 8); },
        [](CompactWriter& w) {
            I32Field(w, 1, 7);
            StringField(w, 2, "first");
        },
        [](CompactWriter& w) {
            I32Field(w, 1, 7);
            StringField(w, 2, "second");
        },
    });
    ItemDataBase loader;
    EXPECT_EQ(loader.GetData(), nullptr);
    EXPECT_EQ(loader.GetData(7), nullptr);
    loader.ParseData(&bytes);
    ASSERT_NE(loader.GetData(7), nullptr);
    EXPECT_EQ(loader.GetData(7)->Name(), "first");
    EXPECT_EQ(loader.GetData(9), nullptr);

    // Absent bytes give a table without rows; each parse replaces the table.
    loader.ParseData(nullptr);
    ASSERT_NE(loader.GetData(), nullptr);
    EXPECT_TRUE(loader.GetData()->Data().empty());
    EXPECT_EQ(loader.GetData(7), nullptr);

    // Unlike a null pointer, an empty buffer counts as a file that was cut short: even the stop
    // byte that ends the table is missing.
    const Bytes empty;
    EXPECT_THROW(loader.ParseData(&empty), EndOfDataError);
}

// A lookup after a row took another id, however the row was reached and changed, finds what a walk of
// the rows in file order finds.
TEST(RecordPattern, LookupFollowsARowThatTookAnotherId) {
    const Bytes bytes = TableOf({
        [](CompactWriter& w) { I32Field(w, 1, 3); },
        [](CompactWriter& w) {
            I32Field(w, 1, 5);
            StringField(w, 2, "five");
        },
        [](CompactWriter& w) {
            I32Field(w, 1, 5);
            StringField(w, 2, "later five");
        },
        [](CompactWriter& w) { I32Field(w, 1, 9); },
    });
    struct Case {
        const char* what;
        std::function<void(ItemDataBase&)> change;
        std::vector<std::pair<int32_t, int>> expected;  // id -> row position, -1 for none
    };
    // The rows sit at positions 0 to 3 with ids 3, 5, 5 and 9. When the first 5 becomes 9, id 9 is
    // found at position 1, ahead of the old one at 3, and id 5 moves on to its second row at 2.
    // Each change starts from a new parse, so the cases do not build on each other.
    const std::vector<Case> cases = {
        {"the first 5 becomes 9, ahead of the old 9",
         [](ItemDataBase& db) { db.GetData(5)->SetId(9); },
         {{9, 1}, {5, 2}, {3, 0}}},
        {"the 3 becomes 11, an id no row had",
         [](ItemDataBase& db) { db.GetData(3)->SetId(11); },
         {{11, 0}, {3, -1}, {5, 1}}},
        {"the 9 reached by position becomes 1",
         [](ItemDataBase& db) { db.GetData()->RowAt(3)->SetId(1); },
         {{1, 3}, {9, -1}}},
        {"a whole row copied over the first 5",
         [](ItemDataBase& db) {
             // Assigning a whole row changes the id without a call to SetId on the stored row, so
             // the lookup cannot depend on the setter to learn of it.
             ItemConfig row;
             row.SetId(4);
             row.SetName("copied");
             *db.GetData(5) = row;
         },
         {{4, 1}, {5, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ItemDataBase loader;
        loader.ParseData(&bytes);
        // Looked up once before the change, so that an index is in place.
        for (const auto& [id, position] : c.expected) (void)loader.GetData(id);
        c.change(loader);
        for (const auto& [id, position] : c.expected) {
            SCOPED_TRACE(id);
            ItemConfig* expected = position < 0 ? nullptr : loader.GetData()->RowAt(static_cast<size_t>(position));
            // Compares addresses, not contents, so a different row with the same id does not pass.
            EXPECT_EQ(loader.GetData(id), expected);
        }
    }
}

TEST(RecordPattern, WriteOmitsFieldsWhoseFlagIsClearOrWhoseValueIsAbsent) {
    ItemConfig row;
    row.isset.name = true;  // flagged, but no text
    row.isset.att_value = true;
    row.SetQuality(0);  // flagged zero is written
    row.SetIcon("");    // an empty text is present
    ItemConfigTable table;
    table.MutableData().push_back(row);
    const auto bytes = ThriftSerialize::Serialize(&table);
    ASSERT_TRUE(bytes.has_value());
    ItemConfigTable back;
    ThriftSerialize::DeSerialize(&back, &*bytes);
    ASSERT_EQ(back.Data().size(), 1u);
    // Neither flagged field without a value was written, while the empty text and the zero were.
    // The row also has no id, which an item row may lack.
    EXPECT_EQ(back.Data()[0].ToJson(), (nlohmann::json{{"icon", ""}, {"quality", 0}}));

    EXPECT_FALSE(ThriftSerialize::Serialize(nullptr).has_value());
    // A null target or null bytes make DeSerialize do nothing, so the row already in back stays.
    // ParseData differs here: given null it still replaces its table with an empty one.
    ThriftSerialize::DeSerialize(nullptr, &*bytes);
    ThriftSerialize::DeSerialize(&back, nullptr);
    EXPECT_EQ(back.Data().size(), 1u);
}

TEST(RecordPattern, ToStringShapes) {
    ItemConfig item;
    item.SetId(3);
    item.SetType(2);
    LanguageConfig text(5);
    SkillConfig skill(9);
    WeaponSuitConfig suit;
    suit.SetDecid(4);
    MapConfig map(2);
    map.SetWidth(10);
    LanguageConfig full(1);
    full.SetCn("防御");
    full.SetEn("Defence");
    ItemConfig none;
    struct Case {
        std::string actual;
        std::string expected;
    };
    // Fields that are not set are left out. The types constructed with an id print a comma ahead
    // of it, as in "LanguageConfig(, Id: 5)", while ItemConfig and WeaponSuitConfig put commas
    // only between fields. For the table, the first 24 characters are exactly "ItemConfigTable(,
    // Data: ", so the text of the list itself is not compared.
    const Case cases[] = {
        {item.ToString(), "ItemConfig(Id: 3, Type: 2)"},
        {none.ToString(), "ItemConfig()"},
        {text.ToString(), "LanguageConfig(, Id: 5)"},
        {full.ToString(), "LanguageConfig(, Id: 1, Cn: 防御, En: Defence)"},
        {skill.ToString(), "SkillConfig(, Id: 9)"},
        {suit.ToString(), "WeaponSuitConfig(Decid: 4)"},
        {map.ToString(), "MapConfig(, Id: 2, Width: 10)"},
        {ItemConfigTable().ToString().substr(0, 24), "ItemConfigTable(, Data: "},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}
