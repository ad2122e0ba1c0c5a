/*
 * Checks how table rows are encoded, decoded and looked up. One test sends generated JSON rows
 * through TableCatalog::Encode and Decode; most others write compact-protocol bytes by hand with
 * CompactWriter, so that they can omit a required field, mistype a value or repeat a key. Those
 * bytes go to Decode or to a loader such as HeroDataBase, and the lookups are compared with what
 * was sent. The final test compares a record's own bytes with hand-written ones. Hand-written data
 * must follow wire order: field header, value, and a field stop at the end of each struct.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tables/BuffConfigTable.h"
#include "tables/BuffDataBase.h"
#include "tables/FuncConfig.h"
#include "tables/HeroConfig.h"
#include "tables/HeroDataBase.h"
#include "tables/LevelDataBase.h"
#include "tables/LootConfigTable.h"
#include "tables/ProtocolError.h"
#include "tables/SkillBaseConfig.h"
#include "tables/SkillBaseDataBase.h"
#include "tables/TableCatalog.h"
#include "tables/ThriftSerialize.h"
#include "tables/WeaponSuitDataBase.h"

using namespace Communication;

namespace {

using Bytes = std::vector<uint8_t>;

// A row with every field of the schema set to a value of its kind that depends on the row number.
nlohmann::json SampleRow(const std::vector<FieldInfo>& schema, int n) {
    // Values depend on both the row number and the field id, so swapped fields or mixed-up rows
    // tend to show as a difference. With n = 1 an I32 field of id 10 gets 1 * 1000 - 10 = 990.
    nlohmann::json row = nlohmann::json::object();
    for (const FieldInfo& f : schema) {
        switch (f.kind) {
            case FieldKind::I32:
                row[f.name] = n * 1000 - f.id;
                break;
            case FieldKind::Byte:
                // The remainder is taken first and keeps the value inside a signed byte: id 190 in
                // row 1 gives -1 - 90 = -91, and for rows 1 and 2 the lowest possible value is -2
                // - 99 = -101.
                row[f.name] = static_cast<int8_t>(-n - f.id % 100);
                break;
            case FieldKind::Bool:
                row[f.name] = (n + f.id) % 2 == 0;
                break;
            case FieldKind::String:
                row[f.name] = std::string(f.name) + " 行" + std::to_string(n);
                break;
            case FieldKind::I32List:
                row[f.name] = std::vector<int32_t>{n, -f.id, 1 << 30};
                break;
            case FieldKind::StringList:
                row[f.name] = std::vector<std::string>{"a", std::to_string(n)};
                break;
        }
    }
    return row;
}

// Each callback writes just the fields of one row; the stop byte is added here, so a callback must
// not write it. The list header carries the row count ahead of the rows, which is why all rows are
// passed together.
Bytes Rows(const std::vector<std::function<void(CompactWriter&)>>& rows,
           ThriftType listType = ThriftType::List) {
    CompactWriter w;
    w.WriteStructBegin("T");
    w.WriteFieldBegin("Data", listType, 1);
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

// The name can stay empty because the compact protocol sends a field's id and type but not its
// name.
void I32(CompactWriter& w, int16_t id, int32_t v) {
    w.WriteFieldBegin("", ThriftType::I32, id);
    w.WriteI32(v);
}

void Str(CompactWriter& w, int16_t id, const std::string& v) {
    w.WriteFieldBegin("", ThriftType::String, id);
    w.WriteString(v);
}

}  // namespace

TEST(FurtherTables, EveryFamilyRoundTripsASampleWithEveryField) {
    // Pins the catalog size: the loop below would pass without testing anything if Names() came
    // back empty.
    ASSERT_EQ(TableCatalog::Names().size(), 15u);
    for (const std::string& table : TableCatalog::Names()) {
        const auto& schema = TableCatalog::Schema(table);
        std::vector<nlohmann::json> rows = {SampleRow(schema, 1), SampleRow(schema, 2)};
        const Bytes bytes = TableCatalog::Encode(table, rows);
        const TableDecodeResult decoded = TableCatalog::Decode(table, bytes);
        // The message after << is evaluated only when the check fails, which is when decoded.error
        // holds a value to dereference.
        EXPECT_FALSE(decoded.error.has_value()) << table << ": " << *decoded.error;
        ASSERT_EQ(decoded.rows.size(), rows.size()) << table;
        for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(decoded.rows[i], rows[i]) << table << " row " << i;
    }
}

// Each case encodes a table of one row with just the listed fields and says whether it decodes.
// HeroConfig appears twice because it needs both id and model: one row lacks the model, the other
// the id. LootConfig decodes even from a row with no fields.
TEST(FurtherTables, RequiredFieldsByFamily) {
    struct Case {
        const char* table;
        nlohmann::json row;
        bool decodes;
    };
    // Written field by field so that rows missing a required field can be encoded at all.
    const Case cases[] = {
        {"LevelConfig", {{"exp", 5}}, false},       {"ConstConfig", {{"value", 5}}, false},
        {"FuncConfig", {{"op", {1}}}, false},       {"LimitConfig", {{"param5", {"x"}}}, false},
        {"SkillConfig", {{"cd", 1}}, false},        {"BuffConfig", {{"desc", "d"}}, false},
        {"MapConfig", {{"width", 1}}, false},       {"HeroConfig", {{"id", 1}, {"name", "n"}}, false},
        {"HeroConfig", {{"model", "m"}}, false},    {"LootConfig", nlohmann::json::object(), true},
        {"WeaponSuitConfig", {{"decid", 4}}, true},
    };
    for (const auto& c : cases) {
        CompactWriter w;
        w.WriteStructBegin("T");
        w.WriteFieldBegin("Data", ThriftType::List, 1);
        w.WriteListBegin(ThriftType::Struct, 1);
        w.WriteStructBegin("R");
        for (const FieldInfo& f : TableCatalog::Schema(c.table)) {
            if (!c.row.contains(f.name)) continue;
            const auto& v = c.row[f.name];
            switch (f.kind) {
                case FieldKind::I32:
                    I32(w, f.id, v.get<int32_t>());
                    break;
                case FieldKind::String:
                    Str(w, f.id, v.get<std::string>());
                    break;
                case FieldKind::I32List:
                    w.WriteFieldBegin("", ThriftType::List, f.id);
                    w.WriteListBegin(ThriftType::I32, static_cast<int32_t>(v.size()));
                    for (const auto& x : v) w.WriteI32(x.get<int32_t>());
                    break;
                case FieldKind::StringList:
                    w.WriteFieldBegin("", ThriftType::List, f.id);
                    w.WriteListBegin(ThriftType::String, static_cast<int32_t>(v.size()));
                    for (const auto& x : v) w.WriteString(x.get<std::string>());
                    break;
                default:
                    // Byte and Bool have no writer here. A case using them ends the test instead
                    // of encoding a row without that field, which could then fail to decode for
                    // the wrong reason.
                    FAIL();
            }
        }
        w.WriteFieldStop();
        w.WriteStructEnd();
        w.WriteFieldStop();
        w.WriteStructEnd();
        const TableDecodeResult r = TableCatalog::Decode(c.table, w.Bytes());
        if (c.decodes) {
            EXPECT_FALSE(r.error.has_value()) << c.table << " " << c.row;
            ASSERT_EQ(r.rows.size(), 1u);
            EXPECT_EQ(r.rows[0], c.row);
        } else {
            EXPECT_EQ(r.error.value_or("decoded"), "invalid data (code 1)") << c.table << " " << c.row;
            EXPECT_TRUE(r.rows.empty());
        }
    }
}

TEST(FurtherTables, LevelRowWithOnlyItsIdLeavesExpUnset) {
    const Bytes bytes = Rows({[](CompactWriter& w) { I32(w, 1, 3); }});
    LevelDataBase loader;
    loader.ParseData(&bytes);
    ASSERT_NE(loader.GetData(3), nullptr);
    // The getter returns 0 for a field that was not sent, so it cannot tell an absent value from a
    // sent zero; the isset flag can.
    EXPECT_EQ(loader.GetData(3)->Exp(), 0);
    EXPECT_FALSE(loader.GetData(3)->isset.exp);
}

TEST(FurtherTables, BuffFieldsOfTheWrongTypeOrUnusedIdsAreSkipped) {
    // Skipping a field must also consume its value. If the text of id 13 or 24 stayed unread, the
    // next field would be read from the middle of it and value2 would not come out as 8.
    const Bytes bytes = Rows({[](CompactWriter& w) {
        I32(w, 1, 1);
        Str(w, 12, "hit");
        Str(w, 13, "unused id");
        Str(w, 24, "value1 as text");
        I32(w, 26, 5);  // value3 as an integer
        // Id 25 after 26 goes backwards. A short compact header holds just a small forward step,
        // so this id is sent in full, and the reader must not rely on ascending ids.
        I32(w, 25, 8);
    }});
    BuffDataBase loader;
    loader.ParseData(&bytes);
    ASSERT_NE(loader.GetData(1), nullptr);
    EXPECT_EQ(loader.GetData(1)->ToJson(), (nlohmann::json{{"id", 1}, {"effect_res", "hit"}, {"value2", 8}}));
}

TEST(FurtherTables, WeaponSuitWithoutIdIsFoundAsIdZero) {
    // An absent id reads as 0, so the first row is found under 0. The second row sends id 0
    // explicitly and is a duplicate; the lookup answers with the earlier one, whose Nameid is 11.
    const Bytes bytes = Rows({
        [](CompactWriter& w) { I32(w, 2, 11); },
        [](CompactWriter& w) {
            I32(w, 6, 1);  // unused id
            I32(w, 1, 0);
            I32(w, 2, 12);
        },
    });
    WeaponSuitDataBase loader;
    loader.ParseData(&bytes);
    ASSERT_NE(loader.GetData(0), nullptr);
    EXPECT_EQ(loader.GetData(0)->Nameid(), 11);
    EXPECT_FALSE(loader.GetData(0)->isset.id);
    EXPECT_EQ(loader.GetData()->Data()[1].ToJson(), (nlohmann::json{{"id", 0}, {"nameid", 12}}));
}

TEST(FurtherTables, HeroIndexKeepsTheFirstRowOfAnIdAndSurvivesAFailedDecode) {
    // The returned callback runs after this lambda has returned, so it must hold copies of id and
    // model; capturing by reference would leave it reading dead arguments.
    auto hero = [](int32_t id, const std::string& model) {
        return [=](CompactWriter& w) {
            I32(w, 1, id);
            Str(w, 3, model);
        };
    };
    const Bytes bytes = Rows({hero(4, "a"), hero(7, "b"), hero(4, "c")});
    HeroDataBase loader;
    EXPECT_EQ(loader.GetDataMap(), nullptr);
    EXPECT_EQ(loader.GetDataList(), nullptr);
    loader.ParseData(&bytes);
    ASSERT_NE(loader.GetDataMap(), nullptr);
    EXPECT_EQ(loader.GetDataMap()->size(), 2u);
    EXPECT_EQ(loader.GetDataMap()->at(4)->Model(), "a");
    EXPECT_EQ(loader.GetData(4)->Model(), "a");
    EXPECT_EQ(loader.GetDataList()->size(), 3u);

    // model sent as an integer: the row lacks it and the decode fails; the old index stays.
    const Bytes bad = Rows({hero(9, "x"), [](CompactWriter& w) {
                                I32(w, 1, 10);
                                I32(w, 3, 1);
                            }});
    EXPECT_THROW(loader.ParseData(&bad), ProtocolError);
    // After the failure the two accessors describe different parses: the list belongs to the new
    // table and has its one complete row, id 9, while the map still holds ids 4 and 7 from the
    // first parse.
    EXPECT_EQ(loader.GetDataList()->size(), 1u);
    EXPECT_EQ(loader.GetDataMap()->size(), 2u);
    EXPECT_EQ(loader.GetDataMap()->count(9), 0u);
}

TEST(FurtherTables, SkillBaseIsAMapWhoseLaterEntryOfAKeyWins) {
    CompactWriter w;
    w.WriteStructBegin("T");
    w.WriteFieldBegin("", ThriftType::Map, 1);
    // The count is of entries written, not of distinct keys: 7, 5 and 7 again make three. A
    // smaller count would leave the last entry to be read as fields of the table.
    w.WriteMapBegin(ThriftType::I32, ThriftType::Struct, 3);
    auto entry = [&](int32_t key, const std::function<void()>& fields) {
        w.WriteI32(key);
        w.WriteStructBegin("R");
        fields();
        w.WriteFieldStop();
        w.WriteStructEnd();
    };
    entry(7, [&] { I32(w, 10, 1); });
    entry(5, [&] {
        // The row's id, 99, differs from its key, 5, which shows that GetData goes by the map key
        // and not by the Id field.
        I32(w, 10, 99);
        I32(w, 80, 3);  // priority is a byte: an i32 is skipped
        I32(w, 40, 3);  // unused id
        w.WriteFieldBegin("", ThriftType::Bool, 190);
        // As a struct field a compact bool has no byte of its own: its value is folded into the
        // field header, which is complete once WriteBool runs.
        w.WriteBool(true);
        w.WriteFieldBegin("", ThriftType::Byte, 91);
        w.WriteByte(-2);
    });
    entry(7, [&] { I32(w, 10, 2); });
    w.WriteFieldStop();
    w.WriteStructEnd();

    SkillBaseDataBase loader;
    EXPECT_EQ(loader.GetData(), nullptr);
    EXPECT_EQ(loader.GetData(7), nullptr);
    loader.ParseData(&w.Bytes());
    ASSERT_NE(loader.GetData(7), nullptr);
    // The opposite of the hero list, where the first row of an id answers: key 7 yields Id 2 from
    // its later entry, not 1.
    EXPECT_EQ(loader.GetData(7)->Id(), 2);
    ASSERT_NE(loader.GetData(5), nullptr);
    const auto& row = *loader.GetData(5);
    EXPECT_EQ(row.Id(), 99);
    EXPECT_FALSE(row.isset.priority);
    EXPECT_TRUE(row.VertigoCancel());
    EXPECT_EQ(row.UseType(), -2);
    EXPECT_EQ(row.ToString(),
              "SkillBaseConfig(Id: 99,NameMessageId: 0,HeroId: 0,DescMessageId: 0,SkillIcon: ,Animation: ,"
              "Priority: 0,SkillType: 0,UseType: -2,AtkRange: 0,SkillFlag: 0,CastType: 0,EffectType: 0,"
              "MoveCancel: False,VertigoCancel: True,SilentCancel: False,SheepCancel: False,AttackAim: 0)");

    // Without field 1 the table decodes and holds no map.
    const Bytes stopOnly = {0x00};
    // This parse replaces the table read before, so key 7, found a moment ago, is gone.
    loader.ParseData(&stopOnly);
    EXPECT_FALSE(loader.GetData()->HasSkillBaseConfigMap());
    EXPECT_EQ(loader.GetData(7), nullptr);
}

TEST(FurtherTables, SkillBaseLeavesTheRecursionDepthAlone) {
    Common::Config::SkillBaseConfig row;
    row.SetId(1);
    CompactWriter w;
    row.Write(w);
    EXPECT_EQ(w.RecursionDepth(), 0);
    CompactReader r(w.Bytes());
    // Brings the reader exactly to its limit, so a single further increment inside Read would go
    // past it.
    for (int i = 0; i < CompactReader::kDefaultDepthLimit; ++i) r.IncrementRecursionDepth();
    Common::Config::SkillBaseConfig back;
    EXPECT_NO_THROW(back.Read(r));  // a row read at the limit does not raise the depth
    EXPECT_EQ(back.Id(), 1);
}

namespace {

// `Record` built from `row` writes exactly the fields `fields` writes by hand, and reads them back as `row`.
template <class Record>
void ExpectWireForm(const nlohmann::json& row, const std::function<void(CompactWriter&)>& fields) {
    CompactWriter hand;
    hand.WriteStructBegin("R");
    fields(hand);
    hand.WriteFieldStop();
    hand.WriteStructEnd();

    Record record;
    record.FromJson(row);
    CompactWriter written;
    record.Write(written);
    EXPECT_EQ(written.Bytes(), hand.Bytes()) << row.dump();

    Record read;
    CompactReader reader(hand.Bytes());
    read.Read(reader);
    EXPECT_EQ(read.ToJson(), row);
    // A reader that stopped early could still give the right fields; zero bytes remaining shows
    // that the closing stop was consumed too.
    EXPECT_EQ(reader.Remaining(), 0u) << row.dump();
}

// Writes just the header. The caller must write exactly count elements next, because the reader
// takes what follows as elements until the count is used up.
void List(CompactWriter& w, int16_t id, ThriftType elementType, int32_t count) {
    w.WriteFieldBegin("", ThriftType::List, id);
    w.WriteListBegin(elementType, count);
}

}  // namespace

// The round trips above go through one codec both ways; these pin the wire form of the further
// families: field ids, wire types, id order and the omission of absent fields.
TEST(FurtherTables, RowsWriteTheirPresentFieldsInIdOrderWithTheirWireTypes) {
    ExpectWireForm<Common::Config::SkillBaseConfig>({{"id", 7},
                                                     {"skillIcon", "ico"},
                                                     {"priority", -3},
                                                     {"atkRange", 400},
                                                     {"moveCancel", true},
                                                     {"silentCancel", false},
                                                     {"attackAim", 2}},
                                                    [](CompactWriter& w) {
                                                        // Id 10 fits the short header form, whose step goes
                                                        // up to 15. The later gaps are 20 or more (60 to 80,
                                                        // for example), so those ids are sent in full and
                                                        // both forms are covered.
                                                        I32(w, 10, 7);
                                                        Str(w, 60, "ico");
                                                        w.WriteFieldBegin("", ThriftType::Byte, 80);
                                                        w.WriteByte(-3);
                                                        I32(w, 100, 400);
                                                        w.WriteFieldBegin("", ThriftType::Bool, 180);
                                                        w.WriteBool(true);
                                                        w.WriteFieldBegin("", ThriftType::Bool, 200);
                                                        w.WriteBool(false);
                                                        w.WriteFieldBegin("", ThriftType::Byte, 220);
                                                        w.WriteByte(2);
                                                    });
    ExpectWireForm<FuncConfig>(
        {{"id", 5}, {"target", nlohmann::json::array()}, {"op", {1, -2}}, {"param5", {"a", "bc"}}},
        [](CompactWriter& w) {
            I32(w, 1, 5);
            // An empty list is still a present field and goes out with count 0. Its id 3 puts
            // target before op, id 4, although a default nlohmann object keeps its keys
            // alphabetically, with op first.
            List(w, 3, ThriftType::I32, 0);
            List(w, 4, ThriftType::I32, 2);
            w.WriteI32(1);
            w.WriteI32(-2);
            List(w, 9, ThriftType::String, 2);
            w.WriteString("a");
            w.WriteString("bc");
        });
    ExpectWireForm<HeroConfig>({{"id", 1}, {"model", "m"}, {"exp", 9}}, [](CompactWriter& w) {
        I32(w, 1, 1);
        Str(w, 3, "m");
        I32(w, 12, 9);
    });
}
