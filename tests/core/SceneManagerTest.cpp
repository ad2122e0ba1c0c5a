#include "core/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/testing/TestDriver.h"

TEST(SceneManager, ResourceModeReportsProgressThenFinishBeforeReturning) {
    engine::TestDriver driver;
    std::vector<std::string> order;
    SceneInfo info(
        "NoSuchLevel", [&] { order.push_back("finish"); },
        [&](float p) { order.push_back("progress " + std::to_string(p)); });
    engine::LogCapture log;
    EXPECT_EQ(SceneManager::Instance().CreateScene(info), -1);
    EXPECT_EQ(order, (std::vector<std::string>{"progress 1.000000", "finish"}));
    // Without the root component the load cannot start: that is said.
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "SceneManager CreateScene without AppMain name=NoSuchLevel"));
    SceneManager::Instance().ReleaseScene(-1);  // nothing kept: nothing happens
    EXPECT_EQ(SceneManager::Instance().GetSceneInfo(-1), nullptr);
}
