/*
 * Checks that the sleep timeout set through Time reaches the attached backend at the next engine
 * step, headless or SDL window. The setting and the engine are shared by the whole process, hence
 * the resets around each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The frame loop hands the screen-sleep setting to the backend every frame.
class ScreenAwakeTest : public ::testing::Test {
protected:
    // The first check below expects the system's own setting, so nothing may be left over from an
    // earlier test.
    void SetUp() override { Engine::Instance().Reset(); }
    void TearDown() override {
        Engine::Instance().SetBackend(nullptr);
        Engine::Instance().Reset();
    }
    static void Step() { Engine::Instance().Step(1.0 / 32.0); }
};

TEST_F(ScreenAwakeTest, HeadlessScreenFollowsTheSleepSetting) {
    HeadlessBackend screen;
    Engine::Instance().SetBackend(&screen);
    Step();
    EXPECT_FALSE(screen.screenKeptAwake());  // the system's own setting at start
    Time::SetSleepTimeout(Time::kNeverSleep);
    Step();
    EXPECT_TRUE(screen.screenKeptAwake());
    // A finite timeout counts like the system setting: the screen is not kept awake.
    Time::SetSleepTimeout(30);
    Step();
    EXPECT_FALSE(screen.screenKeptAwake());
}

TEST_F(ScreenAwakeTest, WindowForbidsTheScreensaverWhileTheScreenNeverSleeps) {
    SdlBackend::Options options;
    options.hidden = true;
    options.audio = false;
    std::unique_ptr<SdlBackend> sdl = SdlBackend::Create(options);
    ASSERT_NE(sdl, nullptr);
    Engine::Instance().SetBackend(sdl.get());
    Time::SetSleepTimeout(Time::kSystemSetting);
    Step();
    EXPECT_TRUE(sdl->screenSaverAllowed());
    Time::SetSleepTimeout(Time::kNeverSleep);
    Step();
    EXPECT_FALSE(sdl->screenSaverAllowed());
    Time::SetSleepTimeout(Time::kSystemSetting);
    Step();
    EXPECT_TRUE(sdl->screenSaverAllowed());
    // Detached while the window still exists; the local pointer destroys it when the body ends.
    Engine::Instance().SetBackend(nullptr);
}

}  // namespace
}  // namespace engine
