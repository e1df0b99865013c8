// Small functions that the whole app shares: digits, paths, key spellings, versions, server times and the
// condition language of the configuration.
#pragma once

#include "base/Clock.h"

#include <vector>

namespace qx {

class Config;

// The runs of characters that are not separators; no run is empty.
std::vector<std::string> split(std::string_view text, std::string_view separators);

// The digits of the absolute value, least significant first.
std::vector<int> numberToArray(std::int64_t value, int base = 10);
// The text's decimal digits; other characters are skipped.
std::vector<int> stringToArray(std::string_view text);
std::vector<int> stringReveseToArray(std::string_view text);

// The folder and the file name of a path that has both, and an extension.
std::optional<std::string> stripFileName(std::string_view path);
std::optional<std::string> stripPath(std::string_view path);
std::string stripExtension(std::string_view name);
std::optional<std::string> getExtension(std::string_view name);

// "user_id" gives "UserId" and "userId".
std::string underline2UpperCamel(std::string_view text);
std::string underline2LowerCamel(std::string_view text);

// Dotted versions such as "1.10.0", compared number by number: below 0 when the left one is earlier, 0 when they are
// the same, above 0 when it is later. Missing and unreadable parts count as 0, and a part's leading zeros do not
// count ("1.01" is "1.1"). The lobby and the card game both test host versions with it.
int compareVersions(std::string_view left, std::string_view right);
// Whether the dotted version a is not later than b.
bool compareVersion(std::string_view a, std::string_view b);

// The device's date, as the once-a-day marks keep it.
std::string todayText();
// True the first time on a day that `key` is asked of `store`; that time marks the day and saves the store.
bool markFirstToday(Config& store, std::string_view key);

// Only a zone text's digits are read, as hours east of UTC; without digits it names the device's own zone.
inline constexpr const char* SERVER_TIME_ZONE = "UTC-8";

struct DateRecord : LocalTime {
    UnixTime unixTime = 0;
};

// In the device's local time; nothing for a negative stamp.
std::optional<DateRecord> formatUnixTime2Date(UnixTime stamp);
// Finds "year-month-day hour:minute:second" in the text; 0 when there is none.
UnixTime formatTimeString2Stamp(std::string_view text, std::string_view zone = SERVER_TIME_ZONE);
std::optional<DateRecord> formatTimeString2Date(std::string_view text, std::string_view zone = SERVER_TIME_ZONE);
// Whole hours east of UTC, rounded down.
int getLocalTimeZone();

// "ge4&le7" holds for 4 to 7. The operators are eq, ne, gt, ge, lt and le; any other term is false.
bool simpleConditionJudge(std::string_view condition, double value);

}  // namespace qx
