/*
 * Reads the text of a time window and tells where a moment lies relative to it. Parse settles the
 * kind, and the three queries then read the two bounds either as seconds into the day or as full
 * times.
 */
#include "host/TimeRange.h"

#include "base/Text.h"

namespace qx {

namespace {

// "20:00" or "20:00:30", as seconds into the day.
std::optional<UnixTime> parseTimeOfDay(std::string_view text) {
    const auto parts = text::split(text::trim(text), ":");
    if (parts.size() < 2 || parts.size() > 3) return {};
    constexpr int LIMITS[] = {23, 59, 59};
    UnixTime seconds = 0;
    for (std::size_t index = 0; index < 3; ++index) {
        const auto value = index < parts.size() ? text::toInt(parts[index]) : 0;
        if (!value || *value < 0 || *value > LIMITS[index]) return {};
        // "20:00" gives 20, then 1200, then 72000, as missing seconds count as 0.
        seconds = seconds * 60 + *value;
    }
    return seconds;
}

}  // namespace

bool TimeRange::Parse(std::string_view text) {
    // Reset first, so that a failed parse also discards an earlier window.
    _kind = Kind::Invalid;
    const auto tilde = text.find('~');
    if (tilde == text.npos) return false;
    const std::string_view first = text::trim(text.substr(0, tilde));
    const std::string_view last = text::trim(text.substr(tilde + 1));

    if (const auto begin = parseTimeOfDay(first), end = parseTimeOfDay(last); begin && end) {
        _begin = *begin;
        _end = *end;
        _kind = Kind::Daily;
        return true;
    }
    const auto begin = parseTime(first);
    const auto end = parseTime(last);
    // Only a dated window is refused for running backwards.
    if (!begin || !end || *end < *begin) return false;
    _begin = *begin;
    _end = *end;
    _kind = Kind::Dated;
    return true;
}

// A daily window whose end comes before its beginning runs over midnight.
bool TimeRange::IsInRange(UnixTime time) const {
    switch (_kind) {
    case Kind::Invalid: return false;
    case Kind::Dated: return time >= _begin && time <= _end;
    case Kind::Daily: {
        const UnixTime second = time - startOfDay(time);
        // For "22:00~02:00" the bounds are 79200 and 7200: 23:00 (82800) passes the first test,
        // 01:00 (3600) the second, and noon neither.
        return _begin <= _end ? second >= _begin && second <= _end : second >= _begin || second <= _end;
    }
    }
    return false;
}

bool TimeRange::IsBeforeRange(UnixTime time) const {
    switch (_kind) {
    case Kind::Invalid: return false;
    case Kind::Dated: return time < _begin;
    // At 23:00 the window "20:00~22:00" is neither before, in nor after its range.
    case Kind::Daily: return !IsInRange(time) && time - startOfDay(time) < _begin;
    }
    return false;
}

bool TimeRange::IsAfterRange(UnixTime time) const { return _kind == Kind::Dated && time > _end; }

}  // namespace qx
