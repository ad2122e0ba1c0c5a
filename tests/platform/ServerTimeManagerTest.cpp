#include <gtest/gtest.h>

#include <climits>

#include "platform/ServerTimeManager.h"

namespace {

// Seconds from 1970-01-01 of a calendar moment, for building server times.
int64_t Epoch(int y, int mo, int d, int h, int mi, int s) {
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    return static_cast<int64_t>(timegm(&t));
}

class ServerClock : public ::testing::Test {
protected:
    void SetUp() override {
        clock = &ServerTimeManager::Instance();
        clock->SetTickSource([this] { return tick; });
    }
    void TearDown() override {
        clock->SetTickSource({});
        clock->SetLocalDateSource({});
    }
    // Sets the server time so that the zone clock reads the given moment.
    void ZoneAt(int y, int mo, int d, int h, int mi, int s, int zone = 0) {
        const int64_t target = Epoch(y, mo, d, h, mi, s);
        clock->SetServerTime(static_cast<int32_t>(target - 946580400 - zone * 3600), zone);
    }

    ServerTimeManager* clock = nullptr;
    int32_t tick = 0;
};

TEST(ServerClockWeekDay, KimLarsenTable) {
    struct Case {
        int y, m, d, expected;
    };
    const Case cases[] = {
        {2024, 3, 1, 5}, {2024, 1, 1, 1}, {2024, 2, 29, 4},
        {2000, 1, 1, 6}, {1970, 1, 1, 4}, {2023, 12, 31, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ServerTimeManager::CaculateWeekDay(c.y, c.m, c.d), c.expected)
            << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST_F(ServerClock, CountsForwardWithTheTickCounter) {
    tick = 123000;
    clock->SetServerTime(5000, 8);
    EXPECT_EQ(clock->GetCurrentServerTime(), 5000);
    tick += 10000;
    EXPECT_EQ(clock->GetCurrentServerTime(), 5010);
    tick += 999;
    EXPECT_EQ(clock->GetCurrentServerTime(), 5010) << "whole seconds of the counter";
}

TEST_F(ServerClock, SumsWrapInsteadOfOverflowing) {
    tick = 0;
    clock->SetServerTime(INT_MAX - 1000, 0);
    tick = 5000 * 1000;
    EXPECT_EQ(clock->GetCurrentServerTime(),
              static_cast<int32_t>(int64_t{INT_MAX} - 1000 + 5000 - (int64_t{1} << 32)));

    // The counter itself wrapping: the clock jumps back by 2^32 ms worth of whole seconds.
    tick = INT_MAX - 500;
    clock->SetServerTime(1000, 0);
    tick = INT_MIN + 500;
    EXPECT_EQ(clock->GetCurrentServerTime(), (INT_MIN + 500) / 1000 + 1000 - (INT_MAX - 500) / 1000);
    // Huge zones wrap too.
    clock->SetServerTime(0, INT_MAX);
    (void)clock->GetWeekDay();
    (void)clock->GetDataTimeInfo(INT_MAX);
}

TEST_F(ServerClock, TimeLeftInTheServerDay) {
    struct Case {
        int h, m, s;
        int32_t left;
        const char* text;
    };
    const Case cases[] = {
        {13, 59, 30, 36030, "10:00:30"}, {23, 59, 59, 1, "00:00:01"},  {0, 0, 0, 86400, "24:00:00"},
        {14, 0, 1, 35999, "09:59:59"},   {23, 50, 0, 600, "00:10:00"},
    };
    for (const auto& c : cases) {
        ZoneAt(2024, 1, 1, c.h, c.m, c.s, 8);
        EXPECT_EQ(clock->GetTodayLastSecond(), c.left) << c.text;
        EXPECT_EQ(clock->GetTodayLastTime(), c.text);
        EXPECT_EQ(clock->GetTodayTimeStamp(), clock->GetCurrentServerTime() + c.left);
    }
}

TEST_F(ServerClock, WeekDayAndMonthOfTheZoneClock) {
    ZoneAt(2024, 3, 1, 12, 0, 0, 8);
    EXPECT_EQ(clock->GetWeekDay(), 5);
    EXPECT_EQ(clock->GetCurrentMonth(), 3);
    // The same server second in another zone can fall on another day.
    ZoneAt(2024, 2, 29, 23, 30, 0, 0);
    EXPECT_EQ(clock->GetWeekDay(), 4);
    EXPECT_EQ(clock->GetCurrentMonth(), 2);
    clock->SetServerTime(clock->ServerTime, 1);
    EXPECT_EQ(clock->GetWeekDay(), 5);
    EXPECT_EQ(clock->GetCurrentMonth(), 3);
}

TEST_F(ServerClock, DateFieldsOfAGivenSecondUseTheOtherOffset) {
    tick = 0;
    clock->SetServerTime(0, 8);
    // 0 + 8 h + 946598400 s is 1999-12-31 08:00.
    EXPECT_EQ(clock->GetDataTimeInfo(0), (std::array<int32_t, 5>{1999, 12, 31, 8, 0}));
    const auto t = Epoch(2024, 2, 29, 17, 45, 0) - 946598400 - 8 * 3600;
    EXPECT_EQ(clock->GetDataTimeInfo(static_cast<int32_t>(t)), (std::array<int32_t, 5>{2024, 2, 29, 17, 45}));
}

TEST_F(ServerClock, DateOfSecondsWithoutZone) {
    const auto a = ServerTimeManager::GetDateTimeBySeconds(86400.0 * 365 + 3661.5);
    EXPECT_EQ(a.year, 1971);
    EXPECT_EQ(a.month, 1);
    EXPECT_EQ(a.day, 1);
    EXPECT_EQ(a.hour, 1);
    EXPECT_EQ(a.minute, 1);
    EXPECT_EQ(a.second, 1);
    const auto b = ServerTimeManager::GetDateTimeBySeconds(-1);
    EXPECT_EQ(b.year, 1969);
    EXPECT_EQ(b.month, 12);
    EXPECT_EQ(b.day, 31);
    EXPECT_EQ(b.second, 59);
}

TEST_F(ServerClock, ClientDayIgnoresTheServer) {
    clock->SetLocalDateSource([] {
        std::tm t{};
        t.tm_mday = 17;
        return t;
    });
    ZoneAt(2024, 1, 1, 1, 0, 0, 8);
    EXPECT_EQ(clock->GetClientDay(), 17);
    clock->SetServerTime(999999, -5);
    EXPECT_EQ(clock->GetClientDay(), 17);
}

}  // namespace
