/*
 * Turns short texts, numbers and stamps into other forms, mostly without keeping state. The path
 * functions rest on one test for an extension, and the two camel spellings on one word splitter. A
 * server time passes through a scan for a wall clock, then through either UTC arithmetic with a
 * zone's hours or the device's own zone. The once-a-day mark is the one part that writes anything,
 * to the store that it is handed.
 */
#include "hall/config/Helpers.h"

#include "base/Text.h"
#include "host/Config.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace qx {

namespace {

constexpr std::string_view DIGITS = "0123456789";
constexpr auto npos = std::string_view::npos;

// Where the point of the name's extension stands.
std::size_t extensionPoint(std::string_view name) {
    const auto point = name.rfind('.');
    // A leading point, as in ".nomedia", and a trailing one, as in "a.", start no extension.
    if (point == npos || point == 0 || point + 1 == name.size()) return npos;
    const auto isAlnum = [](unsigned char c) { return c < 0x80 && std::isalnum(c); };
    // A slash after the last point fails this test, so "v1.2/readme" has no extension although its
    // folder has a point.
    return std::ranges::all_of(name.substr(point + 1), isAlnum) ? point : npos;
}

// Where the slash stands that parts a folder from a file name with an extension.
std::size_t lastSlash(std::string_view path) {
    const auto slash = path.rfind('/');
    // A slash at the very front gives npos too, so "/a.png" counts as having no folder.
    return slash == 0 || extensionPoint(path) == npos ? npos : slash;
}

// Takes the digits off the front of the text.
std::optional<int> takeNumber(std::string_view& text) {
    const auto digits = text.substr(0, text.find_first_not_of(DIGITS));
    // The digits are gone from the text even when they do not fit an int and nothing is returned.
    text.remove_prefix(digits.size());
    return text::toInt(digits);
}

// Reads the fields in order from the front and ignores whatever follows the seconds. Ranges are
// not checked here: month 13 is read as 13.
std::optional<LocalTime> readWallClock(std::string_view text) {
    constexpr std::pair<char, int LocalTime::*> FIELDS[] = {{0, &LocalTime::year},     {'-', &LocalTime::month},
                                                            {'-', &LocalTime::day},    {0, &LocalTime::hour},
                                                            {':', &LocalTime::minute}, {':', &LocalTime::second}};
    LocalTime time;
    for (const auto& [lead, field] : FIELDS) {
        if (lead != 0 && !text.starts_with(lead)) return {};
        // A lead of 0 marks a field without a separator of its own. Trimming there lets spaces
        // stand between the day and the hour.
        text = lead != 0 ? text.substr(1) : text::trim(text);
        const auto number = takeNumber(text);
        if (!number) return {};
        time.*field = *number;
    }
    return time;
}

std::optional<LocalTime> findWallClock(std::string_view text) {
    // Each try starts at the next run of digits, never inside one. In "v2 2024-05-01 08:00:00" the
    // run "2" fails for want of a dash, and the run "2024" succeeds.
    for (auto start = text.find_first_of(DIGITS); start != npos;
         start = text.find_first_of(DIGITS, text.find_first_not_of(DIGITS, start))) {
        if (const auto time = readWallClock(text.substr(start))) return time;
    }
    return {};
}

UnixTime stampAsUtc(const LocalTime& time) {
    using namespace std::chrono;
    // Months are added to January, so month 13 becomes January of the next year. The first of a
    // month is a valid date in every case, which the conversion to days needs.
    const sys_days firstOfMonth = year{time.year} / January / 1 + months{time.month - 1};
    // The day is added as a plain count: 1970-02-01 gives 31 + 1 - 1 = 31 days, and a day past the
    // month's end runs on into the next month.
    const UnixTime dayCount = firstOfMonth.time_since_epoch().count() + time.day - 1;
    return dayCount * SECONDS_PER_DAY + time.hour * SECONDS_PER_HOUR + time.minute * SECONDS_PER_MINUTE + time.second;
}

bool termHolds(std::string_view term, double value) {
    const auto op = term.substr(0, 2);
    // The operator's real size is used because a term may be shorter than two characters, and
    // substr throws for a start past the end.
    const auto operand = text::toDouble(term.substr(op.size()));
    if (!operand) return false;
    if (value < *operand) return op == "lt" || op == "le" || op == "ne";
    if (value > *operand) return op == "gt" || op == "ge" || op == "ne";
    return op == "eq" || op == "le" || op == "ge";
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> runs;
    for (auto start = text.find_first_not_of(separators); start != npos;) {
        const auto end = text.find_first_of(separators, start);
        // After the last run, end is npos. The oversized length is cut to the text's end, and the
        // next search from npos ends the loop.
        runs.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return runs;
}

std::vector<int> numberToArray(std::int64_t value, int base) {
    base = std::abs(base);
    // Base 0 would divide by zero and base 1 would never bring the value down to 0.
    if (value == 0 || base <= 1) return {0};
    std::vector<int> digits;
    // The sign is dropped digit by digit, since the lowest 64-bit value has no positive
    // counterpart. -120 gives 0, 2, 1.
    for (; value != 0; value /= base) digits.push_back(std::abs(static_cast<int>(value % base)));
    return digits;
}

std::vector<int> stringToArray(std::string_view text) {
    std::vector<int> digits;
    for (const char c : text) {
        if (DIGITS.find(c) != npos) digits.push_back(c - '0');
    }
    return digits;
}

std::vector<int> stringReveseToArray(std::string_view text) {
    auto digits = stringToArray(text);
    std::ranges::reverse(digits);
    return digits;
}

std::optional<std::string> stripFileName(std::string_view path) {
    const auto slash = lastSlash(path);
    if (slash == npos) return {};
    return std::string(path.substr(0, slash));
}

std::optional<std::string> stripPath(std::string_view path) {
    const auto slash = lastSlash(path);
    if (slash == npos) return {};
    return std::string(path.substr(slash + 1));
}

// Without an extension the length is npos, which keeps the whole name. Only the last extension
// goes: "a.tar.gz" gives "a.tar".
std::string stripExtension(std::string_view name) { return std::string(name.substr(0, extensionPoint(name))); }

std::optional<std::string> getExtension(std::string_view name) {
    const auto point = extensionPoint(name);
    if (point == npos) return {};
    return std::string(name.substr(point + 1));
}

std::string underline2UpperCamel(std::string_view text) {
    std::string camel;
    // Empty runs are dropped, so "__user__id" also gives "UserId". Letters after a word's first
    // keep their case.
    for (const std::string& word : split(text, "_")) camel += text::toUpper(word.substr(0, 1)) + word.substr(1);
    return camel;
}

std::string underline2LowerCamel(std::string_view text) {
    const std::string camel = underline2UpperCamel(text);
    return camel.empty() ? camel : text::toLower(camel.substr(0, 1)) + camel.substr(1);
}

int compareVersions(std::string_view left, std::string_view right) {
    const std::vector<std::string> a = text::split(left, ".");
    const std::vector<std::string> b = text::split(right, ".");
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::int64_t x = i < a.size() ? text::toInt64(a[i]).value_or(0) : 0;
        const std::int64_t y = i < b.size() ? text::toInt64(b[i]).value_or(0) : 0;
        // The first differing part decides: "1.10" is later than "1.9" because 10 is above 9.
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

bool compareVersion(std::string_view a, std::string_view b) { return compareVersions(a, b) <= 0; }

std::optional<DateRecord> formatUnixTime2Date(UnixTime stamp) {
    if (stamp < 0) return {};
    return DateRecord{toLocalTime(stamp), stamp};
}

UnixTime formatTimeString2Stamp(std::string_view text, std::string_view zone) {
    const auto time = findWallClock(text);
    if (!time) return 0;
    // Everything before the first digit is dropped, a minus sign included, so "UTC-8" and "UTC+8"
    // both mean 8 hours east. The minimum covers a zone without digits.
    zone.remove_prefix(std::min(zone.find_first_of(DIGITS), zone.size()));
    const auto hoursEast = takeNumber(zone);
    // With 8 hours east, a wall clock of 08:00:00 is 00:00:00 UTC on the same day.
    return hoursEast ? stampAsUtc(*time) - *hoursEast * SECONDS_PER_HOUR : toUnixTime(*time);
}

std::optional<DateRecord> formatTimeString2Date(std::string_view text, std::string_view zone) {
    // A text without a time becomes stamp 0, which is not negative, so the result is the record of
    // that stamp and not an empty one.
    return formatUnixTime2Date(formatTimeString2Stamp(text, zone));
}

int getLocalTimeZone() {
    const UnixTime now = theClock->now();
    // The local wall clock read as if it were UTC differs from the true stamp by exactly the
    // zone's offset.
    const std::chrono::seconds offset{stampAsUtc(toLocalTime(now)) - now};
    // Flooring takes +5:30 to 5 and -3:30 to -4, where a plain cast would give -3.
    return static_cast<int>(std::chrono::floor<std::chrono::hours>(offset).count());
}

bool simpleConditionJudge(std::string_view condition, double value) {
    const auto terms = text::split(condition, "&");
    // The check for no terms is needed because all_of holds for an empty list.
    return !terms.empty() && std::ranges::all_of(terms, [value](const auto& term) { return termHolds(term, value); });
}

std::string todayText() { return formatTime(theClock->now(), "%x"); }

bool markFirstToday(Config& store, std::string_view key) {
    const std::string today = todayText();
    // Only equality is tested, so a clock set back to an earlier date also counts as a new day.
    if (store.GetStringDefault(key) == today) return false;
    store.SetString(key, today);
    store.Save();
    return true;
}

}  // namespace qx
