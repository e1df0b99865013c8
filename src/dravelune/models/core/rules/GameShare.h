// The vocabulary that the client, the views and the dealer share: card types, play modes, chairs and scenes.
#pragma once

#include <array>
#include <cstdint>

namespace qx::game {

// From CARD_TYPE_THREE_KING up they are the bomb kinds, which beat every lower type.
enum CardType : std::uint8_t {
    CARD_TYPE_NULL = 0,
    CARD_TYPE_SINGLE = 1,
    CARD_TYPE_PAIRS = 2,
    CARD_TYPE_THREE = 3,
    CARD_TYPE_LINK = 4,
    CARD_TYPE_DOUBLE_LINK = 5,
    CARD_TYPE_THREE_LINK = 6,
    CARD_TYPE_THREE_KING = 8,
    CARD_TYPE_BOMB = 10,
    CARD_TYPE_FOUR_KING = 12,
};

constexpr bool isBombKind(CardType type) { return type >= CARD_TYPE_THREE_KING; }

// What a selection of cards amounts to; false when it is no play.
struct Play {
    CardType type = CARD_TYPE_NULL;
    int key = 0;   // decides between two plays of one kind
    int line = 0;  // the strength class of a bomb

    explicit operator bool() const { return type != CARD_TYPE_NULL; }
    bool operator==(const Play&) const = default;
};

// The play to beat. The default is a free lead.
struct Trick {
    Play play;
    int cardCount = 0;
};

enum class GameMode {
    JingDian = 1,  // classic: no wild cards
    HuoPin,        // the big jokers are wild
    QianBian,      // all jokers are wild
    LaiZi,         // all jokers and the hand's wild rank are wild
};

// From 0; INVALID_CHAIR_ID is none. The views' seats are another type, ViewSeat.
using Chair = int;

namespace GameShare {

inline constexpr int GAME_ID = 202;
inline constexpr const char* GAME_CN_NAME = "Dravelune";
inline constexpr int GAME_PLAYER = 4;
inline constexpr int HAND_COUNT = 27;
inline constexpr Chair INVALID_CHAIR_ID = 65535;

// Seconds, until the table gives its own.
inline constexpr int TIME_WAITSTART = 30;
inline constexpr int TIME_WAIT_OUTCARD = 30;
inline constexpr int TIME_WAIT_FOLLOWCARD = 30;
inline constexpr int TIME_WAIT_DOUBLE = 5;

inline constexpr int GAME_SCENE_FREE = 0;
inline constexpr int GAME_SCENE_PLAYING = 100;
inline constexpr int GAME_SCENE_XIPAI = 101;
inline constexpr int GAME_SCENE_DOUBLE_TIMES = 102;

// Finishing places.
inline constexpr int USER_RANK_STATES_NULL = 0;
inline constexpr int USER_RANK_SATAES_FIRST = 1;
inline constexpr int USER_RANK_SATAES_SECOND = 2;
inline constexpr int USER_RANK_SATAES_THREE = 3;
inline constexpr int USER_RANK_SATAES_TAIL = 4;

// NotShuffle is how the LaiZi mode reads ZhongJi.
enum class RoomType { XinShou = 1, ChuJi = 2, ZhongJi = 3, NotShuffle = 3, GaoJi = 4 };

enum class EquipType { BackGround = 23001, HeadFrame = 23002, PokerFrame = 23003 };

// A room mode code is the play mode times ten plus the room type.
constexpr int roomModeCode(GameMode mode, RoomType type) {
    return static_cast<int>(mode) * 10 + static_cast<int>(type);
}
constexpr GameMode playModeOf(int roomMode) { return static_cast<GameMode>(roomMode / 10); }
constexpr RoomType roomTypeOf(int roomMode) { return static_cast<RoomType>(roomMode % 10); }

}  // namespace GameShare

template <class T>
using PerChair = std::array<T, GameShare::GAME_PLAYER>;

inline constexpr PerChair<Chair> ALL_CHAIRS{0, 1, 2, 3};

constexpr bool isChair(Chair chair) { return chair >= 0 && chair < GameShare::GAME_PLAYER; }

// A seat on the screen, from 1: the local player's is 1, the partner's 3, and 2 and 4 follow in order of play.
enum class ViewSeat : int { INVALID = 65535 };
inline constexpr ViewSeat MY_VIEW{1};
inline constexpr ViewSeat PARTNER_VIEW{3};
inline constexpr std::array<ViewSeat, GameShare::GAME_PLAYER> ALL_VIEWS{ViewSeat{1}, ViewSeat{2}, ViewSeat{3},
                                                                        ViewSeat{4}};
inline constexpr std::array<ViewSeat, GameShare::GAME_PLAYER - 1> OTHER_VIEWS{ViewSeat{2}, ViewSeat{3}, ViewSeat{4}};

constexpr int number(ViewSeat view) { return static_cast<int>(view); }
constexpr bool isView(ViewSeat view) { return number(view) >= 1 && number(view) <= GameShare::GAME_PLAYER; }
// The seat after this one, 4 going round to 1.
constexpr ViewSeat nextView(ViewSeat view) { return ViewSeat{number(view) % GameShare::GAME_PLAYER + 1}; }

// One value per seat, indexed by the seat.
template <class T>
struct PerView {
    std::array<T, GameShare::GAME_PLAYER> values{};

    T& operator[](ViewSeat view) { return values.at(number(view) - 1); }
    const T& operator[](ViewSeat view) const { return values.at(number(view) - 1); }
    void fill(const T& value) { values.fill(value); }
};

}  // namespace qx::game
