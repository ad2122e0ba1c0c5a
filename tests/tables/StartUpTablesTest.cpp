// The start-up path: the four built table files through the resource manager and the asset cache.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>

#include "core/AssetManager.h"
#include "engine/core/LogCapture.h"
#include "engine/io/Resources.h"
#include "tables/DataManager.h"
#include "tables/Language.h"

namespace {

namespace fs = std::filesystem;

class StartUpTables : public ::testing::Test {
protected:
    void SetUp() override {
        // The build encodes the tables into <build>/content; the test binary lives in <build>/tests.
        built_ = fs::canonical("/proc/self/exe").parent_path().parent_path() / "content";
        if (!fs::exists(built_ / "ResTxt" / "ItemConfig_txtpkg.bytes")) GTEST_SKIP() << "tables not built";
        dataDir_ = fs::temp_directory_path() / ("shelter_startup_" + std::to_string(::getpid()));
        setenv("SHELTER_DATA_DIR", dataDir_.c_str(), 1);
        previousRoot_ = engine::Resources::contentRoot();
        engine::Resources::SetContentRoot(built_);
    }
    void TearDown() override {
        if (!previousRoot_.empty()) engine::Resources::SetContentRoot(previousRoot_);
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }

    fs::path built_;
    fs::path dataDir_;
    fs::path previousRoot_;
};

}  // namespace

TEST_F(StartUpTables, TheFourShippedTablesLoadThroughTheResourceManager) {
    engine::LogCapture log;
    int done = 0;
    DataManager::Instance().LoadAllData([&](const std::any& param) {
        EXPECT_FALSE(param.has_value());
        ++done;
    });
    EXPECT_EQ(done, 0) << "tables arrive from the asset cache's step, not inside the request";
    for (int frame = 0; frame < 5 && done == 0; ++frame)
        AssetManager::Instance().Update(1.0f / 32, frame / 32.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(DataManager::Instance().LoadCount(), 4);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    auto& dm = DataManager::Instance();
    ASSERT_NE(dm.GetItemConfig(40), nullptr);
    EXPECT_EQ(dm.GetItemConfig(40)->Type(), 2);
    ASSERT_NE(dm.GetSceneConfig(93), nullptr);
    EXPECT_EQ(dm.GetSceneConfig(93)->Map_id(), 32);
    EXPECT_NE(dm.GetNameConfig(99), nullptr);
    EXPECT_EQ(Language::GetLanguage(Language::queren), "确定");
}
