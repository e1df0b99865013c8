// A packet body, written or read field by field. Integers are little-endian, a boolean is one byte, and a string is
// a 16-bit length and GB2312 text. Reading past the end gives zeros and marks the archive as failed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qx {

class ByteArchive {
public:
    ByteArchive() = default;
    explicit ByteArchive(std::string_view bytes) : _bytes(bytes) {}

    std::uint8_t ReadUInt8() { return static_cast<std::uint8_t>(read(1)); }
    std::uint16_t ReadUInt16() { return static_cast<std::uint16_t>(read(2)); }
    std::uint32_t ReadUInt32() { return static_cast<std::uint32_t>(read(4)); }
    std::int16_t ReadInt16() { return static_cast<std::int16_t>(read(2)); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(read(4)); }
    bool ReadBoolean() { return read(1) != 0; }
    // Gives UTF-8.
    std::string ReadString();

    void WriteUInt8(std::uint8_t value) { write(value, 1); }
    void WriteUInt16(std::uint16_t value) { write(value, 2); }
    void WriteUInt32(std::uint32_t value) { write(value, 4); }
    void WriteBoolean(bool value) { write(value, 1); }
    // Takes UTF-8.
    void WriteString(std::string_view text);

    // The next unread byte, or -1 at the end.
    int peek() const { return remaining() ? static_cast<std::uint8_t>(_bytes[_position]) : -1; }
    std::size_t remaining() const { return _bytes.size() - _position; }

    bool failed() const { return _failed; }
    // For a reader that finds a value it cannot accept. Nothing more is read afterwards.
    void fail();

    const std::string& bytes() const { return _bytes; }

private:
    std::uint32_t read(std::size_t width);
    void write(std::uint32_t value, std::size_t width);

    std::string _bytes;
    std::size_t _position = 0;
    bool _failed = false;
};

}  // namespace qx
