/*
 * Drives the DataManager singleton through its asynchronous start-up with a fake source that hands
 * over tables when a test says so. LoadAllData asks for the four resources, each delivery then
 * decodes one table and raises the load count, and the completion callback fires when the count
 * reaches four. The tests vary the order of delivery and the kind of failure, and check the count,
 * the callback, the log and the lookups. As the singleton outlives each test, a test has to start
 * a new load before it can trust the count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/LogCapture.h"
#include "tables/DataManager.h"
#include "tables/TableCatalog.h"
#include "tests/tables/TableTestSupport.h"

namespace {

std::vector<uint8_t> Encode(const std::string& table, const std::vector<nlohmann::json>& rows) {
    return TableCatalog::Encode(table, rows);
}

// Holds one small valid table for each of the four names, from which a test can replace single
// ones.
class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run side by side out of each
        // other's directory. The variable is set before any load, so files written during loading
        // land there and TearDown can delete them.
        dataDir_ =
            std::filesystem::temp_directory_path() / ("shelter_tables_dm_" + std::to_string(::getpid()));
        setenv("SHELTER_DATA_DIR", dataDir_.c_str(), 1);
        source.Put("ItemConfig_txtpkg", Encode("ItemConfig", {{{"id", 1}, {"name", "刀"}}, {{"id", 2}}}));
        source.Put("LanguageConfig_txtpkg", Encode("LanguageConfig", {{{"id", 1}, {"cn", "防御"}}}));
        // Points 5 and 7 share map 2, with a point of map 3 between them, so the lookup by map has
        // something to skip and an order to keep.
        source.Put("SceneConfig_txtpkg", Encode("SceneConfig", {{{"id", 5}, {"map_id", 2}},
                                                                {{"id", 6}, {"map_id", 3}},
                                                                {{"id", 7}, {"map_id", 2}}}));
        source.Put("NameConfig_txtpkg", Encode("NameConfig", {{{"id", 1}, {"name1_en", "Ann"}}}));
    }
    void TearDown() override {
        std::error_code ec;
        // The overload with an error code does not throw when the directory was not created or
        // cannot be removed.
        std::filesystem::remove_all(dataDir_, ec);
    }

    // Sends the requests only. Nothing completes until the test delivers the tables, and
    // completions then tells how often the callback ran.
    void LoadAll() {
        DataManager::Instance().LoadAllData(source, [this](const std::any& param) {
            ++completions;
            EXPECT_FALSE(param.has_value());
        });
    }

    FakeTableSource source;
    int completions = 0;
    std::filesystem::path dataDir_;
};

}  // namespace

TEST_F(DataManagerTest, CompletesOnceAfterTheFourthTableWhateverTheOrder) {
    // Each number is an index into TXT_NAME_ARRAY, so {3, 1, 0, 2} delivers NameConfig first.
    // Loading three times in one test also shows that the count starts again: it is 4 after each
    // pass, not 8 or 12.
    const std::vector<std::vector<int>> orders = {{0, 1, 2, 3}, {3, 1, 0, 2}, {2, 3, 1, 0}};
    for (const auto& order : orders) {
        completions = 0;
        source.requested.clear();
        LoadAll();
        EXPECT_EQ(source.requested, (std::vector<std::string>(DataManager::TXT_NAME_ARRAY.begin(),
                                                              DataManager::TXT_NAME_ARRAY.end())));
        EXPECT_EQ(completions, 0) << "nothing is delivered inside the request";
        for (size_t i = 0; i < order.size(); ++i) {
            // Checked before every delivery, so a callback that came after the first, second or
            // third table would be caught.
            EXPECT_EQ(completions, 0);
            source.Deliver(DataManager::TXT_NAME_ARRAY[static_cast<size_t>(order[i])]);
        }
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(DataManager::Instance().LoadCount(), 4);
    }
    auto& dm = DataManager::Instance();
    EXPECT_EQ(dm.GetItemConfig(1)->Name(), "刀");
    EXPECT_EQ(dm.GetItemTable()->Data().size(), 2u);
    EXPECT_EQ(dm.GetLanguageConfig(1)->Cn(), "防御");
    EXPECT_EQ(dm.GetNameConfig(1)->Name1_en(), "Ann");
    EXPECT_EQ(dm.GetSceneConfig(6)->Map_id(), 3);
    EXPECT_EQ(dm.GetItemConfig(3), nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(dataDir_ / "android"));
}

TEST_F(DataManagerTest, MapPointsOfAMapComeInFileOrderAndAnUnknownMapGivesAnEmptyList) {
    LoadAll();
    for (const auto& name : DataManager::TXT_NAME_ARRAY) source.Deliver(name);
    const auto points = DataManager::Instance().GetSceneListByMap(2);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0]->Id(), 5);
    EXPECT_EQ(points[1]->Id(), 7);
    EXPECT_TRUE(DataManager::Instance().GetSceneListByMap(99).empty());
}

TEST_F(DataManagerTest, ATableThatFailsToDecodeIsLoggedWithItsNameAndNotCounted) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"truncated", {0x19, 0x1c, 0x15}},
        {"empty bytes", {}},
        {"table without its rows", {0x00}},
    };
    for (const auto& c : cases) {
        // Only this table is damaged, which is why three are still counted. An empty byte vector
        // belongs to these failures, unlike a resource that has no bytes at all.
        source.Put("LanguageConfig_txtpkg", c.bytes);
        completions = 0;
        engine::LogCapture log;
        LoadAll();
        for (const auto& name : DataManager::TXT_NAME_ARRAY) source.Deliver(name);
        EXPECT_EQ(completions, 0) << c.what;
        EXPECT_EQ(DataManager::Instance().LoadCount(), 3) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LanguageConfig_txtpkg")) << c.what;
    }
}

TEST_F(DataManagerTest, AResourceWithoutBytesIsCountedAsAnEmptyTable) {
    FakeTableSource noBytes;
    noBytes.Put("ItemConfig_txtpkg", Encode("ItemConfig", {{{"id", 1}}}));
    noBytes.Put("LanguageConfig_txtpkg", Encode("LanguageConfig", {{{"id", 1}}}));
    noBytes.Put("SceneConfig_txtpkg", Encode("SceneConfig", {}));
    // The resource is there but carries no bytes. It counts towards the four, so start-up
    // completes and lookups in that table give null.
    noBytes.PutAbsent("NameConfig_txtpkg");
    DataManager::Instance().LoadAllData(noBytes, [this](const std::any&) { ++completions; });
    for (const auto& name : DataManager::TXT_NAME_ARRAY) noBytes.Deliver(name);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(DataManager::Instance().GetNameConfig(1), nullptr);
}

TEST_F(DataManagerTest, AMissingResourceStopsStartUpShortOfCompletion) {
    FakeTableSource partial;
    partial.Put("ItemConfig_txtpkg", Encode("ItemConfig", {}));
    partial.Put("LanguageConfig_txtpkg", Encode("LanguageConfig", {}));
    partial.Put("NameConfig_txtpkg", Encode("NameConfig", {}));
    DataManager::Instance().LoadAllData(partial, [this](const std::any&) { ++completions; });
    // SceneConfig was not put into this source, so its delivery adds nothing and the count stops
    // at 3.
    for (const auto& name : DataManager::TXT_NAME_ARRAY) partial.Deliver(name);
    EXPECT_EQ(DataManager::Instance().LoadCount(), 3);
    EXPECT_EQ(completions, 0);
}

TEST_F(DataManagerTest, CallbackNamesAreChecked) {
    engine::LogCapture log;
    LoadAll();
    // Calls the callback directly, past the source. The LoadAll before it set the count to 0, so
    // the check below shows that neither bad name was counted.
    DataManager::Instance().LoadTxtCallBack(1, "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Load txtname is null!"));
    DataManager::Instance().LoadTxtCallBack(1, "Other_txtpkg");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Other_txtpkg"));
    EXPECT_EQ(DataManager::Instance().LoadCount(), 0);

    EXPECT_EQ(DataManager::FindEnum("ItemConfig_txtpkg"), 0);
    EXPECT_EQ(DataManager::FindEnum("NameConfig_txtpkg"), 3);
    // The match is case-sensitive, and a name that is not found gives 4, one past the last valid
    // index.
    EXPECT_EQ(DataManager::FindEnum("nameconfig_txtpkg"), 4);
    EXPECT_EQ(DataManager::FindEnum(""), 4);
}
