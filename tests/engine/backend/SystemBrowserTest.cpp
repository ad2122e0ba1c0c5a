/*
 * Checks how an address reaches the desktop's xdg-open: the search along a list of folders, the
 * launch with the address as its argument, the logged failure when no opener is found, and the
 * same path taken through the window's link handler. The tests put their own files named xdg-open
 * into temporary folders, and PathFor points the process's PATH at them for as long as the call
 * under test needs it.
 */
#include "engine/backend/sdl/SystemBrowser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/WebLink.h"
#include "engine/testing/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& file, const std::string& text, bool executable) {
    // The unnamed stream is closed at the end of this statement. The text is therefore on disk,
    // and the file no longer open for writing, before it is made executable and run.
    std::ofstream(file) << text;
    fs::permissions(file, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
}

// PATH set for the scope of one case, put back after it.
class PathFor {
public:
    explicit PathFor(const std::string& value) {
        // Copied at once, because setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv("PATH")) old_ = old;
        setenv("PATH", value.c_str(), 1);
    }
    ~PathFor() {
        if (old_)
            setenv("PATH", old_->c_str(), 1);
        else
            unsetenv("PATH");
    }
    // A copy would put the old PATH back a second time, possibly over a newer value.
    PathFor(const PathFor&) = delete;
    PathFor& operator=(const PathFor&) = delete;

private:
    // Empty when PATH was not set at all, which differs from set to an empty string; the
    // destructor then unsets it again.
    std::optional<std::string> old_;
};

TEST(SystemBrowserTest, TheOpenerIsTheFirstExecutableOfItsNameOnThePath) {
    TempFolder folder;
    const fs::path a = folder.path() / "a";
    const fs::path b = folder.path() / "b";
    fs::create_directories(a);
    fs::create_directories(b);
    WriteFile(a / "xdg-open", "#!/bin/sh\n", false);  // present but not executable
    WriteFile(b / "xdg-open", "#!/bin/sh\n", true);
    fs::create_directories(folder.path() / "c" / "xdg-open");  // a folder of that name
    struct Case {
        const char* what;
        std::string dirs;
        fs::path expected;
    };
    // The case with all three folders walks past c, where the name is a folder, and a, where the
    // file cannot run, before it finds the one in b. An empty expected path means nothing was
    // found.
    const Case cases[] = {
        {"no path at all", "", {}},
        {"a folder without it", folder.path().string(), {}},
        {"only a file that cannot run", a.string(), {}},
        {"only a folder of that name", (folder.path() / "c").string(), {}},
        {"the runnable one after the others", (folder.path() / "c").string() + ":" + a.string() + ":" + b.string(),
         b / "xdg-open"},
        {"empty entries skipped", "::" + b.string() + ":", b / "xdg-open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SystemBrowser::FindOnPath("xdg-open", c.dirs), c.expected);
    }
}

// Without an opener on the path nothing can show the page: the failure is logged, not swallowed.
TEST(SystemBrowserTest, NoOpenerOnThePathIsAnErrorNamingTheAddress) {
    TempFolder folder;
    LogCapture log;
    // Starts as the opposite of the expected result, so the check proves that Open returned false.
    bool opened = true;
    {
        PathFor path(folder.path().string());
        opened = SystemBrowser::Open("file:///tmp/agreement/en.html");
    }
    EXPECT_FALSE(opened);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SystemBrowser.Open: no xdg-open on PATH, cannot open "
                                              "file:///tmp/agreement/en.html"));
}

TEST(SystemBrowserTest, AnOpenerOnThePathIsHandedTheAddress) {
    TempFolder folder;
    const fs::path seen = folder.path() / "seen.txt";
    // The script writes to a .part file and then renames it, so seen.txt appears only once it is
    // complete and the wait below cannot read half an address.
    WriteFile(folder.path() / "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + seen.string() + ".part'\nmv '" +
                                              seen.string() + ".part' '" + seen.string() + "'\n",
              true);
    LogCapture log;
    bool opened = false;
    {
        // The test's folder comes first so that its xdg-open is the one found; the system folders
        // follow because the script needs mv.
        PathFor path(folder.path().string() + ":/usr/bin:/bin");
        opened = SystemBrowser::Open("https://example.org/terms");
    }
    EXPECT_TRUE(opened);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // The opener runs on its own: wait for what it wrote.
    for (int i = 0; i < 200 && !fs::exists(seen); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::ifstream in(seen);
    const std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(got, "https://example.org/terms");
}

// Through the window's own link handler, as the title's agreement button opens its page: a desktop
// without an opener says so.
TEST(SystemBrowserTest, TheWindowsLinkHandlerReportsAMissingOpener) {
    SdlBackend::Options options;
    options.hidden = true;
    options.audio = false;
    auto window = SdlBackend::Create(options);
    ASSERT_NE(window, nullptr);
    TempFolder folder;
    const fs::path page = folder.path() / "page.html";
    WriteFile(page, "<html></html>", false);
    LogCapture log;
    {
        PathFor path(folder.path().string());
        WebLink::OpenFile(page);
    }
    // Only the start of the address is matched, since the rest depends on the temporary folder.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SystemBrowser.Open: no xdg-open on PATH, cannot open file://"));
    window.reset();
    WebLink::ClearOpened();
}

}  // namespace
}  // namespace engine
