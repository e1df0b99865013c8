// The kinds of field that the game's packets are made of. A message's layout is written once, as a function over a
// Wire, and serves for reading and for writing. Reading fails the archive on a value that cannot be.
#pragma once

#include "base/ByteArchive.h"
#include "dravelune/models/core/rules/GameRecords.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace qx::game::protocol {

class Wire {
public:
    Wire() = default;
    explicit Wire(std::string_view body) : _archive(body), _reading(true) {}

    bool isAtEnd() const { return _reading && _archive.peek() < 0; }
    bool wasReadWhole() const { return !_archive.failed() && isAtEnd(); }
    std::string written() const { return _archive.bytes().substr(0, _neededSize); }

    void require(bool condition) {
        if (_reading && !condition) _archive.fail();
    }

    template <class Stored, class T>
    void integer(T& value) {
        if (_reading) return store(value, read<Stored>());
        using Limits = std::numeric_limits<Stored>;
        const auto nearest = std::clamp<std::int64_t>(static_cast<std::int64_t>(value), Limits::min(), Limits::max());
        if constexpr (sizeof(Stored) == 1) _archive.WriteUInt8(static_cast<std::uint8_t>(nearest));
        if constexpr (sizeof(Stored) == 2) _archive.WriteUInt16(static_cast<std::uint16_t>(nearest));
        if constexpr (sizeof(Stored) == 4) _archive.WriteUInt32(static_cast<std::uint32_t>(nearest));
        _neededSize = _archive.bytes().size();
    }

    void string(std::string& text) {
        if (_reading) {
            text = _archive.ReadString();
        } else {
            _archive.WriteString(text);
            _neededSize = _archive.bytes().size();
        }
    }

    // A 16-bit count and the elements. Every element takes a byte at least, so a false count allocates nothing.
    template <class T, class Field>
    void list(std::vector<T>& items, Field field) {
        std::size_t count = items.size();
        integer<std::uint16_t>(count);
        require(count <= _archive.remaining());
        items.resize(_archive.failed() ? 0 : count);
        for (T& item : items) field(*this, item);
    }

    // An absent value is left off the end, or written as its default when a later field follows.
    template <class T, class Field>
    void optional(std::optional<T>& value, Field field) {
        if (isAtEnd()) return;
        if (_reading) value.emplace();
        if (value) return field(*this, *value);
        const std::size_t needed = _neededSize;
        T filler{};
        field(*this, filler);
        _neededSize = needed;
    }

    // A field that keeps its default when the packet has ended.
    template <class T, class Field>
    void unlessEnded(T& value, Field field) {
        if (!isAtEnd()) field(*this, value);
    }

private:
    template <class Stored>
    std::int64_t read() {
        if constexpr (sizeof(Stored) == 1) return _archive.ReadUInt8();
        if constexpr (sizeof(Stored) == 2) return _archive.ReadUInt16();
        return static_cast<Stored>(_archive.ReadUInt32());
    }

    template <class T>
    static void store(T& value, std::int64_t read) {
        if constexpr (sizeof(T) < sizeof(read)) read = std::min<std::int64_t>(read, std::numeric_limits<int>::max());
        value = static_cast<T>(read);
    }

    ByteArchive _archive;
    bool _reading = false;
    std::size_t _neededSize = 0;
};

// Each field kind is called as kind(wire, value).
inline constexpr auto u8 = [](Wire& wire, auto& value) { wire.integer<std::uint8_t>(value); };
inline constexpr auto u16 = [](Wire& wire, auto& value) { wire.integer<std::uint16_t>(value); };
inline constexpr auto u32 = [](Wire& wire, auto& value) { wire.integer<std::uint32_t>(value); };
inline constexpr auto s32 = [](Wire& wire, auto& value) { wire.integer<std::int32_t>(value); };
inline constexpr auto boolean = u8;

template <class Field>
constexpr auto perChair(Field field) {
    return [=](Wire& wire, auto& values) {
        for (auto& value : values) field(wire, value);
    };
}

template <class Field, class Limit>
constexpr auto atMost(Field field, Limit limit) {
    return [=](Wire& wire, auto& value) {
        field(wire, value);
        wire.require(value <= limit);
    };
}

}  // namespace qx::game::protocol
