// The shipped tables: every source encodes and decodes back to itself, and the content keeps the rules
// the game relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "tables/DataManager.h"
#include "tables/Language.h"
#include "tables/TableCatalog.h"
#include "tables/TableText.h"
#include "tests/tables/TableTestSupport.h"

namespace {

// Each name does three jobs: it locates the .tsv source, selects the schema in TableCatalog, and
// with "_txtpkg" appended names the encoded resource. A table added here is therefore also
// round-tripped, loaded by the ShippedTexts fixture and compared with its built file.
const char* const kShippedTables[] = {"ItemConfig", "LanguageConfig", "SceneConfig", "NameConfig"};

// SHELTER_CONTENT_DIR is a macro that the build has to define as a string. "ItemConfig" becomes
// <content dir>/tables/ItemConfig.tsv.
std::string SourcePath(const std::string& table) {
    return std::string(SHELTER_CONTENT_DIR) + "/tables/" + table + ".tsv";
}

// Reads the whole source in binary mode, so the parser sees the bytes exactly as stored. A file
// that cannot be opened is recorded as a failure, but the function still goes on to parse an empty
// text: the fatal ASSERT macros cannot be used in a function that returns a value.
std::vector<nlohmann::json> SourceRows(const std::string& table) {
    std::ifstream in(SourcePath(table), std::ios::binary);
    EXPECT_TRUE(in.good()) << SourcePath(table);
    // The braces make this a variable built from an iterator range; with parentheses the line
    // could be read as a function declaration.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return TableText::ParseRows(TableCatalog::Schema(table), text);
}

// Rows by id; a repeated id fails the test.
std::map<int, nlohmann::json> ById(const std::string& table) {
    std::map<int, nlohmann::json> rows;
    for (const auto& row : SourceRows(table)) {
        const int id = row.at("id").get<int>();
        // emplace leaves the map alone when the id is already there, so the first row with that id
        // stays and the later one is dropped. The failure does not stop the reading, and further
        // repeats in the same table are reported too.
        EXPECT_TRUE(rows.emplace(id, row).second) << table << " repeats id " << id;
    }
    return rows;
}

// A missing field and an empty one both count as no text. The contains check has to come first,
// because operator[] on a const json object must not be given a key that is absent. A field that
// holds something other than a string makes get throw.
bool HasText(const nlohmann::json& row, const char* field) {
    return row.contains(field) && !row[field].get<std::string>().empty();
}

// Game rules the content is written against.
constexpr int kBestRolledAttribute = 74;  // a rolled attribute is 35 to 74
// Five levels above the first, at 8 each: (6 - 1) * 8 = 40.
constexpr int kBestLevelBonus = 40;       // 8 for each level above 1, up to level 6
constexpr int kFinalRescueAttack = 1500;
constexpr int kFinalRescueMembers = 7;

// The ids are grouped by where the game hands them out, and an id may stand in more than one
// group: 1, 2, 3, 20, 25, 40 and 60 come up twice. That does no harm, as the caller just looks
// each id up. A change to the loot pools or the starting gear in the game has to be repeated here
// by hand.
const std::vector<int>& LootAndStartItems() {
    // The lambda runs once, on the first call; later calls return a reference to the same vector.
    static const std::vector<int> ids = [] {
        std::vector<int> v;
        for (int id = 1; id <= 13; ++id) v.push_back(id);  // one search in three
        for (int id : {20, 21, 22, 23, 24, 30, 31, 32, 33, 34, 35, 36, 60, 61}) v.push_back(id);  // common
        for (int id : {25, 37, 38, 40}) v.push_back(id);           // rare; 40 is the trader's
        for (int id : {1, 2, 3, 20, 25, 40, 60}) v.push_back(id);  // new games
        return v;
    }();
    return ids;
}

}  // namespace

// Compares rows as JSON, so a field that a source row leaves out must also be absent after
// decoding, and not come back as a default value.
TEST(ShippedTables, EverySourceRoundTripsThroughItsTableFile) {
    for (const std::string table : kShippedTables) {
        const auto rows = SourceRows(table);
        ASSERT_FALSE(rows.empty()) << table;
        const auto bytes = TableCatalog::Encode(table, rows);
        const TableDecodeResult decoded = TableCatalog::Decode(table, bytes);
        // The streamed message is evaluated only when the assertion fails, which is exactly when
        // the optional holds an error to dereference.
        ASSERT_FALSE(decoded.error.has_value()) << table << ": " << *decoded.error;
        // The count is a fatal check because the loop below indexes both lists by the same i.
        ASSERT_EQ(decoded.rows.size(), rows.size()) << table;
        for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(decoded.rows[i], rows[i]) << table << " row " << i;
    }
}

// One pass checks each row by itself and collects the best values; the checks after the loop then
// use those to show that the game's thresholds can be reached. A failed ASSERT inside the loop
// ends the whole test, so later items and the totals go unchecked until it is mended.
TEST(ShippedTables, ItemsCoverEveryIdTheGameHandsOut) {
    const auto items = ById("ItemConfig");
    int bestWeapon = 0;
    int bestHelmetBonus = 0;
    // Has to end up at 27 or more for the help call check below: 74 + 27 = 101 is above 100, while
    // 74 + 26 = 100 is not. With no matching weapon it stays 0 and that check fails.
    int bestEarlyWeapon = 0;  // the basic and common pools
    for (const auto& [id, row] : items) {
        // Adds the item's id to each failure reported in this round of the loop, as the checks
        // themselves do not print it.
        SCOPED_TRACE("item " + std::to_string(id));
        EXPECT_TRUE(HasText(row, "name") && HasText(row, "name_hk") && HasText(row, "name_en"));
        EXPECT_TRUE(HasText(row, "icon"));
        EXPECT_TRUE(HasText(row, "res_str"));
        const int quality = row.at("quality").get<int>();
        EXPECT_GE(quality, 0);
        EXPECT_LE(quality, 5);
        const auto att = row.at("att_value").get<std::vector<int>>();
        // Fatal, because the code below reads entries up to index 8 without a bounds check. Entry
        // 0 carries no value and must be 0.
        ASSERT_EQ(att.size(), 9u);
        EXPECT_EQ(att[0], 0);
        const int type = row.at("type").get<int>();
        const int sub = row.at("sub_type").get<int>();
        // Type 2 is a weapon; the else branch insists that everything else is type 1, a helmet.
        if (type == 2) {
            // The range is checked before the kind is worked out, since the expression below would
            // turn any unexpected value above 2 into entry 3.
            ASSERT_GE(sub, 1);
            ASSERT_LE(sub, 4);
            // The attribute a weapon kind fights with: melee 1, one-handed firearm 2, two-handed firearm 3.
            const int main = sub <= 2 ? 1 : (sub == 4 ? 2 : 3);
            // Exactly one of entries 1 to 3 may be set. A weapon of sub_type 4 has main 2, so
            // entry 2 must be positive and entries 1 and 3 must be 0; sub_type 3 is the one that
            // uses entry 3.
            for (int i = 1; i <= 3; ++i) {
                if (i == main) {
                    EXPECT_GT(att[static_cast<size_t>(i)], 0);
                } else {
                    EXPECT_EQ(att[static_cast<size_t>(i)], 0) << "entry " << i;
                }
            }
            EXPECT_EQ(att[6], 0) << "defence is a helmet's";
            EXPECT_EQ(att[8], 0) << "the all-attribute bonus is a helmet's";
            bestWeapon = std::max(bestWeapon, att[static_cast<size_t>(main)]);
            // Leaves out id 25 and ids 37 to 40, which takes in the whole rare group of
            // LootAndStartItems. A strong weapon under one of those ids cannot help the lone
            // helper check pass.
            if (id < 25 || (id > 25 && id < 37) || id > 40) {
                bestEarlyWeapon = std::max(bestEarlyWeapon, att[static_cast<size_t>(main)]);
            }
        } else {
            ASSERT_EQ(type, 1);
            EXPECT_EQ(sub, 0);
            EXPECT_GT(att[6], 0) << "a helmet protects";
            for (int v : att) EXPECT_GE(v, 0) << "a helmet's negative entries are ignored";
            // Entry 8 adds to every attribute, so the best one joins the best weapon in the attack
            // sum for the final rescue. Defence in entry 6 plays no part there.
            bestHelmetBonus = std::max(bestHelmetBonus, att[8]);
        }
    }
    // Runs from the handed-out ids to the table and not the other way, so a row that no pool
    // mentions is allowed.
    for (int id : LootAndStartItems()) EXPECT_EQ(items.count(id), 1u) << "item " << id << " is handed out";

    // A lone helper can beat the help call of one (above 100) with common gear...
    EXPECT_GT(kBestRolledAttribute + bestEarlyWeapon, 100);
    // ...and seven of the best can reach the final rescue.
    const int bestAttack = kBestRolledAttribute + kBestLevelBonus + bestWeapon + bestHelmetBonus;
    // With 74 + 40 = 114 from the member, the best weapon and the best helmet bonus together must
    // bring at least 101: 7 * 215 = 1505 is enough, 7 * 214 = 1498 is not. Lowering the strongest
    // item in the table can break this.
    EXPECT_GE(bestAttack * kFinalRescueMembers, kFinalRescueAttack);
    // Starting gear: 1, 2, 3, 20 and 60 give one helmet and weapons of both hands.
    EXPECT_EQ(items.at(20).at("type"), 2);
    // at throws when the id is missing, and the earlier presence check does not stop the test, so
    // a missing row ends the test here with an exception.
    EXPECT_EQ(items.at(60).at("type"), 1);
}

// Checks every point by itself while sorting the ids by map, then checks the maps as a whole. The
// second part needs the complete grouping, so it cannot move into the first loop.
TEST(ShippedTables, MapPointsCoverEveryMapAndTheFixedPoints) {
    const auto points = ById("SceneConfig");
    std::map<int, std::vector<int>> byMap;
    for (const auto& [id, row] : points) {
        SCOPED_TRACE("point " + std::to_string(id));
        EXPECT_TRUE(HasText(row, "name") && HasText(row, "name_hk") && HasText(row, "name_en"));
        const int map = row.at("map_id").get<int>();
        EXPECT_GE(map, 1);
        EXPECT_LE(map, 32);
        // The first point of a map creates its list. The ids arrive in ascending order, because
        // points is an ordered map.
        byMap[map].push_back(id);
        const int type = row.at("type").get<int>();
        // Types run from -1 to 2, and the later rules narrow this: a dangerous point needs 1 or 2,
        // and a point on a start map needs 0 or more.
        EXPECT_GE(type, -1);
        EXPECT_LE(type, 2);
        const int danger = row.at("danger").get<int>();
        EXPECT_TRUE(danger == 0 || danger == 1);
        if (danger == 1) {
            EXPECT_GT(type, 0) << "a rich, guarded point has stock";
        }
        // A row without max_weapon counts as 1, so the column may stay blank for ordinary points.
        const int maxWeapon = row.value("max_weapon", 1);
        EXPECT_TRUE(maxWeapon == 1 || maxWeapon == 2);
    }
    // operator[] gives an empty list for a map that no point mentions, so a gap shows up as a
    // failure naming the map instead of an exception.
    for (int map = 1; map <= 32; ++map) EXPECT_FALSE(byMap[map].empty()) << "map " << map;
    // Start maps have stricter rules than the others: at least three points, and none of type -1.
    for (int map : {1, 2, 6, 8}) {
        EXPECT_GE(byMap[map].size(), 3u) << "start map " << map;
        for (int id : byMap[map]) EXPECT_GE(points.at(id).at("type").get<int>(), 0) << "start map " << map;
    }
    struct Fixed {
        int id;
        int map;
    };
    // These points are bound to both an id and a map: 92 must lie on map 31 and 93 on map 32.
    // Renumbering a row or moving it to another map fails here. The count is asserted first so
    // that at cannot throw.
    for (const Fixed f : {Fixed{92, 31}, Fixed{93, 32}}) {
        ASSERT_EQ(points.count(f.id), 1u) << f.id;
        EXPECT_EQ(points.at(f.id).at("map_id"), f.map) << f.id;
    }
    for (int id : {40, 55, 92, 73}) {
        ASSERT_EQ(points.count(id), 1u) << id;
        EXPECT_GT(points.at(id).at("type").get<int>(), 0)
            << "power stations and the hospital are worth a search";
    }
}

// Ids 1 to 99 must all be present without a gap, so a name can be picked by any number in that
// range. Rows beyond 99 are not looked at.
TEST(ShippedTables, SurvivorNamesReadAsNamesInEveryLanguage) {
    const auto names = ById("NameConfig");
    for (int id = 1; id <= 99; ++id) {
        ASSERT_EQ(names.count(id), 1u) << "name " << id;
        const auto& row = names.at(id);
        for (const char* field : {"name1_en", "name2_en", "name1_zh", "name2_zh", "name1_hk", "name2_hk"}) {
            // Fatal, because the checks below take the first character of the English parts and
            // would have nothing to read in an empty one.
            ASSERT_TRUE(HasText(row, field)) << id << " " << field;
            EXPECT_EQ(row[field].get<std::string>().find(' '), std::string::npos) << id << " " << field;
        }
        for (const char* field : {"name1_en", "name2_en"}) {
            const std::string part = row[field];
            // The cast matters: isupper and isalpha are undefined for negative values, and a byte
            // of a non-ASCII letter can be negative as a plain char. In the default C locale such
            // letters fail, as do hyphens, while an apostrophe as in O'Neil passes.
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(part[0]))) << part;
            EXPECT_TRUE(std::all_of(part.begin(), part.end(), [](char c) {
                return std::isalpha(static_cast<unsigned char>(c)) || c == '\'';
            })) << part;
        }
        // Chinese parts: a surname of one character (three bytes), a given name of one or two.
        const std::string surname = row["name2_zh"];
        const std::string given = row["name1_zh"];
        EXPECT_EQ(surname.size(), 3u) << id;
        // Lengths are counted in UTF-8 bytes, where a common Chinese character takes three, so 6
        // means a given name of two characters.
        EXPECT_TRUE(given.size() == 3u || given.size() == 6u) << id;
        // The _hk parts must have as many bytes as the _zh ones; a name may change its characters
        // between the two, but not its length.
        EXPECT_EQ(row["name2_hk"].get<std::string>().size(), surname.size()) << id;
        EXPECT_EQ(row["name1_hk"].get<std::string>().size(), given.size()) << id;
    }
}

// Puts the shipped sources through the same loading path as the game: encoded, served by a fake
// source, loaded by the DataManager singleton and read back through Language. Both of those keep
// their state between tests, so each test loads again and TearDown puts the language back.
class ShippedTexts : public ::testing::Test {
protected:
    void SetUp() override {
        for (const std::string table : kShippedTables) {
            source.Put(table + "_txtpkg", TableCatalog::Encode(table, SourceRows(table)));
        }
        // The request comes first and the tables are delivered by hand afterwards; the callback
        // sets loaded once all of them are in. If that does not happen, the fatal check keeps the
        // test body from running, and Language::Init is not reached without its tables.
        DataManager::Instance().LoadAllData(source, [this](const std::any&) { loaded = true; });
        for (const auto& name : DataManager::TXT_NAME_ARRAY) source.Deliver(name);
        ASSERT_TRUE(loaded);
        Language::Init();
    }
    // Tests switch the static Type to go through the languages; without this the last value would
    // leak into whichever test runs next.
    void TearDown() override { Language::Type = 1; }

    FakeTableSource source;
    bool loaded = false;
};

// Copies a list of any container type into a vector<int>. The loop in UsedTextIds needs this,
// since all elements of a braced list must have one type.
template <class List>
std::vector<int> ids(const List& list) {
    return std::vector<int>(list.begin(), list.end());
}

// Every id that the game's code passes to the text lookup.
std::set<int> UsedTextIds() {
    // Kept by hand: an id that the game starts to use is not covered by the tests until it is
    // added here. Being a set, it takes an id named by several constants or lists just once.
    std::set<int> used = {Language::Defence,
                          Language::Cancle,
                          Language::Send,
                          Language::zhencha,
                          Language::souxun,
                          Language::zhaomu,
                          Language::xiaodui,
                          Language::renwubaogao,
                          Language::success,
                          Language::zhijing,
                          Language::womenzai,
                          Language::zhenchadaowuzi,
                          Language::notfindhero,
                          Language::findhero,
                          Language::safecomeback,
                          Language::yishangjiushi,
                          Language::zhenchengzhijing,
                          Language::getHeartTip1,
                          Language::souxundaowuzi,
                          Language::equipfindtip,
                          Language::quanshuos,
                          Language::haoxiaoxi,
                          Language::hengaoxing,
                          Language::mingdans,
                          Language::renyuanyiman,
                          Language::kongque,
                          Language::buildtip,
                          Language::fangyu,
                          Language::cheku,
                          Language::fangjian,
                          Language::ziyuanbuzu,
                          Language::putong,
                          Language::maoxian,
                          Language::weixian,
                          Language::queren,
                          Language::jiesuo,
                          Language::xuanze,
                          Language::baohu,
                          Language::jianzao,
                          Language::anpai,
                          Language::buildtip2,
                          Language::traptip1,
                          Language::traptip2,
                          Language::outTip,
                          Language::meitianjia,
                          Language::maxfloor,
                          Language::weixianzhi,
                          Language::xiaohui,
                          Language::xianjing,
                          Language::xiaohuitip,
                          Language::shouweiTip,
                          Language::teamAttacked,
                          Language::setTeamtip1,
                          Language::fail,
                          Language::jijiurenwu,
                          Language::powerrenwu,
                          Language::phTakeInfo,
                          Language::xianshilikai,
                          Language::faxiantianyinghao,
                          Language::faxiantianyinghaoevent,
                          Language::jiesuoxinlingdao,
                          Language::zhandoushengli,
                          Language::zhandoushibai,
                          Language::huolexialai,
                          Language::zhandoushibaides,
                          Language::callfaildes1,
                          Language::callfaildes2,
                          Language::helpTeamBackdes,
                          Language::Event_power_info_str,
                          Language::Event_Hospital_info_str,
                          Language::Event_tianyinghao_str1,
                          Language::fshouwei,
                          Language::yijianxuanze,
                          Language::jianzaofangjian,
                          Language::jianzaorenyuan,
                          Language::kediaopaixcz,
                          Language::xuanzefangian,
                          Language::ziyuanxuqiu,
                          Language::xingxunzhe,
                          Language::zhuangbeitoukui,
                          Language::zhuangbeiwuqi,
                          Language::shezhi,
                          Language::guangbi,
                          Language::kaiqi,
                          Language::zhiri,
                          Language::fangshou,
                          Language::yinyue,
                          Language::yinxiao,
                          Language::likaiyouxi,
                          Language::jianzaoxinlouceng,
                          Language::xuyao,
                          Language::leixing,
                          Language::shanghai,
                          Language::anquanwuba,
                          Language::paishuiqu,
                          Language::happyv,
                          Language::feijinshu,
                          Language::shiwu,
                          Language::dianli,
                          Language::renkou,
                          Language::shouwei,
                          Language::renwu,
                          Language::kongxian,
                          Language::bangzhu,
                          Language::jieshudangtian,
                          Language::qingbao,
                          Language::weixian1,
                          Language::chixushijian,
                          Language::yijianpaiqian,
                          Language::kediapaishouwei,
                          Language::jidongxiaodui,
                          Language::duiwuyiman,
                          Language::qiangtianjiaxiaodui,
                          Language::paiqianxiaodui,
                          Language::chufa,
                          Language::anquanwuxiao,
                          Language::anquanwu,
                          Language::duquyouxi,
                          Language::tian,
                          Language::shurumingzi,
                          Language::cundang,
                          Language::tianshu,
                          Language::shengyu,
                          Language::anquanquyu,
                          Language::fanhui,
                          Language::chuangjianxinyouxi,
                          Language::xuanzelingdaozhe,
                          Language::startGamedes,
                          Language::nextdes,
                          Language::haode,
                          Language::youxijieshu,
                          Language::zhizuochenggong,
                          Language::zhizuo,
                          Language::nexttip,
                          Language::fullTip,
                          Language::kejianshexinfangjian,
                          Language::huan,
                          Language::shichaolaixi,
                          Language::jichanglulu,
                          Language::chanchu,
                          Language::youxishezhi,
                          Language::jiesuoss,
                          Language::guankan,
                          Language::bofangchenggong,
                          Language::bofangshibai,
                          Language::shipinjiazaizhong};
    for (const auto& list : {ids(Language::psTipStr), ids(Language::RescueTipStr), ids(Language::HelpTipStr),
                             ids(Language::shopTip), ids(Language::safebattletip), ids(Language::laderdes),
                             ids(Language::ladername), ids(Language::laderlock), ids(Language::HouseName),
                             ids(Language::xianjingName), ids(Language::Attstr), ids(Language::taskFailTip),
                             ids(Language::failtip), ids(Language::HouseTipLabel)}) {
        for (int id : list) {
            // A 0 in these lists is not treated as a text id, so it does not have to resolve.
            if (id != 0) used.insert(id);
        }
    }
    // The pickers' own ids, and the numbers the screens pass.
    for (int id : {70,  116, 117, 98,  149, 150, 151, 152, 153, 154,  155,  156, 157,
                   159, 160, 192, 193, 305, 419, 430, 432, 433, 1001, 1002, 1003}) {
        used.insert(id);
    }
    // 809 is left out on purpose of the two ranges: 800 to 808 and 810 to 814 make 14 ids.
    for (int id = 800; id <= 808; ++id) used.insert(id);
    for (int id = 810; id <= 814; ++id) used.insert(id);
    return used;
}

TEST_F(ShippedTexts, EveryUsedIdResolvesInAllThreeLanguages) {
    const std::set<int> used = UsedTextIds();
    // Guards against an empty or badly shortened set, with which the loops below would pass
    // without checking much.
    ASSERT_GT(used.size(), 200u);
    for (int type : {1, 2, 3}) {
        Language::Type = type;
        // A new capture for each language, so that an error is counted against the type whose
        // lookups logged it. A lookup that returns some text but logs an error still fails the
        // test.
        engine::LogCapture log;
        for (int id : used)
            EXPECT_FALSE(Language::GetLanguage(id).empty()) << "id " << id << " type " << type;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "type " << type;
    }
}

TEST_F(ShippedTexts, TextsKeepTheLayoutAndPunctuationRules) {
    const auto rows = ById("LanguageConfig");
    std::set<std::string> layoutLabels;
    for (const auto& [id, row] : rows) {
        for (const char* field : {"cn", "cn_hk", "en"}) {
            ASSERT_TRUE(HasText(row, field)) << id << " " << field;
            // A source text writes a line break as a backslash followed by n; a real newline
            // character inside a field fails.
            EXPECT_EQ(row[field].get<std::string>().find('\n'), std::string::npos)
                << "line breaks are \\n: " << id;
        }
        // From id 400 on, the cn text itself must be unique, not just the id. Only cn is compared,
        // so two labels may still share their English or cn_hk text.
        if (id >= 400) {
            EXPECT_TRUE(layoutLabels.insert(row["cn"]).second) << "layout label repeated: " << id;
        }
    }
    // The code appends ":" to these.
    for (int id : {7, 56, 57, 60, 149, 150, 161, 162, 164, 201, 307}) {
        for (const char* field : {"cn", "cn_hk", "en"}) {
            const std::string text = rows.at(id)[field];
            // back needs a text that is not empty, which the loop above has already asserted for
            // every row. An id missing from the table makes at throw.
            EXPECT_NE(text.back(), ':') << id;
            // The full-width colon is three bytes in UTF-8, so the last three bytes are compared.
            // The size test must come first: with a text of two bytes, size() - 3 would wrap round
            // to a huge position and compare would throw.
            EXPECT_FALSE(text.size() >= 3 && text.compare(text.size() - 3, 3, "：") == 0) << id;
        }
    }
    // Line breaks come out of the lookup.
    Language::Type = 3;
    // The loop above has rejected real newlines in every field, so one found here was made on the
    // way from the source to the lookup. Text 51 must therefore keep a line break in this
    // language.
    EXPECT_NE(Language::GetLanguage(51).find('\n'), std::string::npos);
}

TEST_F(ShippedTexts, BuiltTableFilesMatchTheirSources) {
    // The build encodes content/tables into <build>/content/ResTxt; the test binary lives in <build>/tests.
    const std::filesystem::path built =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "content" / "ResTxt";
    ASSERT_TRUE(std::filesystem::exists(built)) << "no encoded tables at " << built;
    for (const std::string table : kShippedTables) {
        std::ifstream in(built / (table + "_txtpkg.bytes"), std::ios::binary);
        ASSERT_TRUE(in.good()) << table;
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
        // A byte-for-byte comparison with a fresh encoding, so it fails when a source was edited
        // and the build step not run again. It also relies on Encode giving the same bytes for the
        // same rows each time.
        EXPECT_EQ(bytes, TableCatalog::Encode(table, SourceRows(table))) << table << " is stale";
    }
}
