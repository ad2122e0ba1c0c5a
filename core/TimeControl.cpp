/*
 * Serves frame times from the engine's clock and dates from a wall clock and zone that can be
 * replaced. The constructor goes through SetClocks, which puts the system's functions in place of
 * empty ones, so the date methods can call both without a test. Date sums are done in
 * milliseconds, with kUnixEpochMilliseconds as the bridge between the zero date and 1970.
 */
#include "core/TimeControl.h"

#include <cmath>
#include <ctime>

#include "engine/core/Time.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::system_clock;

system_clock::time_point SystemUtcNow() {
    return system_clock::now();
}

std::chrono::seconds SystemLocalOffset(system_clock::time_point at) {
    std::time_t t = system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is in seconds east of UTC with daylight saving included, so two hours ahead gives
    // 7200.
    return std::chrono::seconds(local.tm_gmtoff);
}

// Whole milliseconds since 1970, rounded to the nearest, ties to even.
std::int64_t RoundedMillis(system_clock::time_point at) {
    return std::chrono::round<milliseconds>(at.time_since_epoch()).count();
}

}  // namespace

TimeControl::TimeControl() {
    SetClocks(nullptr, nullptr);
}

void TimeControl::SetClocks(UtcClock utcNow, ZoneOffset localOffset) {
    utcNow_ = utcNow ? std::move(utcNow) : UtcClock(SystemUtcNow);
    localOffset_ = localOffset ? std::move(localOffset) : ZoneOffset(SystemLocalOffset);
}

void TimeControl::InitializeTimecontrol() {
    // A snapshot: Now() keeps returning this value until the next call.
    m_Now = RoundedMillis(utcNow_());
}

float TimeControl::GetTime() const {
    return engine::Time::time();
}

float TimeControl::GetRealTime() const {
    return engine::Time::realtimeSinceStartup();
}

float TimeControl::GetDeltaTime() const {
    return engine::Time::deltaTime();
}

void TimeControl::SetTimeScale(float fScale) {
    engine::Time::SetTimeScale(m_bDoubleSpeed ? fScale * 2 : fScale);
}

void TimeControl::ToggleDoubleSpeed() {
    // The factor depends on the old flag, so the flag flips afterwards. A scale of 1.5 goes to 3
    // and back to 1.5.
    engine::Time::SetTimeScale(engine::Time::timeScale() * (m_bDoubleSpeed ? 0.5f : 2.0f));
    m_bDoubleSpeed = !m_bDoubleSpeed;
}

std::int64_t TimeControl::NowTime() const {
    const system_clock::time_point utc = utcNow_();
    // The zone offset makes this a local wall-clock count from the zero date, the scale on which
    // m_startTime is subtracted.
    const std::int64_t local = kUnixEpochMilliseconds + RoundedMillis(utc + localOffset_(utc));
    return local - m_startTime.milliseconds + m_ServerStartTime;
}

std::int64_t TimeControl::ToUnixTime(DateTime date) const {
    std::int64_t utc = date.milliseconds;
    if (date.kind != DateTime::Kind::Utc) {
        // The zone's offset at that wall-clock time.
        const system_clock::time_point wall{milliseconds(date.milliseconds - kUnixEpochMilliseconds)};
        // With an offset of two hours, an unspecified 1970-01-01 12:00 gives 43200000 - 7200000 =
        // 36000000.
        utc -= std::chrono::duration_cast<milliseconds>(localOffset_(wall)).count();
    }
    return utc - kUnixEpochMilliseconds;
}

TimeControl::DateTime TimeControl::NowDateTime(double AddHours) const {
    // The division drops the milliseconds, so 1999 counts as 1 second. AddHours is turned into
    // milliseconds and keeps its fraction: 0.5 adds 1800000.
    const std::int64_t wholeSeconds = NowTime() / 1000;
    const std::int64_t hours = std::llround(AddHours * 3600000.0);
    return {kUnixEpochMilliseconds + wholeSeconds * 1000 + hours, DateTime::Kind::Unspecified};
}
