#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/SmallDisk.h"
#include "engine/testing/TempFolder.h"
#include "tests/app/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using app_test::ChildProcess;
using namespace std::chrono_literals;

// Long enough for the game to load its tables and open the title screen headless.
constexpr const char* kFrames = "400";
constexpr auto kLimit = 60s;

std::vector<std::string> Game(std::vector<std::string> args) {
    args.insert(args.begin(), SHELTER_EXE);
    args.insert(args.begin() + 1, "--headless");
    return args;
}

void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

struct FolderCase {
    const char* what;
    bool fromEnvironment;
};

// A data folder that cannot be made: said on stderr with the folder, the reason and the way out,
// and the process ends at once with a failure status instead of sitting on the loading screen.
class DataFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderTest, AFolderThatCannotBeMadeEndsTheGameWithTheFolderAndTheWayOut) {
    engine::TempFolder scratch;
    engine::SmallDisk readOnly(64 * 1024);
    readOnly.SetReadOnly(true);
    WriteText(scratch.path() / "a-file", "not a folder");
    const std::vector<fs::path> folders = {readOnly.path() / "shelter", scratch.path() / "a-file" / "shelter"};
    for (const fs::path& folder : folders) {
        SCOPED_TRACE(folder.string());
        std::unique_ptr<ChildProcess> game;
        if (GetParam().fromEnvironment)
            game = std::make_unique<ChildProcess>(Game({"--frames", kFrames}),
                                                  std::vector<std::string>{"SHELTER_DATA_DIR=" + folder.string()});
        else
            game = std::make_unique<ChildProcess>(Game({"--frames", kFrames, "--data-dir", folder.string()}));
        ASSERT_TRUE(game->Wait(kLimit));
        EXPECT_NE(game->exitCode(), 0) << game->errors();
        EXPECT_NE(game->errors().find(folder.string()), std::string::npos) << game->errors();
        EXPECT_NE(game->errors().find("--data-dir"), std::string::npos) << game->errors();
        EXPECT_NE(game->errors().find("SHELTER_DATA_DIR"), std::string::npos) << game->errors();
        EXPECT_NE(game->errors().find("The save folder cannot be created"), std::string::npos) << game->errors();
        EXPECT_FALSE(fs::exists(folder));
    }
}

INSTANTIATE_TEST_SUITE_P(Both, DataFolderTest,
                         ::testing::Values(FolderCase{"--data-dir", false}, FolderCase{"SHELTER_DATA_DIR", true}),
                         [](const auto& info) { return info.param.fromEnvironment ? "Environment" : "Option"; });

// Two copies on one data folder: the second says the folder is in use and ends with a failure
// status, leaving the first running; a copy on another folder runs as usual.
TEST(DataFolderLockTest, ASecondCopyOnTheSameFolderIsTurnedAwayAndOneOnAnotherRuns) {
    engine::TempFolder shared;
    engine::TempFolder other;
    ChildProcess first(Game({"--frames", "100000", "--data-dir", shared.path().string()}));
    // The first copy holds the lock once its folder is prepared.
    for (int i = 0; i < 200 && !fs::exists(shared.path() / "shelter.lock"); ++i) std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(fs::exists(shared.path() / "shelter.lock")) << first.errors();
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(first.running()) << first.errors();

    ChildProcess second(Game({"--frames", kFrames, "--data-dir", shared.path().string()}));
    ASSERT_TRUE(second.Wait(kLimit));
    EXPECT_NE(second.exitCode(), 0);
    EXPECT_NE(second.errors().find("in use by another running copy"), std::string::npos) << second.errors();
    EXPECT_NE(second.errors().find(shared.path().string()), std::string::npos) << second.errors();

    ChildProcess elsewhere(Game({"--frames", "60", "--data-dir", other.path().string()}));
    ASSERT_TRUE(elsewhere.Wait(kLimit));
    EXPECT_EQ(elsewhere.exitCode(), 0) << elsewhere.errors();

    ASSERT_TRUE(first.Stop(kLimit));
    EXPECT_EQ(first.exitCode(), 0) << first.errors();
    // With the first copy gone the folder is free again.
    ChildProcess after(Game({"--frames", "30", "--data-dir", shared.path().string()}));
    ASSERT_TRUE(after.Wait(kLimit));
    EXPECT_EQ(after.exitCode(), 0) << after.errors();
}

struct ContentCase {
    const char* what;
    const char* file;      // relative to the content folder
    const char* contents;  // nullptr: the file is removed
};

// Essential content that cannot load ends the game with the file named and a failure status.
class EssentialContentTest : public ::testing::TestWithParam<ContentCase> {};

TEST_P(EssentialContentTest, MissingOrDamagedEssentialContentIsNamedAndEndsTheGame) {
    const ContentCase& c = GetParam();
    engine::TempFolder scratch;
    const fs::path content = scratch.path() / "content";
    fs::copy(SHELTER_CONTENT_DIR, content, fs::copy_options::recursive);
    const fs::path file = content / c.file;
    if (c.contents == nullptr)
        ASSERT_TRUE(fs::remove(file)) << file;
    else
        WriteText(file, c.contents);
    ChildProcess game(Game({"--frames", kFrames, "--content-dir", content.string(), "--data-dir",
                            (scratch.path() / "data").string()}));
    ASSERT_TRUE(game.Wait(kLimit));
    EXPECT_NE(game.exitCode(), 0) << game.errors();
    EXPECT_NE(game.errors().find("A game file is missing or damaged"), std::string::npos) << game.errors();
    EXPECT_NE(game.errors().find(c.contents == nullptr ? std::string(c.file).substr(0, std::string(c.file).rfind('.'))
                                                       : file.string()),
              std::string::npos)
        << game.errors();
}

INSTANTIATE_TEST_SUITE_P(
    Files, EssentialContentTest,
    ::testing::Values(ContentCase{"TitleLayoutDamaged", "BuildResData/ResUI/UIPKG/LoginUI_uipkg.json", "{\"name\": "},
                      ContentCase{"TitleLayoutMissing", "BuildResData/ResUI/UIPKG/LoginUI_uipkg.json", nullptr},
                      ContentCase{"StartSceneDamaged", "scenes/StartScene.json", "[{\"name\": \"x\""},
                      ContentCase{"MainSceneMissing", "scenes/MainScene.json", nullptr},
                      ContentCase{"ItemTableDamaged", "ResTxt/ItemConfig_txtpkg.bytes", "\x19\xff\xff\xff\xff\x0f"}),
    [](const auto& info) { return info.param.what; });

// A sound that cannot be read is optional: the game goes on without it.
TEST(OptionalContentTest, ADamagedSoundLeavesTheGameRunning) {
    engine::TempFolder scratch;
    const fs::path content = scratch.path() / "content";
    fs::copy(SHELTER_CONTENT_DIR, content, fs::copy_options::recursive);
    WriteText(content / "BuildResData/ResSound/bg_login_soundpkg.ogg", "OggS broken");
    ChildProcess game(Game({"--frames", "200", "--content-dir", content.string(), "--data-dir",
                            (scratch.path() / "data").string()}));
    ASSERT_TRUE(game.Wait(kLimit));
    EXPECT_EQ(game.exitCode(), 0) << game.errors();
}

}  // namespace
