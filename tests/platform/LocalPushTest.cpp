/*
 * Checks how LocalPushManager turns a wall-clock target into a delay and which plugin calls it
 * makes to schedule or cancel a notification. Two clocks are replaced: the local one decides the
 * delay, and the UTC one gives the base to which that delay is added. Tests that look at plugin
 * calls create a RecordingNotificationPlugin, which installs itself for its own lifetime, and
 * compare the recorded calls in order.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestDriver.h"
#include "platform/LocalPushManager.h"
#include "platform/NotificationManager.h"
#include "tests/platform/RecordingNotificationPlugin.h"

namespace {

using platform_test::RecordingNotificationPlugin;
using Arg = NotificationPlugin::Arg;

// Fills in just the weekday (0 is Sunday) and the time of day. The date fields stay zero, so code
// that reads this clock can rely on these four values alone.
std::tm At(int wday, int h, int m, int s) {
    std::tm t{};
    t.tm_wday = wday;
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_sec = s;
    return t;
}

class LocalPush : public ::testing::Test {
protected:
    void SetUp() override {
        driver.Boot();
        engine::GameObject::Create("AppMain");
        push = LocalPushManager::GetInstance();
        ASSERT_NE(push, nullptr);
    }
    // The clocks are set through static calls and would outlast the fixture, so both get an empty
    // function here to keep a fixed time out of the next test.
    void TearDown() override {
        LocalPushManager::SetLocalClock({});
        NotificationManager::SetUtcClock({});
    }
    void ClockAt(int wday, int h, int m, int s) {
        LocalPushManager::SetLocalClock([=] { return At(wday, h, m, s); });
    }

    engine::TestDriver driver;
    LocalPushManager* push = nullptr;
};

// Milliseconds, the unit in which DelayTime answers and in which show times and intervals reach
// the plugin.
constexpr int64_t kMin = 60 * 1000;
constexpr int64_t kHour = 60 * kMin;
constexpr int64_t kDay = 24 * kHour;

TEST_F(LocalPush, DelayTimeTable) {
    struct Case {
        const char* name;
        int wday, h, m, s;
        // A week of 0 asks for a daily time, and 1 to 6 name a weekday as tm_wday counts them. The
        // minute may go past 59.
        int hour, minute, week;
        int64_t expected;
    };
    // A target equal to the current time counts as past and moves on a full day. Minute 61 of hour
    // 10 means 11:01:00, which is 90 seconds after 10:59:30. A weekday already past wraps into
    // next week: from Wednesday 10:00 to Tuesday 12:00 is 6 days and 2 hours.
    const Case cases[] = {
        {"daily 9:00 at 08:30:15", 3, 8, 30, 15, 9, 0, 0, 29 * kMin + 45 * 1000},
        {"daily 9:00 at 09:00:10 is tomorrow", 3, 9, 0, 10, 9, 0, 0, 23 * kHour + 59 * kMin + 50 * 1000},
        {"daily 9:00 at 09:00:00 is tomorrow", 3, 9, 0, 0, 9, 0, 0, kDay},
        {"daily 9:00 at 21:10:00", 3, 21, 10, 0, 9, 0, 0, 11 * kHour + 50 * kMin},
        {"minute 61 at 10:59:30", 3, 10, 59, 30, 10, 61, 0, 90 * 1000},
        {"Tuesday 12:00 on Wednesday 10:00", 3, 10, 0, 0, 12, 0, 2, 6 * kDay + 2 * kHour},
        {"Tuesday 12:00 on Tuesday 13:00", 2, 13, 0, 0, 12, 0, 2, 6 * kDay + 23 * kHour},
        {"Tuesday 12:00 on Tuesday 11:00", 2, 11, 0, 0, 12, 0, 2, kHour},
        {"Thursday 12:00 on Monday 13:00", 1, 13, 0, 0, 12, 0, 4, 2 * kDay + 23 * kHour},
        {"Monday 8:00 on Saturday 9:00", 6, 9, 0, 0, 8, 0, 1, kDay + 23 * kHour},
        {"Saturday 8:00 on Sunday 7:00", 0, 7, 0, 0, 8, 0, 6, 6 * kDay + kHour},
    };
    for (const auto& c : cases) {
        ClockAt(c.wday, c.h, c.m, c.s);
        EXPECT_EQ(push->DelayTime(c.hour, c.minute, c.week), c.expected) << c.name;
    }
}

TEST_F(LocalPush, BuildsTheGamesNotificationAndSchedulesItOnce) {
    RecordingNotificationPlugin plugin;
    NotificationManager::SetUtcClock([] { return int64_t{1700000000000}; });
    ClockAt(3, 8, 30, 0);
    push->RegisterLocalPush(1, "title", "text", 9, 0);
    // One push makes seven calls: "new", five settings and the final "showNotification". A later
    // test counts back by this number.
    ASSERT_EQ(plugin.calls.size(), 7u);
    EXPECT_EQ(plugin.calls[0].method, "new");
    EXPECT_EQ(plugin.calls[0].args, (std::vector<Arg>{std::string("title"), std::string("text")}));
    EXPECT_EQ(plugin.calls[1].method, "enableSound");
    EXPECT_EQ(plugin.calls[1].args, std::vector<Arg>{true});
    EXPECT_EQ(plugin.calls[2].method, "setVibrate");
    EXPECT_EQ(plugin.calls[2].args, (std::vector<Arg>{std::vector<int64_t>{200, 100, 100, 200, 200, 100}}));
    EXPECT_EQ(plugin.calls[3].method, "setLights");
    EXPECT_EQ(plugin.calls[3].args,
              (std::vector<Arg>{static_cast<int32_t>(0xFFFF0000u), int32_t{500}, int32_t{500}}));
    EXPECT_EQ(plugin.calls[4].method, "setSticky");
    EXPECT_EQ(plugin.calls[4].args, std::vector<Arg>{false});
    EXPECT_EQ(plugin.calls[5].method, "setWhen");
    EXPECT_EQ(plugin.calls[5].args, std::vector<Arg>{int64_t{0}});
    EXPECT_EQ(plugin.calls[6].target, 0);
    EXPECT_EQ(plugin.calls[6].method, "showNotification");
    // The show time is the UTC clock plus the 30 minutes from 08:30 to 09:00. A push without
    // repetition carries -1 as its interval.
    EXPECT_EQ(plugin.calls[6].args, (std::vector<Arg>{int32_t{1}, NotificationPlugin::ObjectRef{1},
                                                      int64_t{1700000000000} + 30 * kMin, int64_t{-1}}));
}

TEST_F(LocalPush, RepeatAndTestPushCarryTheirInterval) {
    RecordingNotificationPlugin plugin;
    NotificationManager::SetUtcClock([] { return int64_t{0}; });
    ClockAt(2, 11, 0, 0);
    push->RegisterRepeatLocalPush(5, "t", "c", 12, 0, 2, 7 * kDay);
    // With the UTC clock at zero the show time equals the delay, here the hour from Tuesday 11:00
    // to 12:00.
    EXPECT_EQ(plugin.calls.back().args, (std::vector<Arg>{int32_t{5}, NotificationPlugin::ObjectRef{1},
                                                          int64_t{kHour}, int64_t{7 * kDay}}));
    ClockAt(2, 10, 59, 30);
    push->RetisterTestPush();
    // Seven calls back from the end is the "new" call of this second notification, whose handle is
    // therefore 2.
    EXPECT_EQ(plugin.calls[plugin.calls.size() - 7].args,
              (std::vector<Arg>{std::string("local 测试"), std::string("每隔十分钟发一次")}));
    EXPECT_EQ(plugin.calls.back().args, (std::vector<Arg>{int32_t{100}, NotificationPlugin::ObjectRef{2},
                                                          int64_t{90 * 1000}, int64_t{600000}}));
}

TEST_F(LocalPush, SwitchesAndCancelling) {
    RecordingNotificationPlugin plugin;
    // These three types switch flags and make no plugin call, as the empty call list further down
    // confirms.
    push->SetLocalPush(1, false);
    push->SetLocalPush(2, false);
    push->SetLocalPush(3, false);
    EXPECT_FALSE(push->physical_get);
    EXPECT_FALSE(push->physical_full);
    EXPECT_FALSE(push->guild);
    push->SetLocalPush(100, true);
    push->SetLocalPush(7, false);
    EXPECT_TRUE(plugin.calls.empty()) << "only type 100 with false cancels";
    push->SetLocalPush(100, false);
    ASSERT_EQ(plugin.calls.size(), 1u);
    EXPECT_EQ(plugin.calls[0].method, "cancelAll");
    EXPECT_TRUE(plugin.calls[0].args.empty());
}

TEST_F(LocalPush, WithoutAPluginNothingIsCalledAndOneComponentServes) {
    ClockAt(3, 8, 0, 0);
    // With no plugin installed, scheduling and cancelling both have to return quietly.
    push->RegisterLocalPush(1, "a", "b", 9, 0);
    push->CancelAllLocalPush();
    EXPECT_FALSE(Notification("a", "b").PluginObject().has_value());
    EXPECT_EQ(LocalPushManager::GetInstance(), push);
    EXPECT_EQ(engine::GameObject::Find("AppMain")->GetComponents<LocalPushManager>().size(), 1u);
    // Alpha moves from the last place to the top byte: red 12, green 34, blue 56 and alpha 78
    // become 78123456.
    EXPECT_EQ(Notification::PackArgb(Color32{0x12, 0x34, 0x56, 0x78}), 0x78123456u);
}

}  // namespace
