/*
 * Turns UTF-8 into code points and back. length() and substr() decode the whole text first, so
 * their cost grows with its full length.
 */
#include "base/Text.h"

#include <bit>

namespace qx::utf8 {

std::u32string decode(std::string_view text) {
    constexpr char32_t REPLACEMENT = 0xFFFD;
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the sequence length: 0 is ASCII, 1 a stray continuation byte,
        // 2 to 4 a longer character.
        const int size = std::countl_one(lead);
        if (size == 0 || size == 1 || size > 4) {
            characters += size == 0 ? lead : REPLACEMENT;
            continue;
        }
        char32_t character = lead & (0x7F >> size);
        int missing = size - 1;
        // A byte that does not continue the character is left in place and read next as a lead.
        for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing)
            character = character << 6 | (text[at++] & 0x3F);
        // Surrogates and values above 0x10FFFF are no characters.
        const bool valid = missing == 0 && character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
        characters += valid ? character : REPLACEMENT;
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // For U+4E2D trailing is 2: the low byte of 0xFF80 >> 2 is 0xE0, and with the top bits, 4,
        // it makes 0xE4.
        text += static_cast<char>(trailing ? (0xFF80 >> trailing) | (character >> 6 * trailing) : character);
        while (trailing-- > 0) text += static_cast<char>(0x80 | ((character >> 6 * trailing) & 0x3F));
    }
    return text;
}

std::size_t length(std::string_view text) { return decode(text).size(); }

std::string substr(std::string_view text, std::size_t first, std::size_t count) {
    const std::u32string characters = decode(text);
    return first < characters.size() ? encode(std::u32string_view(characters).substr(first, count)) : std::string{};
}

}  // namespace qx::utf8
