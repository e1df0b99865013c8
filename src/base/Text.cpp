/*
 * Converts text to numbers, other encodings and filled-in patterns. The number readers share one
 * strict parser, and fillValues() relies on them to format its marks; replaceAll() is a split
 * followed by a join. Malformed input gives an empty optional or is carried over in some readable
 * form, rather than raising an error of its own.
 */
#include "base/Text.h"

#include <iconv.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qx::text {

namespace {

template <class T>
std::optional<T> parseNumber(std::string_view text) {
    text = trim(text);
    // std::from_chars takes a minus sign but no plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early counts as failure, so "12px" gives nothing; so does a number too large for T.
    if (error != std::errc{} || end != text.data() + text.size()) return {};
    return value;
}

std::string mapBytes(std::string_view text, int (*change)(int)) {
    std::string result(text);
    // Passing through unsigned char matters: the C character functions are undefined for negative
    // values other than EOF, which bytes from 0x80 up would be where char is signed.
    for (char& c : result) c = static_cast<char>(change(static_cast<unsigned char>(c)));
    return result;
}

// flags is what stands between the percent sign and the letter.
std::string applyMark(std::string value, std::string_view flags, char letter) {
    // Caps precision and width, so that a pattern cannot ask for huge padding.
    constexpr int LIMIT = 32;
    const auto dot = flags.find('.');
    if (const auto number = toDouble(value); number && letter == 'f') {
        // As in printf, no dot means six decimals and a dot without digits means none.
        const int precision = dot == flags.npos ? 6 : toInt(flags.substr(dot + 1)).value_or(0);
        value = format("{:.{}f}", *number, std::min(precision, LIMIT));
    } else if (number && letter == 'd' && !toInt64(value)) {
        // Truncated first, because formatting alone would round: "3.7" becomes "3", not "4". A
        // value that already reads as an integer keeps its own spelling.
        value = format("{:.0f}", std::trunc(*number));
    }
    // For %02d the flags are "02", so the width is 2 and "7" becomes "07". Width counts bytes, and
    // a longer value is not cut.
    const std::size_t width = std::min(toInt(flags.substr(0, dot)).value_or(0), LIMIT);
    if (value.size() < width) value.insert(0, width - value.size(), flags.starts_with('0') ? '0' : ' ');
    return value;
}

std::string convert(std::string_view text, const char* from, const char* to) {
    const iconv_t converter = iconv_open(to, from);
    // Where iconv does not know the pair of encodings, the text comes back unconverted.
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(text);
    std::string input(text);
    std::string output(text.size() * 4, '\0');
    char* in = input.data();
    char* out = output.data();
    std::size_t inLeft = input.size();
    std::size_t outLeft = output.size();
    // iconv stops at a byte it cannot convert. That byte is dropped, '?' is written for it, and
    // the conversion resumes behind it; both counters are checked so that neither buffer is
    // overrun.
    while (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) && inLeft && outLeft) {
        ++in, --inLeft;
        *out++ = '?', --outLeft;
    }
    iconv_close(converter);
    output.resize(output.size() - outLeft);
    return output;
}

}  // namespace

// The result points into the caller's text and must not outlive it.
std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    // An empty separator would be found at position 0 forever, so it is ruled out and the text
    // stays one piece. "a,,b" gives "a", "" and "b".
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (const auto& piece : pieces) {
        // The first piece is told by its address, so an empty first piece is still followed by a
        // separator.
        if (&piece != pieces.data()) result += separator;
        result += piece;
    }
    return result;
}

// Matches are taken from the left and the replacement is not searched again: "aaa" with "aa"
// turned into "b" gives "ba". An empty from changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

std::string toLower(std::string_view text) { return mapBytes(text, std::tolower); }
std::string toUpper(std::string_view text) { return mapBytes(text, std::toupper); }

bool isDigits(std::string_view text) { return !text.empty() && text.find_first_not_of("0123456789") == text.npos; }

std::optional<std::int64_t> toInt64(std::string_view text) { return parseNumber<std::int64_t>(text); }
std::optional<int> toInt(std::string_view text) { return parseNumber<int>(text); }

std::optional<double> toDouble(std::string_view text) {
    const auto value = parseNumber<double>(text);
    // std::from_chars also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> toBool(std::string_view text) {
    const std::string word = toLower(trim(text));
    if (word == "true" || word == "yes" || word == "on" || word == "1") return true;
    if (word == "false" || word == "no" || word == "off" || word == "0") return false;
    return {};
}

std::string fillValues(std::string_view pattern, const std::vector<std::string>& values) {
    std::string result;
    auto value = values.begin();
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // Skips digits and dots to reach the letter of the mark. A percent sign with nothing else
        // behind it finds none and is copied as it is.
        const auto end = pattern[at] == '%' ? pattern.find_first_not_of("0123456789.", at + 1) : pattern.npos;
        const char letter = end == pattern.npos ? '\0' : pattern[end];
        if ((letter == 's' || letter == 'd' || letter == 'f') && value != values.end()) {
            // The value goes straight to the result, so a percent sign inside it is not taken for
            // a mark.
            result += applyMark(*value++, pattern.substr(at + 1, end - at - 1), letter);
            at = end;
        } else {
            result += pattern[at];
            // "%%" yields one percent sign and uses up no value.
            if (letter == '%' && end == at + 1) at = end;
        }
    }
    return result;
}

std::string urlEncode(std::string_view text) {
    std::string result;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            result += static_cast<char>(c);
        else
            result += format("%{:02X}", c);
    }
    return result;
}

std::string urlDecode(std::string_view text) {
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char* digits = text.data() + at + 1;
        unsigned char byte = 0;
        // Both digits must exist and be hexadecimal; otherwise the percent sign is kept literally,
        // as in "%4" or "%zz".
        if (text[at] == '%' && at + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            result += static_cast<char>(byte);
            at += 2;
        } else {
            // A plus sign reads as a space, while urlEncode() writes spaces as %20 and a real plus
            // as %2B, so its output decodes back unchanged.
            result += text[at] == '+' ? ' ' : text[at];
        }
    }
    return result;
}

std::string escapeMarkup(std::string_view text) {
    std::string result;
    // One pass over the input keeps the '&' of an entity just written from being escaped again.
    for (const char c : text) {
        switch (c) {
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        case '>': result += "&gt;"; break;
        case '"': result += "&quot;"; break;
        case '\'': result += "&#39;"; break;
        default: result += c;
        }
    }
    return result;
}

std::string toHex(std::string_view bytes) {
    std::string result;
    for (const unsigned char byte : bytes) result += format("{:02x}", byte);
    return result;
}

// GBK extends GB2312, so text in the smaller set converts as well.
std::string gb2312ToUtf8(std::string_view text) { return convert(text, "GBK", "UTF-8"); }
std::string utf8ToGb2312(std::string_view text) { return convert(text, "UTF-8", "GBK//TRANSLIT"); }

}  // namespace qx::text
