/*
 * Takes the time from the system or from the frame loop, and converts between seconds, local
 * calendar fields and text. The calendar functions meet in brokenDown and toUnixTime, so they
 * share the process's time zone.
 */
#include "base/Clock.h"

#include "base/Loop.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

namespace qx {

namespace {

std::tm brokenDown(UnixTime time) {
    const std::time_t seconds = time;
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

}  // namespace

std::int64_t Clock::trueMs() const {
    using namespace std::chrono;
    // With a virtual start of 1000 s and the loop at 1.5 s this gives 1001500 ms.
    if (_virtualStart) return *_virtualStart * 1000 + std::llround(theLoop->now() * 1000);
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

LocalTime toLocalTime(UnixTime time) {
    const std::tm t = brokenDown(time);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday, t.tm_yday + 1};
}

UnixTime toUnixTime(const LocalTime& time) {
    // The -1 for tm_isdst lets mktime work out whether summer time holds on that date.
    std::tm parts{.tm_sec = time.second,
                  .tm_min = time.minute,
                  .tm_hour = time.hour,
                  .tm_mday = time.day,
                  .tm_mon = time.month - 1,
                  .tm_year = time.year - 1900,
                  .tm_isdst = -1};
    return std::mktime(&parts);
}

// Goes through the calendar instead of cutting off a multiple of 86400, which would find midnight
// in UTC and not in local time.
UnixTime startOfDay(UnixTime time) {
    const LocalTime local = toLocalTime(time);
    return toUnixTime({local.year, local.month, local.day});
}

bool isSameDay(UnixTime a, UnixTime b) { return startOfDay(a) == startOfDay(b); }

std::string formatTime(UnixTime time, const char* pattern) {
    const std::tm parts = brokenDown(time);
    std::array<char, 128> text{};
    // A text that does not fit in the 128 bytes comes out empty, since strftime then gives 0.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &parts)};
}

std::optional<UnixTime> parseTime(std::string_view text) {
    std::array<int, 6> numbers{};
    std::size_t count = 0;
    for (; count < numbers.size(); ++count) {
        const auto start = text.find_first_of("0123456789");
        if (start == text.npos) break;
        const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), numbers[count]);
        if (error != std::errc{}) return {};
        // Drops what has been read, so the next search starts behind this number and skips
        // whatever separates them.
        text.remove_prefix(end - text.data());
    }
    // Year, month and day are required. Times not given stay 0, so "2026-03-01" means midnight.
    if (count < 3) return {};
    return toUnixTime({numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]});
}

}  // namespace qx
