// A QR code as a PNG picture, encoded by the system's QR library: what the web pay page shows for a phone to scan.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qx::local::web {

inline constexpr int QR_MODULE_PIXELS = 6;
inline constexpr int QR_QUIET_MODULES = 4;

// Nothing when the text cannot be encoded.
std::optional<std::string> qrPicturePng(std::string_view text);

}  // namespace qx::local::web
