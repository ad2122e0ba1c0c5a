/*
 * Checks how asset names and relative paths are judged, and how text files are saved, loaded and
 * decoded on a real disk. The path rules are tables of names with the expected answer. The file
 * tests work in a temporary folder, write through FileUtils or a plain stream, and read the result
 * back. Where a failure is expected, the log is captured too, because the return value alone does
 * not tell what went wrong.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/FilePath.h"
#include "core/FileUtils.h"
#include "engine/core/LogCapture.h"
#include "engine/io/AtomicFile.h"
#include "engine/testing/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Reads the raw bytes without FileUtils, so a fault in saving cannot be hidden by a matching fault
// in loading. A file that cannot be opened gives an empty string.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(FilePath, AssetTypeComesFromTheSuffixAfterTheLastUnderscore) {
    struct Case {
        const char* name;
        EAssetType type;
    };
    // Max is the answer for an unknown type. The suffix must match as a whole but in either case:
    // UIPKG counts as UI, while soundpkgs and soundpkg.wav match nothing.
    const Case cases[] = {
        {"ItemConfig_txtpkg", EAssetType::Txt},
        {"bg1_soundpkg", EAssetType::Sound},
        {"Hero_modelpkg", EAssetType::Model},
        {"eff_ui_HudText_effectpkg", EAssetType::Effect},
        {"_uipkg", EAssetType::UI},
        {"LoadingUI_UIPKG", EAssetType::UI},
        {"theme_musicpkg", EAssetType::Music},
        {"a_luapkg", EAssetType::Lua},
        {"a_anipkg", EAssetType::Animation},
        {"a_scenepkg", EAssetType::Scene},
        {"a_iconpkg", EAssetType::Icon},
        {"a_versionpkg", EAssetType::Version},
        {"a_texpkg", EAssetType::Texture},
        {"a_moviepkg", EAssetType::Movie},
        {"a_fontpkg", EAssetType::Font},
        {"a_atlaspkg", EAssetType::Atlas},
        {"noUnderscore", EAssetType::Max},
        {"ends_", EAssetType::Max},
        {"", EAssetType::Max},
        {"bg1_soundpkg.wav", EAssetType::Max},
        {"x_soundpkgs", EAssetType::Max},
    };
    for (const Case& c : cases) EXPECT_EQ(FilePath::GetAssetType(c.name), c.type) << c.name;
}

TEST(FilePath, UnsafeNamesAreRejected) {
    struct Case {
        std::string name;
        bool safe;
    };
    // Two dots are refused only as a whole path segment, so a..b_uipkg passes and dir/.. does not.
    // The name with a zero byte needs its length of 9, since a plain literal would end there and
    // test just "a".
    const Case cases[] = {
        {"ItemConfig_txtpkg", true},
        {"ResBundle/Depends.assetBundle", true},
        {"a..b_uipkg", true},
        {"", false},
        {"..", false},
        {"../secret_txtpkg", false},
        {"ResTxt/../../x", false},
        {"dir/..", false},
        {"/etc/passwd", false},
        {"a\\b_uipkg", false},
        {std::string("a\0b_uipkg", 9), false},
    };
    for (const Case& c : cases) EXPECT_EQ(FilePath::IsSafeRelativePath(c.name), c.safe) << c.name;
}

TEST(FilePath, DataFilesLiveInTheAndroidFolderOfTheDataFolder) {
    engine::TempFolder data(true);
    const std::string root = data.path().string();
    EXPECT_EQ(FilePath::GetDataFilePath("GameData1.byte"), root + "/android/GameData1.byte");
    const std::string folder = FilePath::GetDataFilePath("");
    EXPECT_EQ(folder, root + "/android/");
    FileUtils::ensureFolder(folder);
    EXPECT_TRUE(fs::is_directory(root + "/android"));
}

TEST(FileUtils, SaveOverALongerFileLeavesOnlyTheNewTextAndNoTempFile) {
    engine::TempFolder dir;
    const std::string path = (dir.path() / "sub" / "f.txt").string();
    // The sub folder does not exist yet, so this save has to create it as well.
    ASSERT_TRUE(FileUtils::SaveStringFile(path, "a much longer first text"));
    ASSERT_TRUE(FileUtils::SaveStringFile(path, "short"));
    EXPECT_EQ(ReadAll(path), "short");
    EXPECT_EQ(FileUtils::LoadStringFile(path), "short");
    int files = 0;
    // A leftover temporary file beside f.txt would raise the count to 2.
    for (const auto& e : fs::directory_iterator(dir.path() / "sub")) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST(FileUtils, FailedWriteIsLoggedAndKeepsTheOldFile) {
    engine::TempFolder dir;
    const std::string path = (dir.path() / "keep.txt").string();
    ASSERT_TRUE(FileUtils::SaveStringFile(path, "old"));
    // A folder squatting on the temporary name makes the write fail before the rename.
    fs::create_directories(engine::AtomicFile::TempPath(path) / "x");
    engine::LogCapture log;
    EXPECT_FALSE(FileUtils::SaveStringFile(path, "new"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SaveFile failed path=" + path));
    // A file in place of the folder part fails too.
    EXPECT_FALSE(FileUtils::SaveStringFile(path + "/inner.txt", "new"));
    EXPECT_EQ(ReadAll(path), "old");
}

TEST(FileUtils, LoadStringFileOfAMissingPathWarnsOnceAndGivesEmpty) {
    engine::TempFolder dir;
    const std::string missing = (dir.path() / "none.txt").string();
    engine::LogCapture log;
    EXPECT_EQ(FileUtils::LoadStringFile(missing), "");
    // Counted before LoadByteFile runs, so the single warning belongs to LoadStringFile alone.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("LoadStringFile. Path Inexistent: " + missing));
    EXPECT_FALSE(FileUtils::LoadByteFile(missing).has_value());
    FileUtils::DeleteFile(missing);  // deleting a missing file does nothing
}

TEST(FileUtils, TextDecodingHonoursByteOrderMarks) {
    engine::TempFolder dir;
    struct Case {
        std::string bytes;
        std::string text;
    };
    // The marks select UTF-8, UTF-16 little-endian and UTF-16 big-endian, and are dropped from the
    // text. In the second case 2D 4E is U+4E2D, which is E4 B8 AD in UTF-8. Its literal is split
    // after FE because the hex escape would otherwise swallow the A that follows.
    const Case cases[] = {
        {"\xEF\xBB\xBFplain", "plain"},
        {std::string("\xFF\xFE"
                     "A\0\x2D\x4E",
                     6),
         "A\xE4\xB8\xAD"},
        {std::string("\xFE\xFF\0A", 4), "A"},
        {"no mark", "no mark"},
    };
    int i = 0;
    for (const Case& c : cases) {
        const std::string path = (dir.path() / ("t" + std::to_string(i++))).string();
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before it is loaded.
        std::ofstream(path, std::ios::binary) << c.bytes;
        EXPECT_EQ(FileUtils::LoadStringFile(path), c.text);
    }
}
