/*
 * Drives four label components frame by frame and checks the text and colour they leave on a
 * UILabel. The fixture builds a one-object scene from JSON, keeps the object in go_ and lets time
 * pass through the TestDriver. Build has to run before Get or After, since both read go_. Time
 * adds up within a test, so an expected text depends on all the frames run since the build.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestDriver.h"
#include "engine/ui/UILabel.h"
#include "flow/GameModule.h"
#include "ui/UILabelCount.h"
#include "ui/UILabelLoadingEffect.h"
#include "ui/UILabelTimeCount.h"
#include "ui/UILabelTimeUpDownCount.h"

namespace {

// One label with the component under test, built from a layout as a screen would carry it.
class CountingLabelsTest : public ::testing::Test {
protected:
    void SetUp() override { GameModule::Register(); }

    // Boots a new scene on every call, so a test may build several labels in turn. Both arguments
    // go into the JSON unescaped: component must be a whole JSON object, and text must hold no
    // quotes or backslashes.
    engine::UILabel* Build(const std::string& component, const std::string& text = "") {
        driver_.Boot();
        driver_.BootJson(R"({"objects": [{"name": "clock", "components": [
            {"type": "UILabel", "text": ")" +
                         text + R"("}, )" + component + "]}]}");
        go_ = driver_.FindAny("clock");
        return go_->GetComponent<engine::UILabel>();
    }
    template <class T>
    T* Get() {
        return go_->GetComponent<T>();
    }
    // The label's text after the given time (1/32 s frames).
    std::string After(double seconds) {
        driver_.RunFor(seconds);
        return go_->GetComponent<engine::UILabel>()->text;
    }

    engine::TestDriver driver_;
    engine::GameObject* go_ = nullptr;
};

}  // namespace

// Speed is the step per frame, and the last step is cut to land on the target: 95 + 10 would be
// 105, but the label shows 100. Downward, 7 goes to 5, then 3, and stays. Text that is not wholly
// a number, such as 12x, is left alone.
TEST_F(CountingLabelsTest, CountRollsTowardItsTargetWithoutPassingIt) {
    struct Case {
        const char* start;
        int aim, speed;
        std::vector<std::string> frames;
    };
    const std::vector<Case> cases = {
        {"95", 100, 10, {"100", "100"}}, {"7", 3, 2, {"5", "3", "3"}}, {"0", 2, 1, {"1", "2", "2"}},
        {"abc", 5, 1, {"abc"}},          {"12x", 5, 1, {"12x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        engine::UILabel* label = Build(R"({"type": "UILabelCount", "AimNum": )" + std::to_string(c.aim) +
                                           R"(, "Speed": )" + std::to_string(c.speed) + "}",
                                       c.start);
        for (const std::string& expected : c.frames) {
            driver_.Step();
            EXPECT_EQ(label->text, expected);
        }
    }
}

TEST_F(CountingLabelsTest, LoadingDotsStepEveryTenFramesInAHundredFrameCycle) {
    engine::UILabel* label = Build(R"({"type": "UILabelLoadingEffect"})", "x");
    std::vector<std::string> seen;
    for (int frame = 1; frame <= 200; ++frame) {
        driver_.Step();
        // Samples lie in the middle of each ten-frame step: frame 5 reads entry 0, frame 65 entry
        // 6 and frame 105 entry 0 again.
        if (frame % 10 == 5) seen.push_back(label->text);
    }
    const std::vector<std::string> cycle = {"Loading",       "Loading.",     "Loading..",     "Loading...",
                                            "Loading....",   "Loading.....", "Loading......", "Loading......",
                                            "Loading......", "Loading......"};
    std::vector<std::string> twice = cycle;
    twice.insert(twice.end(), cycle.begin(), cycle.end());
    EXPECT_EQ(seen, twice);
}

TEST_F(CountingLabelsTest, CountDownBlinksItsLastTenSecondsAndStopsAtZero) {
    engine::UILabel* label = Build(R"({"type": "UILabelTimeCount"})");
    EXPECT_EQ(label->text, "00:00");
    Get<UILabelTimeCount>()->CountDownStart(10);
    // Refreshes come on the first frame and then every 17 frames (past half a second).
    EXPECT_EQ(After(1.0 / 32), "00:11");
    EXPECT_EQ(After(16.0 / 32), "00:11");
    EXPECT_EQ(After(1.0 / 32), "00:10");
    EXPECT_TRUE(label->color == engine::Color::white());
    EXPECT_EQ(After(34.0 / 32), "00:09");  // 1.625 s: the first blink, white
    EXPECT_TRUE(label->color == engine::Color::white());
    EXPECT_EQ(After(17.0 / 32), "00:09");
    EXPECT_TRUE(label->color == engine::Color::red());
    EXPECT_EQ(After(17.0 / 32), "00:08");
    EXPECT_TRUE(label->color == engine::Color::white());
    EXPECT_EQ(After(10.0), "00:00");
    // Which colour the blink has reached depends on the number of refreshes, so it is noted and
    // compared with the colour one refresh later.
    const bool red = label->color == engine::Color::red();
    EXPECT_EQ(After(17.0 / 32), "00:00");
    EXPECT_NE(label->color == engine::Color::red(), red) << "still blinking at zero";
}

TEST_F(CountingLabelsTest, CountUpShowsMinutesAndPausesWhenStopped) {
    engine::UILabel* label = Build(R"({"type": "UILabelTimeCount"})");
    auto* clock = Get<UILabelTimeCount>();
    clock->CountStart();
    // 66 s are 2112 frames, and the last refresh falls on frame 1 + 124 * 17 = 2109, at 65.9 s;
    // the part second is dropped.
    EXPECT_EQ(After(66), "01:05");
    clock->CountStop();
    EXPECT_EQ(After(30), "01:05");
    clock->CountResume();
    // Writing startTime moves the clock directly. 0.6 s is longer than the 17-frame gap (0.53 s),
    // so a refresh is sure to fall inside.
    clock->startTime = 599.9f;
    EXPECT_EQ(After(0.6), "10:00");
    // Minutes do not carry into hours: 4530 s are 75 * 60 + 30.
    clock->startTime = 4530;
    EXPECT_EQ(After(0.6), "75:30");
    EXPECT_FALSE(label->text.empty());
}

TEST_F(CountingLabelsTest, UpDownClockFormatsHoursAndBareCounts) {
    struct Shown {
        int seconds;
        const char* text;
    };
    for (const Shown& s : std::vector<Shown>{{0, "00:00:00"},
                                             {-5, "00:00:00"},
                                             {65, "00:01:05"},
                                             {35999, "09:59:59"},
                                             {36000, "10:00:00"},
                                             {123 * 3600 + 245, "123:04:05"}}) {
        EXPECT_EQ(UILabelTimeUpDownCount::ClockText(s.seconds), s.text) << s.seconds;
    }

    engine::UILabel* label = Build(R"({"type": "UILabelTimeUpDownCount"})", "old");
    EXPECT_EQ(label->text, "");
    auto* clock = Get<UILabelTimeUpDownCount>();
    clock->SetTipString("Left: ");
    clock->SetTimeDown(59);
    EXPECT_EQ(After(1.0 / 32), "Left: 00:00:59");
    EXPECT_EQ(After(60), "Left: 00:00:00") << "down stops at zero";
    clock->SetOnlyMinute();
    clock->SetTimeDown(59);
    // Bare minutes are rounded up: with some 58 s left the label shows 1, not 0.
    EXPECT_EQ(After(0.6), "Left: 1");
    clock->SetOnlySecond();
    clock->bOnlyMinute = false;
    clock->SetMax(3);
    clock->SetTimeDown(5);
    EXPECT_EQ(After(0.6), "Left: 3");
    clock->SetTimeUp(10);
    clock->AddTime(5);
    EXPECT_EQ(After(0.6), "Left: 3") << "capped";
    clock->SetMax(0);
    // With the cap lifted, the count that ran on behind it appears: 10 + 5 + about 1.2 s gives 16.
    EXPECT_EQ(After(0.6), "Left: 16");
}
