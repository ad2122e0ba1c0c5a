/*
 * Writes small enemy XML documents into a content folder, makes an EnemyDataController on them and
 * checks what it has loaded. The controller reads its document while it is being made, so the file
 * and any log capture must be in place first; a later change to the file is picked up by
 * LoadEnemyData. One document with two kinds feeds the tests for order, duplicates, lookups,
 * upgrades and saving, while a table of unusable documents covers the failures. The last test
 * writes no document and checks the shipped kinds instead.
 */
#include "world/EnemyDataController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestDriver.h"
#include "tests/world/ContentFolderFixture.h"
#include "world/Master.h"

namespace {

// The second kind leaves out Ability and CoinDrop on purpose, to show what absent elements become.
// Fractions such as 8.5 and 1.25 are exact in binary, so the tests may compare the loaded floats
// with EXPECT_EQ.
const char* kTwoKinds = R"(<?xml version="1.0" encoding="utf-8"?>
<EnemyDataCollection>
  <Enemies>
    <Enemy>
      <EnemyID>a</EnemyID><EnemyName>Slow</EnemyName><Health>100</Health><Damage>8.5</Damage>
      <MoveSpeed>1.25</MoveSpeed><AttackSpeed>20</AttackSpeed><Range>1.5</Range>
      <Ability>None</Ability><CoinDrop>2-5</CoinDrop>
    </Enemy>
    <Enemy>
      <EnemyID>b</EnemyID><EnemyName>Fast</EnemyName><Health>60</Health><Damage>12</Damage>
      <MoveSpeed>3</MoveSpeed><AttackSpeed>45</AttackSpeed><Range>9</Range>
    </Enemy>
  </Enemies>
</EnemyDataCollection>)";

// A content folder of its own, holding the zombie data file when one is written.
class EnemyDataTest : public ContentFolderTest {
protected:
    // Call this before Make. A controller that already exists keeps its old kinds until
    // LoadEnemyData runs again.
    void WriteData(const std::string& xml) { WriteContent("Data/Characters/EnemyData.xml", xml); }
    EnemyDataController* Make(const std::string& name = "EnemyData") {
        return ContentFolderTest::Make<EnemyDataController>(name);
    }
};

TEST_F(EnemyDataTest, KindsAreReadInDocumentOrderWhenMade) {
    WriteData(kTwoKinds);
    EnemyDataController* data = Make();
    EXPECT_EQ(Master::EnemyData.get(), data);
    EXPECT_TRUE(data->gameObject()->survivesLevelLoad());
    // The assertion ends the test on a wrong count, so the indexing below can't run past the end
    // of the list.
    ASSERT_EQ(data->listEnemyData.size(), 2u);
    const auto& a = data->listEnemyData[0];
    EXPECT_EQ(a.EnemyID, "a");
    EXPECT_EQ(a.EnemyName, "Slow");
    EXPECT_EQ(a.Health, 100.0f);
    EXPECT_EQ(a.Damage, 8.5f);
    EXPECT_EQ(a.MoveSpeed, 1.25f);
    EXPECT_EQ(a.AttackSpeed, 20.0f);
    EXPECT_EQ(a.Range, 1.5f);
    EXPECT_EQ(a.Ability, "None");
    EXPECT_EQ(a.CoinDrop, "2-5");
    // Elements left out keep their empty values.
    EXPECT_EQ(data->listEnemyData[1].Ability, "");
    EXPECT_EQ(data->listEnemyData[1].AttackSpeed, 45.0f);
    EXPECT_EQ(data->enemyDataCollection.ListEnemiesData.size(), 2u);
    EXPECT_EQ(data->increasePercentPerLevel, 4.0f);
}

TEST_F(EnemyDataTest, TheFirstControllerWinsAndLaterOnesStillLoad) {
    WriteData(kTwoKinds);
    EnemyDataController* first = Make("first");
    EnemyDataController* second = Make("second");
    EXPECT_EQ(Master::EnemyData.get(), first);
    EXPECT_EQ(second->listEnemyData.size(), 2u);
    // The duplicate's object is gone after this step, so `second` has to be read before it and not
    // touched afterwards.
    driver.Step();
    EXPECT_EQ(engine::GameObject::Find("second"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("first"), first->gameObject());
}

TEST_F(EnemyDataTest, UnusableDocumentsAreLoggedAndLeaveNoKinds) {
    struct Case {
        const char* what;
        const char* xml;  // nullptr: no file at all
        const char* logged;
    };
    // Each logged text is just a part of the expected message. The number cases show that one bad
    // field rejects the whole document, and that "1,5" is refused instead of being read as 1.
    const Case cases[] = {
        {"no file", nullptr, "Data/Characters/EnemyData"},
        {"not XML", "<EnemyDataCollection><Enemies>", "not XML"},
        {"another root", "<Zombies><Enemies/></Zombies>", "<Zombies>"},
        {"a bad number",
         "<EnemyDataCollection><Enemies><Enemy><Health>lots</Health></Enemy></Enemies>"
         "</EnemyDataCollection>",
         "\"lots\" in Health"},
        {"a comma decimal",
         "<EnemyDataCollection><Enemies><Enemy><Range>1,5</Range></Enemy></Enemies>"
         "</EnemyDataCollection>",
         "Range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Keeps the no-file case independent of its place in the table, since earlier passes leave
        // their document behind. Removing a file that isn't there is no error.
        std::filesystem::remove(content.path() / "Data/Characters/EnemyData.xml");
        if (c.xml != nullptr) WriteData(c.xml);
        engine::LogCapture capture;
        // The driver isn't stepped between passes, so later passes make duplicates of the first
        // controller. That doesn't matter here, because a duplicate still loads its own document
        // and logs its own errors.
        EnemyDataController* data = Make();
        EXPECT_TRUE(data->listEnemyData.empty());
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, c.logged));
    }
}

TEST_F(EnemyDataTest, ReloadingEmptiesTheListFirst) {
    WriteData(kTwoKinds);
    EnemyDataController* data = Make();
    WriteData(
        "<EnemyDataCollection><Enemies><Enemy><EnemyID>z</EnemyID></Enemy></Enemies></EnemyDataCollection>");
    // Without the emptying the list would hold three kinds, a, b and z, instead of one.
    data->LoadEnemyData();
    ASSERT_EQ(data->listEnemyData.size(), 1u);
    EXPECT_EQ(data->listEnemyData[0].EnemyID, "z");
    EXPECT_EQ(data->listEnemyData[0].Health, 0.0f);
}

TEST_F(EnemyDataTest, LookupsUpgradesAndStatistics) {
    WriteData(kTwoKinds);
    EnemyDataController* data = Make();
    ASSERT_NE(data->GetEnemyDataByID("b"), nullptr);
    EXPECT_EQ(data->GetEnemyDataByID("b")->EnemyName, "Fast");
    EXPECT_EQ(data->GetEnemyDataByID("c"), nullptr);

    auto up = data->UpgradeEnemy("a", 2);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->EnemyID, "a");
    EXPECT_EQ(up->Range, 1.5f);
    EXPECT_EQ(up->CoinDrop, "2-5");
    // The source kind has "None" here, yet the upgraded copy comes back with an empty Ability,
    // while Range and CoinDrop are carried over unchanged.
    EXPECT_EQ(up->Ability, "");
    EXPECT_FLOAT_EQ(up->Health, 110.2f);      // 100 * 1.05 * 1.05 = 110.25, halves to the even tenth
    EXPECT_FLOAT_EQ(up->Damage, 8.8f);        // 8.5 * 1.015^2 = 8.757
    EXPECT_FLOAT_EQ(up->MoveSpeed, 1.3f);     // 1.2525
    EXPECT_FLOAT_EQ(up->AttackSpeed, 20.0f);  // 20.04
    EXPECT_FALSE(data->UpgradeEnemy("c", 1));

    using S = EnemyDataController::StatsType;
    EXPECT_EQ(data->GetBiggestValueStats(S::Health), 100.0f);
    EXPECT_EQ(data->GetBiggestValueStats(S::Damage), 12.0f);
    EXPECT_EQ(data->GetBiggestValueStats(S::AttackSpeed), 45.0f);
    // The kinds have ranges 1.5 and 9, but this statistic answers 0, unlike the three above it.
    EXPECT_EQ(data->GetBiggestValueStats(S::Range), 0.0f);
    // The percentage is taken of the biggest value among the kinds: 1.5 / 3 * 100 = 50.
    EXPECT_FLOAT_EQ(data->CalcPercentStatsValue(S::MoveSpeed, 1.5f), 50.0f);
    EXPECT_FALSE(data->CheckAndUnlockEnemy("a"));
    data->listEnemyData.clear();
    EXPECT_EQ(data->GetBiggestValueStats(S::Health), 0.0f);
}

TEST_F(EnemyDataTest, SavedDocumentReadsBackTheSame) {
    engine::TempFolder dataFolder(true);
    WriteData(kTwoKinds);
    EnemyDataController* data = Make();
    engine::LogCapture capture;
    ASSERT_TRUE(data->Save(data->enemyDataCollection));
    const auto file = engine::DataFolder::Path() / "Resources/Data/Characters/EnemyData.xml";
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Saved XML to " + file.string()));
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto back = EnemyDataController::Parse(xml, "saved");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->ListEnemiesData.size(), 2u);
    // Compares by position, so the order of the kinds must survive as well. The second kind also
    // proves that empty Ability and CoinDrop values come back empty.
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& x = back->ListEnemiesData[i];
        const auto& y = data->listEnemyData[i];
        EXPECT_EQ(x.EnemyID, y.EnemyID);
        EXPECT_EQ(x.EnemyName, y.EnemyName);
        EXPECT_EQ(x.Health, y.Health);
        EXPECT_EQ(x.Damage, y.Damage);
        EXPECT_EQ(x.MoveSpeed, y.MoveSpeed);
        EXPECT_EQ(x.AttackSpeed, y.AttackSpeed);
        EXPECT_EQ(x.Range, y.Range);
        EXPECT_EQ(x.Ability, y.Ability);
        EXPECT_EQ(x.CoinDrop, y.CoinDrop);
    }
}

// The shipped zombie kinds.
TEST(EnemyDataContentTest, EightDistinctKindsWithUsableAttackPaces) {
    engine::TestDriver driver;
    engine::LogCapture capture;
    // The capture already stands when the component is added, so an error logged while loading is
    // counted.
    auto* data = engine::GameObject::Create("EnemyData")->AddComponent<EnemyDataController>();
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    ASSERT_GE(data->listEnemyData.size(), 8u);
    std::set<std::string> ids, names;
    for (const auto& kind : data->listEnemyData) {
        SCOPED_TRACE(kind.EnemyID);
        EXPECT_FALSE(kind.EnemyID.empty());
        EXPECT_FALSE(kind.EnemyName.empty());
        // insert reports false in `second` when the value is already in the set, which is how a
        // repeated id or name fails the test.
        EXPECT_TRUE(ids.insert(kind.EnemyID).second);
        EXPECT_TRUE(names.insert(kind.EnemyName).second);
        EXPECT_GT(kind.Health, 0.0f);
        EXPECT_GT(kind.Damage, 0.0f);
        EXPECT_GT(kind.MoveSpeed, 0.0f);
        EXPECT_GT(kind.Range, 0.0f);
        // A zombie strikes every 7 - AttackSpeed / 10 seconds: between one and seven seconds.
        EXPECT_GT(kind.AttackSpeed, 0.0f);
        // At 60 the pause is 7 - 6 = 1 second; a larger value would push it below the one-second
        // limit.
        EXPECT_LE(kind.AttackSpeed, 60.0f);
    }
}

}  // namespace
