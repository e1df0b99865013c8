// Snapshots and deals written out field by field, for the tests of the client and the fuzzer's seeds.
#pragma once

#include "dravelune/models/core/rules/GameOpcode.h"
#include "dravelune/models/core/rules/GameRecords.h"

#include <string>

namespace qx::game {

// Bytes written field by field, as the game's packets lay them out: little-endian integers, one byte a boolean.
class Bytes {
public:
    Bytes& u8(int value) { return put(value, 1); }
    Bytes& u16(int value) { return put(value, 2); }
    Bytes& u32(std::int64_t value) { return put(value, 4); }
    Bytes& s32(std::int64_t value) { return put(value, 4); }
    Bytes& boolean(bool value) { return put(value, 1); }
    Bytes& cards(std::initializer_list<int> list) {
        u16(static_cast<int>(list.size()));
        for (const int card : list) u8(card);
        return *this;
    }
    template <class F>
    Bytes& times4(F field) {
        for (Chair chair : ALL_CHAIRS) field(*this, chair);
        return *this;
    }
    Bytes& raw(std::string_view more) {
        _bytes += more;
        return *this;
    }
    Bytes& raw(const Bytes& more) { return raw(more.str()); }

    const std::string& str() const { return _bytes; }
    operator std::string() const { return _bytes; }

private:
    Bytes& put(std::int64_t value, int width) {
        for (int i = 0; i < width; ++i) _bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        return *this;
    }
    std::string _bytes;
};

// The snapshot's first nine fields, which every scene has.
inline Bytes tableRules(int playModeFromZero = 0, bool canSeeFriendCard = false) {
    return Bytes()
        .u32(200)  // base score
        .u16(15)   // ready time
        .u16(20)   // lead time
        .boolean(canSeeFriendCard)
        .u8(playModeFromZero)
        .boolean(false)  // friend room
        .u32(0)          // empty room's life
        .u16(12)         // follow time
        .times4([](Bytes& b, Chair) { b.s32(0); });
}

// A hand in play: chair 1 leads with a pair of threes, the local chair 2 holds the given cards and is to follow.
// Seats through the permutation 0, 2, 3, 1 (chair to virtual position).
inline Bytes playingBody(std::initializer_list<int> hand, bool withTools, int winTimes = 0,
                         PerChair<int> doubling = {2, 1, 1, 1}) {
    Bytes b;
    b.u16(2).cards(hand).u8(5);                // turn, local hand, wild rank
    b.u16(1).u8(CARD_TYPE_PAIRS).u8(3).u8(0);  // the trick
    b.times4([](Bytes& b, Chair c) { b.u16(20 + c); });
    b.times4([](Bytes& b, Chair c) { c == 1 ? b.cards({0x13, 0x23}) : b.cards({}); });
    b.times4([](Bytes& b, Chair) { b.cards({}); });
    b.times4([](Bytes& b, Chair c) { b.boolean(c == 3); });  // auto-play
    b.times4([](Bytes& b, Chair) { b.u8(0); });              // places
    b.times4([](Bytes& b, Chair c) { b.boolean(c <= 1); });  // has played
    b.times4([](Bytes& b, Chair c) { b.s32(c * 10); });      // contribution
    b.u8(0x41).u16(0).u16(3);                                // bright card and its holders
    for (int chair : {0, 3, 1, 2}) b.u16(chair);             // by virtual position
    for (int position : {0, 2, 3, 1}) b.u16(position);       // by chair
    b.u16(65535).cards({});                                  // no partner's hand
    b.u16(9).u32(winTimes).u32(4);                           // time left, multipliers
    if (withTools) {
        b.u16(1).u32(2009);  // tool ids
        b.times4([](Bytes& b, Chair c) { c == 2 ? b.u16(1).u32(2009).boolean(true) : b.u16(0); });
        b.times4([](Bytes& b, Chair c) { c == 1 ? b.cards({0x13, 0x23}) : b.cards({}); });
        b.u16(1).u32(2009).boolean(true);  // usable tools
        b.boolean(true);                   // connect flag
        b.times4([](Bytes& b, Chair) { b.u16(1); });
        b.times4([&](Bytes& b, Chair c) { b.u16(doubling[c]); });
        b.times4([](Bytes& b, Chair) { b.s32(3); });
    }
    return b;
}

// The start of a hand in which the local chair 2 holds the cards; chair 0 leads, and the seating is plain.
inline Bytes gameStart(std::initializer_list<int> hand, int wildRank = 2) {
    Bytes b;
    b.u16(0).u8(wildRank).cards(hand).u8(0x41).u16(0).u16(2);
    b.times4([](Bytes& b, Chair c) { b.u16(c); });
    b.times4([](Bytes& b, Chair c) { b.u16(c); });
    return b;
}

inline Bytes outCard(Chair next, Chair chair, CardType type, int key, std::initializer_list<int> cards) {
    return Bytes().u16(next).u16(chair).u8(type).u8(key).u8(0).cards(cards).boolean(false);
}

// The table's settings, with every optional field; chair 0 has doubled.
inline Bytes sceneHead() {
    Bytes b;
    b.u16(1).u32(2009);
    b.times4([](Bytes& b, Chair) { b.u16(0); });
    b.times4([](Bytes& b, Chair) { b.cards({}); });
    b.u16(1).u32(2009).boolean(true);
    b.u16(8).boolean(true).u16(3).u32(500);                          // shuffle
    b.boolean(true).u16(6).u32(5000).u32(6000).s32(9000).s32(1500);  // doubling and prices
    b.u32(23).u16(4);                                                // room mode, aristocrat's extra time
    b.u32(36);                                                       // super-double card
    b.times4([](Bytes& b, Chair c) { b.u16(c == 0 ? 2 : 1); });
    b.u32(2016).u32(100000).u32(24).boolean(true).u32(23047).u32(23048).u32(40).s32(12000).boolean(true);
    return b;
}

}  // namespace qx::game
