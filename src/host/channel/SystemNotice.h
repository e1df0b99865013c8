// The banner in which the simulated phone speaks for itself: a text message, a saved picture, a download.
#pragma once

#include <string_view>

namespace qx {

inline constexpr double SYSTEM_NOTICE_SECONDS = 4;

// Takes the place of the previous banner, and no touches. Does nothing where there is no screen.
void showSystemNotice(std::string_view title, std::string_view text, double seconds = SYSTEM_NOTICE_SECONDS);

}  // namespace qx
