#include "base/ByteArchive.h"

#include "base/Text.h"

namespace qx {

std::string ByteArchive::ReadString() {
    const std::size_t length = ReadUInt16();
    if (length > remaining()) {
        fail();
        return {};
    }
    _position += length;
    return text::gb2312ToUtf8(std::string_view(_bytes).substr(_position - length, length));
}

namespace {

// The longest head of a GBK text that fits in a field of `limit` bytes and ends between two characters: a byte of
// 0x81 or more starts a character of two bytes.
std::size_t wholeCharacters(std::string_view encoded, std::size_t limit) {
    if (encoded.size() <= limit) return encoded.size();
    std::size_t end = 0;
    while (end < encoded.size()) {
        const std::size_t width = static_cast<std::uint8_t>(encoded[end]) >= 0x81 ? 2 : 1;
        if (end + width > limit) break;
        end += width;
    }
    return end;
}

}  // namespace

void ByteArchive::WriteString(std::string_view text) {
    std::string encoded = text::utf8ToGb2312(text);
    encoded.resize(wholeCharacters(encoded, UINT16_MAX));
    WriteUInt16(static_cast<std::uint16_t>(encoded.size()));
    _bytes += encoded;
}

void ByteArchive::fail() {
    _failed = true;
    _position = _bytes.size();
}

std::uint32_t ByteArchive::read(std::size_t width) {
    if (width > remaining()) {
        fail();
        return 0;
    }
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= std::uint32_t{static_cast<std::uint8_t>(_bytes[_position++])} << (8 * i);
    return value;
}

void ByteArchive::write(std::uint32_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) _bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace qx
