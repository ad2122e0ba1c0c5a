#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "core/ProcessInstance.h"

// The small time service: scaled and real clocks, double speed, a start value.
class TimeControl {
public:
    // A date and time in milliseconds from 0001-01-01 00:00:00, and whether it is UTC, local or
    // unspecified. The zero value is the zero date, unspecified.
    struct DateTime {
        enum class Kind { Unspecified, Utc, Local };
        std::int64_t milliseconds = 0;
        Kind kind = Kind::Unspecified;
        bool operator==(const DateTime&) const = default;
    };
    // 1970-01-01 00:00:00 counted from the zero date.
    static constexpr std::int64_t kUnixEpochMilliseconds = 62135596800000;

    // The wall clock (UTC) and the local zone's offset from UTC at a given time.
    using UtcClock = std::function<std::chrono::system_clock::time_point()>;
    using ZoneOffset = std::function<std::chrono::seconds(std::chrono::system_clock::time_point)>;

    static TimeControl& Instance() {
        return ProcessInstance<TimeControl>::Get([] { return new TimeControl(); });
    }

    // Replaces the wall clock and the zone; an empty one goes back to the system's.
    void SetClocks(UtcClock utcNow, ZoneOffset localOffset);

    bool DoubleSpeed() const { return m_bDoubleSpeed; }
    std::int64_t Now() const { return m_Now; }
    std::int64_t ServerStartTime() const { return m_ServerStartTime; }
    void SetServerStartTime(std::int64_t value) { m_ServerStartTime = value; }
    DateTime M_startTime() const { return m_startTime; }
    void SetM_startTime(DateTime value) { m_startTime = value; }

    void InitializeTimecontrol();
    float GetTime() const;
    float GetRealTime() const;
    float GetDeltaTime() const;
    void SetTimeScale(float fScale);
    void ToggleDoubleSpeed();
    // Milliseconds from m_startTime to the local time now, plus m_ServerStartTime.
    std::int64_t NowTime() const;
    // Milliseconds from 1970-01-01 UTC to `date` taken to UTC (a local or unspecified date is local).
    std::int64_t ToUnixTime(DateTime date) const;
    // 1970-01-01 00:00:00 (unspecified) plus NowTime() in whole seconds, plus AddHours hours.
    DateTime NowDateTime(double AddHours) const;

private:
    TimeControl();

    bool m_bDoubleSpeed = false;
    std::int64_t m_Now = 0;
    DateTime m_startTime;
    std::int64_t m_ServerStartTime = 0;
    UtcClock utcNow_;
    ZoneOffset localOffset_;
};
