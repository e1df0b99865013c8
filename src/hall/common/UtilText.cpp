// The utility object's operations on texts, numbers and URLs.
#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/Helpers.h"

namespace qx {

namespace {

constexpr std::uint64_t TEN_THOUSAND = 10'000;
constexpr std::uint64_t HUNDRED_MILLION = 100'000'000;
constexpr std::uint64_t THOUSANDTHS = 1'000;

// Columns a character takes: one for ASCII, two for everything else, accented Latin letters
// included.
int widthOf(char32_t character) { return character < 0x80 ? 1 : 2; }

// An amount's size, which for the lowest amount is one more than the largest.
std::uint64_t magnitudeOf(std::int64_t amount) {
    // The lowest amount has no positive counterpart in 64 bits, so one is added before the sign is
    // turned and again after it: -5 becomes 4, then 5.
    return amount < 0 ? static_cast<std::uint64_t>(-(amount + 1)) + 1 : static_cast<std::uint64_t>(amount);
}

// The short text of an amount's size: its unit and three decimals, cut and never rounded, so that a player is never
// shown more than he holds; five characters with a point, else four, and always the whole part.
ShortAmount shortOf(std::uint64_t magnitude) {
    constexpr std::size_t KEPT_CHARACTERS = 5;
    if (magnitude < TEN_THOUSAND) return {std::to_string(magnitude), ShortAmount::None};
    const bool isHuge = magnitude >= HUNDRED_MILLION;
    const std::uint64_t unit = isHuge ? HUNDRED_MILLION : TEN_THOUSAND;
    // Integer division does the cutting: 123456 has the unit 10000, the whole part 12 and the rest
    // 3456, which over 10 is 345, giving "12.345".
    std::string text = format("{}.{:03}", magnitude / unit, magnitude % unit / (unit / THOUSANDTHS));
    const std::size_t point = text.find('.');
    // "12.345" becomes "12.34" and "123.456" becomes "123.4". For "1234.567" five characters would
    // end in a bare point, so the text is cut before it, to "1234".
    text.resize(point + 1 < KEPT_CHARACTERS ? KEPT_CHARACTERS : point);
    return {text, isHuge ? ShortAmount::HundredMillion : ShortAmount::TenThousand};
}

}  // namespace

std::string ShortAmount::withUnit() const {
    return text + (unit == HundredMillion ? "亿" : unit == TenThousand ? "万" : "");
}

// Negative amounts come back in full and without a unit, and trailing zeros stay: 10000 gives
// "1.000". Use amountOf for a shortened negative or trimmed zeros.
ShortAmount GameClientLibUtil::wealthConvertion(std::int64_t amount) {
    if (amount < 0) return {std::to_string(amount), ShortAmount::None};
    return shortOf(magnitudeOf(amount));
}

ShortAmount GameClientLibUtil::amountOf(std::int64_t amount) {
    ShortAmount shown = shortOf(magnitudeOf(amount));
    // Zeros may go only behind a point; without this test 5000 would turn into "5". With it,
    // "2.000" becomes "2" and "1.500" becomes "1.5".
    if (shown.text.find('.') != std::string::npos) {
        while (shown.text.ends_with('0')) shown.text.pop_back();
        if (shown.text.ends_with('.')) shown.text.pop_back();
    }
    // The sign comes last and does not use up one of the kept characters: -123456 gives "-12.34".
    if (amount < 0) shown.text.insert(0, "-");
    return shown;
}

std::string GameClientLibUtil::countdownText(int seconds) {
    constexpr int MINUTE = 60;
    constexpr int HOUR = 3600;
    // A countdown that has run past its end shows as zero.
    seconds = std::max(seconds, 0);
    if (seconds < MINUTE) return format("{}秒", seconds);
    if (seconds < HOUR) return format("{}:{:02}", seconds / MINUTE, seconds % MINUTE);
    // 59 gives "59秒", 125 gives "2:05" and 3725 gives "1:02:05". Hours are not turned into days.
    return format("{}:{:02}:{:02}", seconds / HOUR, seconds % HOUR / MINUTE, seconds % MINUTE);
}

std::vector<int> GameClientLibUtil::resolveNumber(std::int64_t number) { return numberToArray(number); }

double GameClientLibUtil::calProcessPercent(double current, double maximum) {
    // This test comes first, so no progress is 0 even without a maximum, while any progress
    // without one counts as full.
    if (current <= 0) return 0;
    return maximum <= 0 ? 1 : std::min(current / maximum, 1.0);
}

// A goal of zero or less sets no limit.
std::int64_t GameClientLibUtil::shownProgress(std::int64_t reached, std::int64_t goal) {
    return goal > 0 ? std::min(reached, goal) : reached;
}

std::string GameClientLibUtil::getShortName(std::string_view text, int maxWidth, std::optional<int> keepWidth) {
    // The three columns cover the two dots and the one column by which a wide last character can
    // overshoot. With maxWidth 10, seven are wanted, at most eight are kept, and the dots make
    // ten.
    const int wanted = keepWidth.value_or(maxWidth - 3);
    int width = 0;
    std::u32string kept;
    for (const char32_t character : utf8::decode(text)) {
        // The first character is kept even if nothing is wanted, so a cut name is never dots
        // alone.
        if (width < wanted || kept.empty()) kept += character;
        // Counting goes on after the cut, since the width of the whole text decides whether the
        // cut is used.
        width += widthOf(character);
    }
    return width <= maxWidth ? std::string(text) : utf8::encode(kept) + "..";
}

std::vector<std::string> GameClientLibUtil::StringSplit(std::string_view text, std::string_view separator,
                                                        bool keepEmpty, bool keepSeparator) {
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator would be found at once each time and the loop would never end, so the
        // whole text becomes one piece.
        const auto end = separator.empty() ? text.npos : text.find(separator);
        // "a,,b" gives a and b, with an empty piece between them if keepEmpty is set. Dropped
        // pieces do not drop their separators: with keepSeparator alone the result is a, two
        // commas and b.
        if (const auto piece = text.substr(0, end); keepEmpty || !piece.empty()) pieces.emplace_back(piece);
        if (end == text.npos) return pieces;
        if (keepSeparator) pieces.emplace_back(separator);
        text.remove_prefix(end + separator.size());
    }
}

std::string GameClientLibUtil::encodeUrl(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // The range test keeps bytes of multi-byte characters from counting as letters in some
        // locale. They are escaped one by one; "a b/" gives "a+b%2F".
        const bool isPlain = byte < 0x80 && (std::isalnum(byte) || std::string_view("._-*").find(byte) != text.npos);
        encoded += isPlain ? std::string(1, byte) : byte == ' ' ? "+" : format("%{:02X}", byte);
    }
    return encoded;
}

std::string GameClientLibUtil::decodeUrl(std::string_view text) {
    // Pluses must go before the escapes are decoded, or a real plus, written %2B, would turn into
    // a space as well.
    return text::urlDecode(text::replaceAll(text, "+", " "));
}

KeyValues GameClientLibUtil::parseKeyValueString(std::string_view text) {
    KeyValues values;
    for (const std::string& field : split(text, "&")) {
        const auto parts = text::split(field, "=");
        // A field can hold several pairs: "a=1=b=2" gives a and b. The extra step at the value
        // keeps it from being read as the next key.
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
            const std::string& key = parts[i];
            // Only one part is skipped here, so the next one is tried as a key.
            if (key.empty() || parts[i + 1].empty()) continue;
            const std::string& value = parts[++i];
            // A repeated key keeps its last value. Only "url" is decoded; other values keep their
            // escapes.
            values[key] = key == "url" ? decodeUrl(value) : value;
        }
    }
    return values;
}

}  // namespace qx
