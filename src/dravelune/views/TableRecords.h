// The records that the table state hands to the table's views with its events.
#pragma once

#include "base/Callback.h"
#include "base/Owner.h"
#include "dravelune/models/core/rules/GameRecords.h"
#include "engine/Geometry.h"
#include "host/Codes.h"
#include "host/room/RoomCodes.h"

#include <optional>
#include <string>
#include <variant>

namespace qx {
class GameUser;
class Node;
}  // namespace qx

namespace qx::game {

// One seat's line of a hand's result.
struct ResultDataItem {
    std::string nickName;
    std::string face;  // the custom face, or empty for the face id
    int faceId = 0;
    std::optional<int> frame;  // head frame item
    int rank = 0;              // finishing place
    Amount score = 0;
    int resultMode = 0;  // the hand's result kind
    int fiveBoom = 0;    // the bomb multiple that applies to the seat
    Amount contribution = 0;
    bool isWin = false;
    Amount lottery = 0;  // tickets won
};
using ResultData = PerView<ResultDataItem>;

// The VIP state of one seat.
struct AristocratInfo {
    int level = 0;
    int point = 0;
    bool isTalk = true;
    bool isFrozen = false;
    int forbidTimes = 0;
};

struct KickOutInfo {
    UserId kickUserId = 0;
    UserId kickedUserId = 0;
    Weak<GameUser> kickUser;
    ViewSeat kickViewId = ViewSeat::INVALID;
    Weak<GameUser> kickedUser;
    ViewSeat kickedViewId = ViewSeat::INVALID;
};

// A friend room's vote to end early, and its outcome.
struct StandUpRequest {
    GameUser* user = nullptr;
    std::string msg;
    int leftSecond = 0;
    std::array<StandUpAnswerCode, 4> ansRequest{};
};
struct StandUpAnswer {
    StandUpAnswerCode answer = STAND_UP_PENDING;
    GameUser* disagreeUser = nullptr;
};
struct SeatExchangeAnswer {
    bool agree = false;
    Chair resChairId = GameShare::INVALID_CHAIR_ID;
    Chair reqChairId = GameShare::INVALID_CHAIR_ID;
};

// The bomb multiples after a bomb: totals, the chair that caused it (or none), and the factor of each against before.
struct BombTimesChange {
    int win = 1;
    int lose = 1;
    Chair chair = GameShare::INVALID_CHAIR_ID;
    double winRatio = 1;
    double loseRatio = 1;
};

// The answer to the local player's own use of a paid tool.
struct ToolUseResult {
    UseToolResult result = USE_TOOL_SUCCESS;
    Chair chair = GameShare::INVALID_CHAIR_ID;
    int toolId = 0;
    int failFlag = 0;
};

// The effects of the table's effect layer, one kind each, under the names that the effect files use.
// A straight ("shunzi"), a run of pairs ("liandui") and a run of triples ("sanshun") at a seat's play.
struct ShunziAni {
    ViewSeat view = ViewSeat::INVALID;
};
struct LianduiAni {
    ViewSeat view = ViewSeat::INVALID;
};
struct SanshunAni {
    ViewSeat view = ViewSeat::INVALID;
};
// A bomb of that line thrown from a seat ("zhadan"), or the falling stone of a high VIP ("fallingStone").
struct ZhadanAni {
    ViewSeat view = ViewSeat::INVALID;
    int bombLine = 0;
};
struct FallingStoneAni {
    ViewSeat view = ViewSeat::INVALID;
    int bombLine = 0;
};
// The new multiple flying from a seat to the figure of the side that it raises ("doubleAni").
struct DoubleAni {
    ViewSeat view = ViewSeat::INVALID;
    Weak<Node> target;
    int multiple = 1;
    bool localSide = false;
};
// Sparks flying from one point to another, then what to do on arrival ("lizi").
struct LiziAni {
    Vec2 from{};
    Vec2 to{};
    Callback<> onArrive;
};
// The blast at a point ("bombeffect"), and the lead handed on after a seat has finished ("connect").
struct BombEffectAni {
    Vec2 position{};
};
struct ConnectAni {
    Vec2 position{};
};
using PlayAniRequest = std::variant<ShunziAni, LianduiAni, SanshunAni, ZhadanAni, FallingStoneAni, DoubleAni, LiziAni,
                                    BombEffectAni, ConnectAni>;

}  // namespace qx::game
