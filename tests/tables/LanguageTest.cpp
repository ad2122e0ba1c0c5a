/*
 * Checks how texts are picked by language and row id, and how a tree of labels is relabelled.
 * FakeTableSource delivers encoded tables to the DataManager singleton, and Language reads its
 * rows from there, choosing the column by the static Language::Type. Both outlive a single test,
 * so the fixture reloads the tables before each test and sets the type back to 1 afterwards. Its
 * generated texts name their row, so "en67" shows that row 67 was read in English. The last test
 * loads a small table of its own and edits its rows in place.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "tables/DataManager.h"
#include "tables/Language.h"
#include "tables/LanguageConfig.h"
#include "tables/TableCatalog.h"
#include "tests/tables/TableTestSupport.h"

namespace {

// Every id the pickers can choose gets a row whose texts name the id, so a picked text tells its id.
nlohmann::json Row(int id) {
    return {{"id", id},
            {"cn", "简" + std::to_string(id)},
            {"cn_hk", "繁" + std::to_string(id)},
            {"en", "en" + std::to_string(id)}};
}

// Loads the four start-up tables with these text rows and no others, in simplified Chinese.
void LoadTexts(FakeTableSource& source, const std::vector<nlohmann::json>& rows) {
    // The bytes are stored first, then the load is started, then each table is delivered by name.
    // The other three tables are empty but still have to arrive for the count to reach 4.
    source.Put("ItemConfig_txtpkg", TableCatalog::Encode("ItemConfig", {}));
    source.Put("LanguageConfig_txtpkg", TableCatalog::Encode("LanguageConfig", rows));
    source.Put("SceneConfig_txtpkg", TableCatalog::Encode("SceneConfig", {}));
    source.Put("NameConfig_txtpkg", TableCatalog::Encode("NameConfig", {}));
    DataManager::Instance().LoadAllData(source, nullptr);
    for (const auto& name : DataManager::TXT_NAME_ARRAY) source.Deliver(name);
    ASSERT_EQ(DataManager::Instance().LoadCount(), 4);
    Language::Type = 1;
}

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<nlohmann::json> rows;
        for (int id = 1; id <= 441; ++id) {
            // Rows 7 and 9 are added by hand below. A generated row with the same id would come
            // first and hide them, since a lookup answers with the first row of an id.
            if (id == 7 || id == 9) continue;
            rows.push_back(Row(id));
        }
        rows.push_back({{"id", 7}, {"cn", "A\\nB\\\\n"}, {"en", "A\\nB"}});  // no traditional column
        rows.push_back({{"id", 9}, {"cn", ""}, {"en", "x"}, {"cn_hk", "y"}});
        // Layout labels; 402's English is 403's Chinese, so a relabelled label is compared again.
        for (auto& row : rows) {
            // The id is copied out before the row is overwritten, so the comparisons that follow
            // do not depend on the replaced row.
            const int id = row["id"];
            if (id == 400) row = {{"id", 400}, {"cn", "开始游戏"}, {"cn_hk", "開始遊戲"}, {"en", "Start"}};
            if (id == 402) row = {{"id", 402}, {"cn", "甲"}, {"cn_hk", "甲繁"}, {"en", "乙"}};
            if (id == 403) row = {{"id", 403}, {"cn", "乙"}, {"cn_hk", "乙繁"}, {"en", "B"}};
        }
        LoadTexts(source, rows);
    }
    void TearDown() override { Language::Type = 1; }

    FakeTableSource source;
};

}  // namespace

TEST_F(LanguageTest, GetLanguageByTypeAndId) {
    struct Case {
        int type;
        int id;
        std::string text;
        bool logs;
    };
    // An empty result is logged in some cases only: a column missing from the row and the unknown
    // id 99999 each log one error, while a text that is present but empty and id 0, which has no
    // row, stay silent.
    const Case cases[] = {
        {1, 1, "简1", false},      {2, 1, "繁1", false},
        {3, 1, "en1", false},      {5, 1, "简1", false},  // any other type: simplified Chinese
        {0, 1, "简1", false},      {3, 7, "A\nB", false},
        {1, 7, "A\nB\\\n", false},  // every backslash-n pair, also after a backslash
        {2, 7, "", true},           // the row lacks this column
        {1, 9, "", false},          // present but empty
        {1, 0, "", false},         {3, 99999, "", true},
    };
    for (const auto& c : cases) {
        Language::Type = c.type;
        // A new capture for each case, so the count covers this one lookup.
        engine::LogCapture log;
        EXPECT_EQ(Language::GetLanguage(c.id), c.text) << "type " << c.type << " id " << c.id;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.logs ? 1u : 0u)
            << "type " << c.type << " id " << c.id;
    }
    engine::LogCapture log;
    Language::GetLanguage(99999);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GetLanguage config=null id=99999"));
    // The row keeps its own text; the replacement is made on every lookup.
    EXPECT_EQ(DataManager::Instance().GetLanguageConfig(7)->En(), "A\\nB");
}

TEST_F(LanguageTest, FixedTextsAndLanguageNames) {
    EXPECT_EQ(Language::GetLanguage(Language::kong), "空1");
    EXPECT_EQ(Language::GetLanguage(std::string("任意")), "任意");
    // Out-of-range types read as simplified Chinese rather than outside the table of names.
    const std::pair<int, std::string> names[] = {{1, "简体中文"}, {2, "繁體中文"}, {3, "English"},
                                                 {0, "简体中文"}, {7, "简体中文"}, {-1, "简体中文"}};
    for (const auto& [type, name] : names) {
        Language::Type = type;
        EXPECT_EQ(Language::GetLanguageName(), name);
    }
}

TEST_F(LanguageTest, IndexedPickers) {
    // The pickers run while the table below is being built, so the language has to be set before
    // it.
    Language::Type = 3;
    struct Case {
        std::string actual;
        std::string expected;
    };
    // GetHelpTip has three texts and falls back to the first for a larger index; it does not wrap
    // around, as 40 would then give 40 % 3 = 1 and "en68". GetLockDes is empty at 0 and 2 and
    // starts at index 3 with row 436, so index 5 gives 436 + 2 = 438.
    const Case cases[] = {
        {Language::GetHelpTip(0), "en67"},   {Language::GetHelpTip(1), "en68"},
        {Language::GetHelpTip(2), "en69"},   {Language::GetHelpTip(3), "en67"},
        {Language::GetHelpTip(40), "en67"},  {Language::GetHelpTeamLostTip(), "en70"},
        {Language::GetShopTip(1), "en75"},   {Language::GetLaderDes(5), "en83"},
        {Language::GetLaderName(0), "en84"}, {Language::GetLockDes(0), ""},
        {Language::GetLockDes(2), ""},       {Language::GetLockDes(3), "en436"},
        {Language::GetLockDes(5), "en438"},  {Language::GetHouseName(0), ""},
        {Language::GetHouseName(6), "en99"}, {Language::GetXianjingName(3), "en103"},
        {Language::GetAttStr(0), ""},        {Language::GetAttStr(1), "en104"},
        {Language::GetAttStr(8), "en111"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);

    // An index outside its list is logged and gives the empty text instead of reading past the list.
    engine::LogCapture log;
    EXPECT_EQ(Language::GetShopTip(2), "");
    EXPECT_EQ(Language::GetAttStr(-1), "");
    EXPECT_EQ(Language::GetLaderName(6), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
}

TEST_F(LanguageTest, RandomPickersDrawOverTheWholeList) {
    Language::Type = 3;
    struct Case {
        const char* name;
        std::string (*pick)();
        std::vector<std::string> byDraw;  // the text for draws 0, 1, 2...
    };
    // The length of byDraw is also the expected upper bound of the draw, so blank entries count.
    // GetPsTip draws from six and gives a text for 0 and 5 only; draws 1 to 4 give the empty text.
    const Case cases[] = {
        {"ps", &Language::GetPsTip, {"en63", "", "", "", "", "en64"}},
        {"rescue", &Language::GetTeamRescueTip, {"en65", "en66"}},
        {"safehouse", &Language::GetSafehouseBattleTip, {"en76", "en77"}},
        {"taskfail", &Language::GetTaskFailTip, {"en112", "en113", "en114", "en115"}},
        {"robber", &Language::GetRobberTip, {"en116", "en117"}},
        {"callfail", &Language::GetCallfailTip, {"en118", "en118", "en120", "en121", "en122"}},
    };
    for (const auto& c : cases) {
        engine::ScriptedRandom random;
        for (size_t draw = 0; draw < c.byDraw.size(); ++draw) {
            // One value is queued for each pick, and the request count checked after the loop
            // confirms that a pick draws exactly once.
            random.Queue(static_cast<double>(draw));
            EXPECT_EQ(c.pick(), c.byDraw[draw]) << c.name << " draw " << draw;
        }
        ASSERT_EQ(random.requests().size(), c.byDraw.size());
        for (const auto& r : random.requests()) {
            EXPECT_EQ(r.min, 0) << c.name;
            EXPECT_EQ(r.max, static_cast<double>(c.byDraw.size())) << c.name << ": max is exclusive";
        }
    }
}

TEST_F(LanguageTest, InitFillsTheBuildTips) {
    Language::Init();
    // The array holds row ids, not texts. The extra parentheses keep the preprocessor from
    // splitting the macro arguments at the commas.
    EXPECT_EQ(Language::HouseTipLabel, (std::array<int32_t, 6>{123, 124, 125, 126, 127, 128}));
}

namespace {

engine::UILabel* LabelUnder(engine::Transform* parent, const std::string& name, const std::string& text) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* label = go->AddComponent<engine::UILabel>();
    label->SetText(text);
    return label;
}

}  // namespace

TEST_F(LanguageTest, ChangLanguageRelabelsLayoutLabelsOfTheWholeSubtree) {
    struct Case {
        int type;
        std::string top, deep, spaced, other, chained;
    };
    // Labels are matched by their whole simplified text, so the one with a trailing space stays as
    // it is. In English "甲" matches row 402 and becomes "乙", which is the Chinese text of row 403,
    // so it ends as "B". In traditional Chinese it becomes "甲繁", which no later row matches.
    const Case cases[] = {
        {1, "开始游戏", "开始游戏", "开始游戏 ", "简1", "甲"},
        {2, "開始遊戲", "開始遊戲", "开始游戏 ", "简1", "甲繁"},
        {3, "Start", "Start", "开始游戏 ", "简1", "B"},
    };
    for (const auto& c : cases) {
        engine::Engine::Instance().Reset();
        engine::GameObject* panel = engine::GameObject::Create("panel");
        engine::UILabel* top = panel->AddComponent<engine::UILabel>();
        // This label sits on the panel itself, so the root passed to ChangLanguage has to be
        // relabelled along with its descendants.
        top->SetText("开始游戏");
        engine::GameObject* group = engine::GameObject::Create("group", panel->transform());
        engine::GameObject* inner = engine::GameObject::Create("inner", group->transform());
        engine::UILabel* deep = LabelUnder(inner->transform(), "deep", "开始游戏");
        engine::UILabel* spaced = LabelUnder(panel->transform(), "spaced", "开始游戏 ");
        engine::UILabel* other = LabelUnder(panel->transform(), "other", "简1");  // a row below 400
        engine::UILabel* chained = LabelUnder(group->transform(), "chained", "甲");
        LabelUnder(panel->transform(), "empty", "");

        Language::Type = c.type;
        Language::ChangLanguage(panel->transform());
        EXPECT_EQ(top->text, c.top) << c.type;
        EXPECT_EQ(deep->text, c.deep) << c.type;
        EXPECT_EQ(spaced->text, c.spaced) << c.type;
        EXPECT_EQ(other->text, c.other) << c.type;
        EXPECT_EQ(chained->text, c.chained) << c.type;
    }
    // A null root must be accepted without a crash.
    Language::ChangLanguage(nullptr);
    engine::Engine::Instance().Reset();
}

// Lookups by id go through an index built on decoding: a repeated id answers with its first row,
// as a scan from the top would, and rows changed afterwards are found as they are now.
TEST(LanguageIndexTest, FirstRowOfARepeatedIdWinsAndLaterChangesAreSeen) {
    FakeTableSource source;
    std::vector<nlohmann::json> rows = {
        {{"id", 5}, {"cn", "first"}},
        {{"id", 6}, {"cn", "six"}},
        {{"id", 5}, {"cn", "second"}},
        {{"id", 7}, {"cn", "seven"}},
    };
    LoadTexts(source, rows);
    engine::LogCapture log;
    EXPECT_EQ(Language::GetLanguage(5), "first");
    EXPECT_EQ(Language::GetLanguage(7), "seven");
    EXPECT_EQ(Language::GetLanguage(8), "");

    auto& data = DataManager::Instance().GetLanguageTable()->MutableData();
    // Erasing shifts the other rows up: 6 moves from position 1 to 0 and the second 5 from 2 to 1.
    // Positions remembered from the lookups above no longer fit, so a lookup must notice the
    // change.
    data.erase(data.begin());  // the first 5 goes: the second one answers now
    LanguageConfig eight;
    eight.SetId(8);
    eight.SetCn("eight");
    data.push_back(std::move(eight));
    EXPECT_EQ(Language::GetLanguage(5), "second");
    // Id 8 was looked up without success before the row existed, so an earlier miss must not be
    // remembered either.
    EXPECT_EQ(Language::GetLanguage(8), "eight");
    EXPECT_EQ(Language::GetLanguage(6), "six");
}
