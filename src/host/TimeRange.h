// A window of local time, written "2026-03-01 00:00:00~2026-03-08 23:59:59", or "20:00~22:00" for every day.
#pragma once

#include "base/Clock.h"

namespace qx {

class TimeRange {
public:
    TimeRange() = default;
    explicit TimeRange(std::string_view text) { Parse(text); }

    // A text that is no window leaves the range invalid.
    bool Parse(std::string_view text);
    bool IsValid() const { return _kind != Kind::Invalid; }

    // Both ends belong to the window. An invalid range answers false to all three; a daily one is never over.
    bool IsInRange(UnixTime time) const;
    bool IsBeforeRange(UnixTime time) const;
    bool IsAfterRange(UnixTime time) const;

private:
    enum class Kind { Invalid, Dated, Daily };

    Kind _kind = Kind::Invalid;
    UnixTime _begin = 0;  // seconds into the day for a daily window
    UnixTime _end = 0;
};

}  // namespace qx
