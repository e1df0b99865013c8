// The device's and the servers' wall clocks, and calendar arithmetic in the local time zone.
// On a virtual start time both follow the frame clock, so that runs repeat exactly.
#pragma once

#include "base/Singleton.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qx {

// Seconds since 1970.
using UnixTime = std::int64_t;

inline constexpr UnixTime SECONDS_PER_MINUTE = 60;
inline constexpr UnixTime SECONDS_PER_HOUR = 3600;
inline constexpr UnixTime SECONDS_PER_DAY = 86400;

class Clock {
public:
    explicit Clock(std::optional<UnixTime> virtualStart = {}) : _virtualStart(virtualStart) {}

    UnixTime now() const { return nowMs() / 1000; }
    std::int64_t nowMs() const { return trueMs() + _deviceOffsetMs; }
    UnixTime serverNow() const { return serverNowMs() / 1000; }
    std::int64_t serverNowMs() const { return trueMs() + _serverOffsetMs; }

    void setNow(UnixTime time) { _deviceOffsetMs = time * 1000 - trueMs(); }
    void setServerNow(UnixTime time) { _serverOffsetMs = time * 1000 - trueMs(); }

private:
    std::int64_t trueMs() const;

    std::optional<UnixTime> _virtualStart;
    std::int64_t _deviceOffsetMs = 0;
    std::int64_t _serverOffsetMs = 0;
};

inline Singleton<Clock> theClock;

struct LocalTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;  // 0 is Sunday; ignored by toUnixTime
    int yearDay = 0;  // from 1; ignored by toUnixTime
};

LocalTime toLocalTime(UnixTime time);
UnixTime toUnixTime(const LocalTime& time);
UnixTime startOfDay(UnixTime time);
bool isSameDay(UnixTime a, UnixTime b);
// The pattern is strftime's.
std::string formatTime(UnixTime time, const char* pattern = "%Y-%m-%d %H:%M:%S");
// Reads a date with an optional time, whatever stands between the numbers: "2026-03-01 20:00:00".
std::optional<UnixTime> parseTime(std::string_view text);

}  // namespace qx
