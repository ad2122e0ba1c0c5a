#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "core/Singleton.h"

// The server's clock on the device: set once from the server's time and zone, then carried forward by
// the device's 32-bit millisecond tick counter. Sums are 32-bit and wrap as the counter does.
class ServerTimeManager : public Singleton<ServerTimeManager> {
    friend class Singleton<ServerTimeManager>;

public:
    struct DateTime {
        int year = 1970;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    // The device's tick counter (milliseconds since start, 32-bit signed) and its local calendar date.
    void SetTickSource(std::function<int32_t()> tick);
    void SetLocalDateSource(std::function<std::tm()> localNow);

    void SetServerTime(int32_t servertime, int32_t timezone);
    int32_t GetCurrentServerTime() const;
    static DateTime GetDateTimeBySeconds(double seconds);
    static int32_t CaculateWeekDay(int32_t y, int32_t m, int32_t d);
    int32_t GetWeekDay() const;
    int32_t GetTodayLastSecond() const;
    std::string GetTodayLastTime() const;
    int32_t GetTodayTimeStamp() const;
    int32_t GetCurrentMonth() const;
    int32_t GetClientDay() const;
    std::array<int32_t, 5> GetDataTimeInfo(int32_t second) const;

    int32_t ServerTime = 0;
    int32_t ServerZone = 0;
    int32_t localTime = 0;

private:
    ServerTimeManager();

    int32_t TickSeconds() const { return tick() / 1000; }
    DateTime ZoneNow() const;

    std::function<int32_t()> tick;
    std::function<std::tm()> localNow;
};
