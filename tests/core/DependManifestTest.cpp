/*
 * Checks how DependResourceManager turns manifest text into a map from package name to dependency
 * names, both from a string and from the file in the data folder. The map lives as long as the
 * process and parsing adds to it, so records from earlier calls still count.
 */
#include <gtest/gtest.h>

#include "core/DependResourceManager.h"
#include "core/FilePath.h"
#include "core/FileUtils.h"
#include "core/GlobalVariable.h"
#include "engine/core/LogCapture.h"
#include "engine/testing/TempFolder.h"

// The manager is one per process: each case uses names of its own.
TEST(DependManifest, RecordsSplitOnDollarColonAndHash) {
    auto& dm = DependResourceManager::Instance();
    // "$" separates records, ":" ends the package name and "#" separates dependencies. A record
    // without a colon is kept with an empty list.
    dm.ParseDependInfo("m1_uipkg:a_atlaspkg#b_texpkg$m2_uipkg");
    EXPECT_EQ(dm.DependsData().at("m1_uipkg"), (std::vector<std::string>{"a_atlaspkg", "b_texpkg"}));
    EXPECT_TRUE(dm.DependsData().at("m2_uipkg").empty());
}

TEST(DependManifest, UnsafeNamesAreRefusedAndARepeatedNameStopsTheReading) {
    auto& dm = DependResourceManager::Instance();
    engine::LogCapture log;
    // Three of the four records are refused, with one error each: u1 for a dependency that climbs
    // out of its folder, "/abs_uipkg" for its leading slash and u3 for its backslash. The good u2
    // between them is still read.
    dm.ParseDependInfo("u1_uipkg:../../x_texpkg$u2_uipkg:ok_texpkg$/abs_uipkg$u3\\_uipkg");
    EXPECT_EQ(dm.DependsData().count("u1_uipkg"), 0u);
    EXPECT_EQ(dm.DependsData().count("/abs_uipkg"), 0u);
    EXPECT_EQ(dm.DependsData().count("u3\\_uipkg"), 0u);
    EXPECT_EQ(dm.DependsData().at("u2_uipkg"), (std::vector<std::string>{"ok_texpkg"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
    // u2_uipkg is known from the previous call, so a repeat is noticed across calls as well.
    EXPECT_THROW(dm.ParseDependInfo("r1_uipkg$u2_uipkg$r2_uipkg"), std::runtime_error);
    EXPECT_EQ(dm.DependsData().count("r1_uipkg"), 1u);  // records before it stay
    EXPECT_EQ(dm.DependsData().count("r2_uipkg"), 0u);
}

TEST(DependManifest, MissingManifestOnlyWarns) {
    engine::TempFolder data(true);
    engine::LogCapture log;
    DependResourceManager::Instance().InitDependInfo();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "DependResourceManager   data==null"));
    ASSERT_TRUE(FileUtils::SaveStringFile(
        FilePath::GetDataFilePath(GlobalVariable::Resource_AssetBundle_Depends_Name), "f1_uipkg:f2_texpkg"));
    // After the missing file only gave a warning, a second call picks up the manifest that now
    // exists.
    DependResourceManager::Instance().InitDependInfo();
    EXPECT_EQ(DependResourceManager::Instance().DependsData().at("f1_uipkg"),
              (std::vector<std::string>{"f2_texpkg"}));
}

// The manifest comes from the update flow: bytes that look like a UTF-16 mark are names, not an
// encoding to convert from.
TEST(DependManifest, TheManifestIsReadAsTheBytesItHolds) {
    engine::TempFolder data(true);
    // The literal is split because a hex escape takes every hex digit after it, and "b1" would be
    // read as part of "\xFF".
    const std::string name = "\xFE\xFF" "b1_uipkg";
    ASSERT_TRUE(FileUtils::SaveStringFile(FilePath::GetDataFilePath(GlobalVariable::Resource_AssetBundle_Depends_Name),
                                          name + ":b2_texpkg$b3_uipkg"));
    DependResourceManager::Instance().InitDependInfo();
    EXPECT_EQ(DependResourceManager::Instance().DependsData().at(name), (std::vector<std::string>{"b2_texpkg"}));
    EXPECT_EQ(DependResourceManager::Instance().DependsData().count("b3_uipkg"), 1u);
}
