// Text: formatting, splitting, numbers, UTF-8 and the encodings of URLs and markup.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

using fmt::format;

namespace text {

std::string_view trim(std::string_view text);
// Keeps empty pieces; an empty text has none.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
inline bool contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }
bool isDigits(std::string_view text);

// The whole text, less surrounding blanks, must be the number.
std::optional<std::int64_t> toInt64(std::string_view text);
std::optional<int> toInt(std::string_view text);
std::optional<double> toDouble(std::string_view text);
// "true", "yes", "on" and "1", or their opposites.
std::optional<bool> toBool(std::string_view text);

// Puts values in place of the %s, %d, %02d and %.1f marks of a table or data text. A mark without a value stays.
std::string fillValues(std::string_view pattern, const std::vector<std::string>& values);
template <class... Values>
std::string fill(std::string_view pattern, const Values&... values) {
    return fillValues(pattern, {fmt::format("{}", values)...});
}

std::string urlEncode(std::string_view text);
std::string urlDecode(std::string_view text);
std::string escapeMarkup(std::string_view text);
std::string toHex(std::string_view bytes);

// Characters that the other side lacks become '?'.
std::string gb2312ToUtf8(std::string_view text);
std::string utf8ToGb2312(std::string_view text);

}  // namespace text

namespace utf8 {

// Malformed bytes read as U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
std::size_t length(std::string_view text);
// Counted in characters.
std::string substr(std::string_view text, std::size_t first, std::size_t count = std::string::npos);

}  // namespace utf8

}  // namespace qx
