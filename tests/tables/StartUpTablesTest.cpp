// The start-up path: the four built table files through the resource manager and the asset cache.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/AssetManager.h"
#include "core/ResourceManager.h"
#include "engine/core/FatalError.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ProcessInstances.h"
#include "engine/io/Resources.h"
#include "tables/DataManager.h"
#include "tables/Language.h"
#include "tables/ResourceTableSource.h"

namespace {

namespace fs = std::filesystem;

// Puts the content root, the data directory and the process-wide instances into a known state
// around each test, since all of them are shared by the whole test process.
class StartUpTables : public ::testing::Test {
protected:
    void SetUp() override {
        // The build encodes the tables into <build>/content; the test binary lives in <build>/tests.
        built_ = fs::canonical("/proc/self/exe").parent_path().parent_path() / "content";
        // A failed assertion here ends SetUp and skips the test body, but TearDown still runs.
        ASSERT_TRUE(fs::exists(built_ / "ResTxt" / "ItemConfig_txtpkg.bytes")) << "tables not built at " << built_;
        // The process id keeps test processes that run at the same time out of each other's
        // directory. Only the path is made here; the damaged-table test creates the folders below
        // it.
        dataDir_ = fs::temp_directory_path() / ("shelter_startup_" + std::to_string(::getpid()));
        setenv("SHELTER_DATA_DIR", dataDir_.c_str(), 1);
        // Read before the root is changed, or TearDown would put built_ back instead of the
        // earlier root.
        previousRoot_ = engine::Resources::contentRoot();
        engine::Resources::SetContentRoot(built_);
        // A fresh asset cache and registry: an earlier test's cached files must not answer.
        engine::ProcessInstances::DropAll();
        engine::FatalError::Reset();
    }
    void TearDown() override {
        engine::ProcessInstances::DropAll();
        engine::FatalError::Reset();
        // previousRoot_ is also empty when SetUp stopped at its first assertion, and then there is
        // nothing to put back.
        if (!previousRoot_.empty()) engine::Resources::SetContentRoot(previousRoot_);
        // With an error code, remove_all reports a failure instead of throwing out of TearDown. A
        // directory that was never created is no error.
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }

    // Loads the four tables, stepping the asset cache; the number of completions.
    int LoadThroughTheCache() {
        int done = 0;
        DataManager::Instance().LoadAllData([&](const std::any&) { ++done; });
        // Ends at the completion, at a fatal error or after five frames, so a load that never
        // finishes gives 0 instead of hanging the test.
        for (int frame = 0; frame < 5 && done == 0 && !engine::FatalError::raised(); ++frame)
            AssetManager::Instance().Update(1.0f / 32, frame / 32.0f);
        return done;
    }

    fs::path built_;
    fs::path dataDir_;
    fs::path previousRoot_;
};

}  // namespace

TEST_F(StartUpTables, TheFourShippedTablesLoadThroughTheResourceManager) {
    // Captures from before the request, so that errors logged while asking for the tables count
    // too.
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
    // ASSERT rather than EXPECT, because the next line dereferences the row.
    ASSERT_NE(dm.GetItemConfig(40), nullptr);
    EXPECT_EQ(dm.GetItemConfig(40)->Type(), 2);
    ASSERT_NE(dm.GetSceneConfig(93), nullptr);
    EXPECT_EQ(dm.GetSceneConfig(93)->Map_id(), 32);
    EXPECT_NE(dm.GetNameConfig(99), nullptr);
    EXPECT_EQ(Language::GetLanguage(Language::queren), "确定");
}

TEST_F(StartUpTables, TheTablesReadTheAssetCachesOwnBytesWithoutACopy) {
    ASSERT_EQ(LoadThroughTheCache(), 1);
    ResourceTableSource source;
    for (const std::string& name : DataManager::TXT_NAME_ARRAY) {
        const std::string* cached = ResourceManager::Instance().GetBytesResource(name);
        ASSERT_NE(cached, nullptr) << name;
        const auto bytes = source.Bytes(name);
        ASSERT_TRUE(bytes.has_value()) << name;
        // Compares addresses, not contents: a copy would hold equal bytes and still fail here.
        EXPECT_EQ(static_cast<const void*>(bytes->bytes.data()), static_cast<const void*>(cached->data()))
            << name;
        EXPECT_EQ(bytes->bytes.size(), cached->size()) << name;
        // The owner is the cached asset itself, which a table read from it keeps alive.
        EXPECT_EQ(bytes->owner.get(), ResourceManager::Instance().GetResource(name).get()) << name;
    }
    EXPECT_EQ(source.Bytes("Unknown_txtpkg"), std::nullopt);
}

TEST_F(StartUpTables, ADamagedShippedTableStopsStartUpNamingItsFile) {
    struct Case {
        const char* what;
        // Takes the bytes by value, so each case damages a fresh copy of the whole file and the
        // damage does not add up.
        std::function<std::string(std::string)> damage;
        const char* reason;
    };
    const Case cases[] = {
        {"cut in half", [](std::string b) { return b.substr(0, b.size() / 2); }, "end of data"},
        {"one byte left", [](std::string b) { return b.substr(0, 1); }, "end of data"},
        // The rows' list announces one element of compact type 14, which does not exist.
        {"rows of an unknown type", [](std::string) { return std::string("\x19\x1e"); },
         "unknown compact type 14"},
    };
    const fs::path real = built_ / "ResTxt" / "LanguageConfig_txtpkg.bytes";
    std::ifstream in(real, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const auto& c : cases) {
        // SetUp runs once per test, not per case. Without this the files cached by the previous
        // case could answer, and its raised error would end LoadThroughTheCache before the first
        // step.
        engine::ProcessInstances::DropAll();
        engine::FatalError::Reset();
        const fs::path root = dataDir_ / "content";
        // The copy below refuses to overwrite existing files, so the previous case's folder has to
        // go first.
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(built_ / "ResTxt", root / "ResTxt");
        // The temporary stream closes at the end of the statement, so the damaged file is complete
        // on disk before the load reads it.
        std::ofstream(root / "ResTxt" / "LanguageConfig_txtpkg.bytes", std::ios::binary | std::ios::trunc)
            << c.damage(whole);
        engine::Resources::SetContentRoot(root);
        engine::LogCapture log;
        // One damaged table out of four is enough to keep the completion from being called.
        EXPECT_EQ(LoadThroughTheCache(), 0) << c.what;
        ASSERT_TRUE(engine::FatalError::raised()) << c.what;
        const auto report = engine::FatalError::report();
        EXPECT_EQ(report.kind, engine::FatalError::Kind::ContentUnusable) << c.what;
        EXPECT_NE(report.subject.find("LanguageConfig_txtpkg.bytes"), std::string::npos) << report.subject;
        EXPECT_NE(report.reason.find(std::string("damaged: ") + c.reason), std::string::npos)
            << report.reason;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LanguageConfig_txtpkg")) << c.what;
    }
}
