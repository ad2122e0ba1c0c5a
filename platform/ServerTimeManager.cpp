#include "platform/ServerTimeManager.h"

#include <chrono>
#include <cmath>

namespace {

// 32-bit sums that wrap like the device's counter, without signed overflow.
int32_t Add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t Sub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t Mul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

constexpr int32_t kNowOffset = 946580400;
constexpr int32_t kInfoOffset = 946598400;

int32_t DeviceTick() {
    static const auto start = std::chrono::steady_clock::now();
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ms)));
}

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm out{};
    localtime_r(&now, &out);
    return out;
}

ServerTimeManager::DateTime FromSeconds(int64_t x) {
    int64_t days = x / 86400;
    int64_t sod = x % 86400;
    if (sod < 0) {
        sod += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01 (proleptic Gregorian).
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    ServerTimeManager::DateTime t;
    t.year = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    t.month = static_cast<int>(m);
    t.day = static_cast<int>(d);
    t.hour = static_cast<int>(sod / 3600);
    t.minute = static_cast<int>(sod % 3600 / 60);
    t.second = static_cast<int>(sod % 60);
    return t;
}

std::string TwoDigits(int32_t v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

}  // namespace

ServerTimeManager::ServerTimeManager() : tick(DeviceTick), localNow(LocalNow) {}

void ServerTimeManager::SetTickSource(std::function<int32_t()> source) {
    tick = source ? std::move(source) : std::function<int32_t()>(DeviceTick);
}

void ServerTimeManager::SetLocalDateSource(std::function<std::tm()> source) {
    localNow = source ? std::move(source) : std::function<std::tm()>(LocalNow);
}

void ServerTimeManager::SetServerTime(int32_t servertime, int32_t timezone) {
    ServerTime = servertime;
    ServerZone = timezone;
    localTime = TickSeconds();
}

int32_t ServerTimeManager::GetCurrentServerTime() const {
    return Sub(Add(TickSeconds(), ServerTime), localTime);
}

ServerTimeManager::DateTime ServerTimeManager::GetDateTimeBySeconds(double seconds) {
    if (!std::isfinite(seconds)) return DateTime{};
    // Far outside any calendar the clock can reach; clamped rather than overflowed.
    const double clamped = std::fmax(-1e13, std::fmin(1e13, seconds));
    return FromSeconds(static_cast<int64_t>(std::floor(clamped)));
}

int32_t ServerTimeManager::CaculateWeekDay(int32_t y, int32_t m, int32_t d) {
    if (m == 1 || m == 2) {
        m += 12;
        --y;
    }
    const int64_t w = (static_cast<int64_t>(y) + y / 4 - y / 100 + y / 400 + d + 2 * static_cast<int64_t>(m) +
                       (3 * static_cast<int64_t>(m) + 3) / 5) %
                      7;
    return static_cast<int32_t>(w) + 1;
}

ServerTimeManager::DateTime ServerTimeManager::ZoneNow() const {
    return FromSeconds(Add(Add(GetCurrentServerTime(), Mul(ServerZone, 3600)), kNowOffset));
}

int32_t ServerTimeManager::GetWeekDay() const {
    const DateTime z = ZoneNow();
    return CaculateWeekDay(z.year, z.month, z.day);
}

int32_t ServerTimeManager::GetTodayLastSecond() const {
    const DateTime z = ZoneNow();
    return 86400 - (z.hour * 3600 + z.minute * 60 + z.second);
}

std::string ServerTimeManager::GetTodayLastTime() const {
    const int32_t r = GetTodayLastSecond();
    return TwoDigits(r / 3600) + ":" + TwoDigits(r % 3600 / 60) + ":" + TwoDigits(r % 60);
}

int32_t ServerTimeManager::GetTodayTimeStamp() const {
    return Sub(Add(Add(TickSeconds(), ServerTime), GetTodayLastSecond()), localTime);
}

int32_t ServerTimeManager::GetCurrentMonth() const {
    return ZoneNow().month;
}

int32_t ServerTimeManager::GetClientDay() const {
    return localNow().tm_mday;
}

std::array<int32_t, 5> ServerTimeManager::GetDataTimeInfo(int32_t second) const {
    const DateTime t = FromSeconds(Add(Add(second, Mul(ServerZone, 3600)), kInfoOffset));
    return {t.year, t.month, t.day, t.hour, t.minute};
}
