// An amount as a server's reply or a stored file gives it, taken only within the range that every amount keeps to:
// nothing after it adds, negates or shows a number beyond that.
#pragma once

#include "base/Json.h"
#include "base/Text.h"
#include "host/Codes.h"

namespace qx {

// The fallback when the value is absent, not a number or beyond any amount.
inline Money amountOf(const Json& value, Money fallback = 0) {
    const auto number = value.toInt64();
    return number && isAmount(*number) ? *number : fallback;
}

inline Money amountOfText(std::string_view text, Money fallback = 0) {
    const auto number = text::toInt64(text);
    return number && isAmount(*number) ? *number : fallback;
}

}  // namespace qx
