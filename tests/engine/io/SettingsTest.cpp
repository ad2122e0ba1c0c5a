/*
 * Checks that settings survive restarts, interrupted writes, corrupt files and failed writes, and
 * how the data folder is chosen. Setters change the value in memory and write the file at once,
 * going through a temporary file that is then renamed. Reload() discards the memory and reads the
 * disk again, so it stands in for a restart. The fixture gives each test a folder of its own,
 * where files are planted to imitate what a crash leaves behind.
 */
#include "engine/io/Settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/LogCapture.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/testing/TempFolder.h"

namespace engine {
namespace {

// A file that cannot be opened gives an empty string, the same as an empty file, so existence has
// to be checked separately.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces any earlier content. The stream closes on return, so the text is on disk before the
// next Reload().
void WriteFile(const std::filesystem::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

class SettingsTest : public ::testing::Test {
protected:
    TempFolder data{true};
    std::filesystem::path file() const { return data.path() / "settings.json"; }
};

TEST_F(SettingsTest, MissingKeysReadDefaultsAndKindsDoNotMix) {
    EXPECT_EQ(Settings::GetInt("day1"), 0);
    EXPECT_EQ(Settings::GetString("Music"), "");
    EXPECT_EQ(Settings::GetInt("day1", 7), 7);
    EXPECT_FALSE(Settings::HasKey("day1"));

    Settings::SetString("Music", "0");
    EXPECT_EQ(Settings::GetInt("Music"), 0);  // a string key read as int is the default
    Settings::SetInt("Music", 3);             // and setting the other kind replaces it
    // The integer took the place of the string under the same key, so asking for a string now
    // gives the default passed in.
    EXPECT_EQ(Settings::GetString("Music", "x"), "x");
    EXPECT_EQ(Settings::GetInt("Music"), 3);
}

TEST_F(SettingsTest, ValuesSurviveARestart) {
    Settings::SetInt("lader_3", 1);
    Settings::SetInt("neg", -5);
    Settings::SetString("name1", "王小明");
    Settings::SetString("gone", "x");
    Settings::DeleteKey("gone");

    // No Save() comes before this: each set and the delete must have reached the disk by
    // themselves.
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("lader_3"), 1);
    EXPECT_EQ(Settings::GetInt("neg"), -5);
    EXPECT_EQ(Settings::GetString("name1"), "王小明");
    EXPECT_FALSE(Settings::HasKey("gone"));
    EXPECT_EQ(Settings::FilePath(), file());
}

TEST_F(SettingsTest, CrashBeforeRenameKeepsThePreviousValues) {
    Settings::SetInt("day2", 14);
    // A write that died half way: the temp file is partial, the real file untouched.
    WriteFile(AtomicFile::TempPath(file()), "{\"day2\": 1");
    LogCapture capture;
    // A complete settings file exists, so the partial temp file is ignored and removed. The set
    // that follows shows that writing still works afterwards.
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("day2"), 14);
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPath(file())));
    Settings::SetInt("day3", 2);
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("day2"), 14);
    EXPECT_EQ(Settings::GetInt("day3"), 2);
}

TEST_F(SettingsTest, FirstWriteStoppedBeforeItsRenameIsRecoveredWhenComplete) {
    // There is no settings file, only a temp file that parses, so it is taken over under the real
    // name.
    WriteFile(AtomicFile::TempPath(file()), "{\"Language\": 3}");
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("Language"), 3);
    EXPECT_TRUE(std::filesystem::exists(file()));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPath(file())));

    // The real file is removed so that the cut-short temp file is all there is. It is deleted and
    // the key reads as missing.
    std::filesystem::remove(file());
    WriteFile(AtomicFile::TempPath(file()), "{\"Language\": ");  // cut short: nothing to recover
    Settings::Reload();
    EXPECT_FALSE(Settings::HasKey("Language"));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPath(file())));
}

TEST_F(SettingsTest, CorruptFileIsLoggedAndKeptAsideNeverOverwritten) {
    // An object cut short, valid JSON that is not an object, and bytes that are not JSON at all.
    for (const char* bad : {"{\"Music\": \"1\"", "[1,2,3]", "\x01\x02garbage"}) {
        SCOPED_TRACE(bad);
        WriteFile(file(), bad);
        LogCapture capture;
        // Moves the bad file aside under the next free number. The set below then creates a new
        // settings.json, which the next round overwrites with its own bad text, so three rounds
        // leave copies 1 to 3.
        Settings::Reload();
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "settings.json"));
        EXPECT_FALSE(Settings::HasKey("Music"));
        Settings::SetString("Sound", "1");  // must not overwrite the kept copy
    }
    for (int n = 1; n <= 3; ++n) {
        std::filesystem::path aside = file();
        aside += ".corrupt-" + std::to_string(n);
        ASSERT_TRUE(std::filesystem::exists(aside)) << aside;
    }
    std::filesystem::path first = file();
    first += ".corrupt-1";
    // The first copy must still hold its original bytes after two more rounds, so later copies
    // take new numbers and replace nothing.
    EXPECT_EQ(ReadFile(first), "{\"Music\": \"1\"");
    Settings::Reload();
    EXPECT_EQ(Settings::GetString("Sound"), "1");
}

TEST_F(SettingsTest, FailedWriteIsLoggedAndRetriedBySave) {
    Settings::SetInt("a", 1);
    // Block the temp file name with a folder so the next write cannot open it.
    std::filesystem::create_directory(AtomicFile::TempPath(file()));
    {
        LogCapture capture;
        // The write fails, yet the new value stays in memory. Save() tries again and reports false
        // for as long as the folder is in the way.
        Settings::SetInt("a", 2);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "settings.json"));
        EXPECT_FALSE(Settings::Save());
    }
    EXPECT_EQ(Settings::GetInt("a"), 2);
    std::filesystem::remove(AtomicFile::TempPath(file()));
    EXPECT_TRUE(Settings::Save());
    // Reading back from disk proves that the retry wrote the 2 and not just that memory still had
    // it.
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("a"), 2);
}

TEST(DataFolderTest, ResolutionOrder) {
    struct Env {
        const char* name;
        const char* saved;
    };
    auto save = [](const char* n) {
        const char* v = std::getenv(n);
        // "\x01" marks a variable that was not set, since an empty value is a state of its own and
        // must be restored as such. The value is copied because a later setenv may invalidate the
        // pointer from getenv.
        return v ? std::string(v) : std::string("\x01");
    };
    const std::string home = save("HOME"), xdg = save("XDG_DATA_HOME"), sh = save("SHELTER_DATA_DIR");
    auto restore = [](const char* n, const std::string& v) {
        if (v == "\x01")
            unsetenv(n);
        else
            setenv(n, v.c_str(), 1);
    };
    // An override outranks every variable, so it has to go first. The steps below then add sources
    // from weakest to strongest: HOME, XDG_DATA_HOME, SHELTER_DATA_DIR, override.
    DataFolder::SetOverride({});
    setenv("HOME", "/h", 1);
    unsetenv("XDG_DATA_HOME");
    unsetenv("SHELTER_DATA_DIR");
    EXPECT_EQ(DataFolder::Resolve(), "/h/.local/share/shelter");
    setenv("XDG_DATA_HOME", "", 1);  // empty counts as unset
    EXPECT_EQ(DataFolder::Resolve(), "/h/.local/share/shelter");
    setenv("XDG_DATA_HOME", "/x", 1);
    EXPECT_EQ(DataFolder::Resolve(), "/x/shelter");
    // This folder is used as it stands, while the XDG one gets /shelter appended.
    setenv("SHELTER_DATA_DIR", "/s", 1);
    EXPECT_EQ(DataFolder::Resolve(), "/s");
    DataFolder::SetOverride("/o");
    EXPECT_EQ(DataFolder::Resolve(), "/o");
    DataFolder::SetOverride({});
    // The checks above are EXPECTs, which carry on after a failure, so the environment is put back
    // even when one of them fails.
    restore("HOME", home);
    restore("XDG_DATA_HOME", xdg);
    restore("SHELTER_DATA_DIR", sh);
}

TEST(DataFolderTest, PathCreatesTheFolder) {
    TempFolder tmp;
    // Neither a nor b exists yet, so Path() has to create both levels, whereas Resolve() above
    // only names a folder.
    DataFolder::SetOverride(tmp.path() / "a" / "b");
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder::Path()));
    DataFolder::SetOverride({});
}

}  // namespace
}  // namespace engine
