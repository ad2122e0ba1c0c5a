/*
 * Checks the search for graphics device nodes against a temporary folder standing in for /dev,
 * filled with ordinary files, so only names and places can count.
 */
#include "engine/backend/sdl/GraphicsDevices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/testing/TempFolder.h"

namespace engine {
namespace {

TEST(GraphicsDevicesTest, FindsDrmAndNvidiaNodesOnly) {
    struct Case {
        std::vector<std::string> files;
        bool present;
    };
    const Case cases[] = {
        {{}, false},
        {{"null", "tty0", "dri/by-path"}, false},
        {{"dri/card0"}, true},
        {{"dri/renderD128"}, true},
        {{"nvidia0", "nvidiactl"}, true},
        {{"video0", "fb0"}, false},
    };
    for (const Case& c : cases) {
        // A new folder per case, so nodes from one case cannot satisfy the next.
        TempFolder dev;
        for (const std::string& f : c.files) {
            const auto path = dev.path() / f;
            // ofstream makes no folders, so "dri" has to exist before "dri/card0" is opened.
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path).put('\n');
        }
        EXPECT_EQ(GraphicsDevices::AnyPresent(dev.path()), c.present) << ::testing::PrintToString(c.files);
    }
}

}  // namespace
}  // namespace engine
