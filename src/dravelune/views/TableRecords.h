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

// The answer to the local player's own use of a paid tool; 0 is success.
struct ToolUseResult {
    int result = 0;
    Chair chair = GameShare::INVALID_CHAIR_ID;
    int toolId = 0;
    int failFlag = 0;
};

// What a table pop-up is opened with: a seat, a page name such as "reuslt" or "dismiss", a result, or a vote.
using LayerArgument = std::variant<std::monostate, ViewSeat, std::string, ResultData, StandUpRequest>;

// Opens a table pop-up by name; one of the same name is replaced.
struct CreateLayerRequest {
    std::string name;
    LayerArgument argument;
    int zOrder = 0;
};

// An animation of the effect layer: "zhadan" and "fallingStone" take the seat and bomb line, "shunzi", "liandui"
// and "sanshun" the seat, "connect" and "bombeffect" a position, "doubleAni" the figure, seat, new multiple (ratio)
// and whether the figure is the local side's, "lizi" the position, the end and what to do on arrival.
struct PlayAniRequest {
    std::string name;
    ViewSeat view = ViewSeat::INVALID;
    int bombLine = 0;
    Vec2 position{};
    Weak<Node> target;
    double ratio = 1;
    bool localSide = false;
    Vec2 end{};
    Callback<> onArrive;
};

}  // namespace qx::game
