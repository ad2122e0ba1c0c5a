/*
 * Checks TimeControl's clock arithmetic against a fixed wall clock and time zone, so the results
 * don't depend on the machine. The fixture hands both to the process-wide instance, At() moves the
 * clock between checks, and TearDown undoes it all. Values are in milliseconds: the clock is
 * rounded to them, shifted to local time, then counted from a settable start.
 */
#include "core/TimeControl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

namespace {

using namespace std::chrono;
using DateTime = TimeControl::DateTime;

// 2026-12-29 12:00:00 UTC in seconds since 1970.
constexpr std::int64_t kNoonUtc = 1798545600;
constexpr std::int64_t kEpoch = TimeControl::kUnixEpochMilliseconds;

// A fixed wall clock in a zone two hours east of UTC (one hour east before 1990).
class TimeControlTest : public ::testing::Test {
protected:
    // The second function gives the zone's offset for the moment it is asked about, which lets the
    // tests tell the offset at a given date from the offset now.
    void SetUp() override {
        tc().SetClocks([this] { return now; },
                       [](system_clock::time_point at) {
                           return at < system_clock::time_point(seconds(631152000)) ? hours(1) : hours(2);
                       });
    }
    void TearDown() override {
        // The clock function captures this fixture, so it must be taken out before the fixture is
        // destroyed; the start values are reset because the instance outlives the test.
        tc().SetClocks(nullptr, nullptr);
        tc().SetM_startTime(DateTime{});
        tc().SetServerStartTime(0);
    }
    static TimeControl& tc() { return TimeControl::Instance(); }
    void At(std::int64_t utcSeconds, microseconds extra = microseconds(0)) {
        now = system_clock::time_point(seconds(utcSeconds)) + extra;
    }
    system_clock::time_point now{seconds(kNoonUtc)};
};

}  // namespace

TEST_F(TimeControlTest, StartValueIsTheUtcMillisecondsRoundedToEven) {
    // Exact halves go to the even millisecond: 0.5 ms gives 0 and 1.5 ms gives 2. Either side of a
    // half the nearest wins: 1.499 gives 1 and 2.501 gives 3.
    const struct {
        microseconds extra;
        std::int64_t millis;
    } cases[] = {
        {microseconds(500), 0}, {microseconds(1500), 2}, {microseconds(1499), 1}, {microseconds(2501), 3}};
    for (const auto& c : cases) {
        At(kNoonUtc, c.extra);
        tc().InitializeTimecontrol();
        EXPECT_EQ(tc().Now(), kNoonUtc * 1000 + c.millis) << c.extra.count() << " us";
    }
}

TEST_F(TimeControlTest, NowTimeCountsFromTheStartValueToTheLocalTimePlusTheServerStart) {
    At(kNoonUtc, microseconds(1500));
    const std::int64_t localNoon = kEpoch + (kNoonUtc + 2 * 3600) * 1000;  // 14:00 local
    // The start value is never set: the count runs from the zero date.
    EXPECT_EQ(tc().M_startTime(), DateTime{});
    // The 1500 us round to 2 ms here as well, after the two-hour shift to local time.
    EXPECT_EQ(tc().NowTime(), localNoon + 2);
    tc().SetM_startTime(DateTime{kEpoch, DateTime::Kind::Unspecified});
    tc().SetServerStartTime(40);
    // Counting from 1970 removes kEpoch, but the 7200 s of zone offset stay in: this is local
    // time, not a Unix time. The server start of 40 ms is added on top.
    EXPECT_EQ(tc().NowTime(), (kNoonUtc + 7200) * 1000 + 2 + 40);
}

TEST_F(TimeControlTest, NowDateTimeAddsWholeSecondsOfNowTimeAndTheHoursToNineteenSeventy) {
    At(kNoonUtc, microseconds(999600));  // 12:00:00.9996 rounds to 12:00:01.000
    tc().SetM_startTime(DateTime{kEpoch, DateTime::Kind::Utc});
    const std::int64_t nowTime = (kNoonUtc + 7200 + 1) * 1000;
    ASSERT_EQ(tc().NowTime(), nowTime);
    // The result is Unspecified even though the start date was set as Utc.
    EXPECT_EQ(tc().NowDateTime(0), (DateTime{kEpoch + nowTime, DateTime::Kind::Unspecified}));
    // Hours may be fractional or negative: 1.5 h adds 5400000 ms and -0.25 h takes away 900000.
    EXPECT_EQ(tc().NowDateTime(1.5).milliseconds, kEpoch + nowTime + 5400000);
    EXPECT_EQ(tc().NowDateTime(-0.25).milliseconds, kEpoch + nowTime - 900000);
    At(kNoonUtc, microseconds(700400));  // the part below a whole second is dropped
    // 700.4 ms rounds to 700, which is then cut to 0, so the result lies one full second before
    // the earlier one.
    EXPECT_EQ(tc().NowDateTime(0).milliseconds, kEpoch + nowTime - 1000);
}

TEST_F(TimeControlTest, ToUnixTimeTakesLocalAndUnspecifiedDatesToUtc) {
    const std::int64_t noon = kEpoch + kNoonUtc * 1000;
    // At this date the zone is one hour east, so the result is 86400000 - 3600000 = 82800000.
    // Using the current two-hour offset would give 79200000 and fail.
    const std::int64_t oldNoon = kEpoch + 86400000;  // 1970-01-02 00:00 as a wall-clock time
    const struct {
        DateTime date;
        std::int64_t unix;
    } cases[] = {
        {{noon, DateTime::Kind::Utc}, kNoonUtc * 1000},
        {{noon, DateTime::Kind::Local}, (kNoonUtc - 7200) * 1000},
        {{noon, DateTime::Kind::Unspecified}, (kNoonUtc - 7200) * 1000},
        {{oldNoon, DateTime::Kind::Local}, 86400000 - 3600000},  // the zone's offset at that date
        {{kEpoch, DateTime::Kind::Utc}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tc().ToUnixTime(c.date), c.unix)
            << c.date.milliseconds << " kind " << static_cast<int>(c.date.kind);
    }
}
