// The codes that rooms, tables and matches answer with.
#pragma once

#include <cstdint>

namespace qx {

enum RoomOption : std::uint32_t {
    ROOM_OPT_GAMEBOX_TABLE = 1,
    ROOM_OPT_MATCH_TABLE_FOR_USER = 2,
    ROOM_OPT_SERVER_CTRL_SIT = 4,
};

enum class UserStatus { Away, Free, Sit, Ready, Lookon, Play, Offline };

enum SitDownResult : int {
    SIT_DOWN_SUCCESS = 0,
    SIT_DOWN_NO_SUCH_SEAT = 1,
    SIT_DOWN_SEAT_TAKEN = 2,
    SIT_DOWN_ROOM_FULL = 3,
    SIT_DOWN_IN_PLAY = 4,
    SIT_DOWN_SCORE_TOO_LOW = 5,
    SIT_DOWN_SCORE_TOO_HIGH = 6,
    SIT_DOWN_SERVER_SEATS = 7,  // the room chooses the seats; not a fault to show
};

enum MatchTableResult : int { MATCH_TABLE_SUCCESS = 0, MATCH_TABLE_FAILED = 1 };

enum KickedOutTableReason : int {
    KICKED_OUT_TABLE_NONE = 0,
    KICKED_OUT_TABLE_LESSTHANROOMMINSCORE = 1,
    KICKED_OUT_TABLE_GREATERTHANROOMMAXSCORE = 2,
    KICKED_OUT_TABLE_BY_MANAGER = 3,
    KICKED_OUT_TABLE_READY_TIMEOUT = 13,
};

enum KickedOutRoomReason : int {
    KICKED_OUT_ROOM_NONE = 0,
    KICKED_OUT_ROOM_BY_MANAGER = 1,
    KICKED_OUT_ROOM_CLOSED = 2,
    KICKED_OUT_NOVICE_EXPERIENCE_ROUND_FULL = 3,
};

// Answers to throwing a prop and to using an item in a room.
enum UseItemResult : int {
    USE_ITEM_SUCCESS = 0,
    USE_ITEM_FAILED = 1,
    USE_ITEM_NOT_HELD = 2,
    USE_ITEM_NOT_ENOUGH_WEALTH = 3,
    USE_ITEM_NO_TARGET = 4,
    USE_ITEM_NEEDS_VIP = 5,
};

// Answers to a table tool: the card counter and the grab-first burner. 8 and 9 are the table screen's own tips.
enum UseToolResult : int {
    USE_TOOL_SUCCESS = 0,
    USE_TOOL_NOT_OFFERED = 1,
    USE_TOOL_NOT_ENOUGH_WEALTH = 2,
    USE_TOOL_NOT_IN_PLAY = 3,
    USE_TOOL_ALREADY_ON = 5,
    USE_TOOL_WRONG_MOMENT = 7,
};

enum KickPlayerResult : int {
    KICK_PLAYER_SUCCESS = 0,
    KICK_PLAYER_NO_TARGET = 1,
    KICK_PLAYER_IN_HAND = 2,
    KICK_PLAYER_NEEDS_VIP = 3,
    KICK_PLAYER_NONE_LEFT = 4,
    KICK_PLAYER_OUTRANKED = 5,
    KICK_PLAYER_NOT_HERE = 6,  // not in rooms where the server chooses the seats
};

enum StandUpAnswerCode : int { STAND_UP_PENDING = 0, STAND_UP_REFUSED = 1, STAND_UP_AGREED = 2 };

enum MatchStage : int {
    MATCH_STATUS_STAGE_NOTOPEN,
    MATCH_STATUS_STAGE_PREPARE,
    MATCH_STATUS_STAGE_ACCEPTSIGN,
    MATCH_STATUS_STAGE_MATCHING,
    MATCH_STATUS_PAUSED,
    MATCH_STATUS_STAGE_ENDING,
};

enum MatchMode : int { MATCH_MODE_ONCE, MATCH_MODE_LOOP };
enum MatchSignMode : int { MATCH_SIGN_MODE_TIME, MATCH_SIGN_MODE_MATCHERS };

enum MatchFeeType : int {
    MATCH_FEE_TYPE_FREE,
    MATCH_FEE_TYPE_WEALTH,
    MATCH_FEE_TYPE_ITEM,
    MATCH_FEE_TYPE_DIAMOND,
    MATCH_FEE_TYPE_UNACCEPT,
    MATCH_FEE_TYPE_CONTINUE,
};

enum UserMatchFlag : std::uint32_t { USER_MATCH_FLAG_MATCHER = 1, USER_MATCH_FLAG_FINISHED = 2 };

inline constexpr int INVALID_MATCH_INST_INDEX = 65535;

enum SignMatchResult : int {
    SIGN_MATCH_ERR_SUCCESS,
    SIGN_MATCH_ERR_FAILED,
    SIGN_MATCH_ERR_PREPARE,
    SIGN_MATCH_ERR_MATCHING,
    SIGN_MATCH_ERR_NO_QUALIFICATION,
    SIGN_MATCH_ERR_WEALTH_LOCKED,
    SIGN_MATCH_ERR_WEALTH_NOT_ENOUGH,
    SIGN_MATCH_ERR_ITEM_NOT_ENOUGH,
    SIGN_MATCH_ERR_HAS_NO_ITEM,
    SIGN_MATCH_ERR_ENDED,
    SIGN_MATCH_ERR_NO_INSTANCE,
    SIGN_MATCH_ERR_CLIENT_MATCHER_FULL,
    SIGN_MATCH_ERR_DIAMOND_NOT_ENOUGH,
};

enum QuitMatchResult : int {
    QUIT_MATCH_ERR_SUCCESS,
    QUIT_MATCH_ERR_FAILED,
    QUIT_MATCH_ERR_NOT_ALLOW,
    QUIT_MATCH_ERR_MATCHING,
};

// Creating and joining a private room.
enum GameBoxErrCode : int {
    GAMEBOX_ERR_SUCCESS,
    GAMEBOX_ERR_FAILED,
    GAMEBOX_ERR_ALREADY_CREATED,
    GAMEBOX_ERR_CODE_ERR,
    GAMEBOX_ERR_CODE_ERR_TIME_LIMIT,
    GAMEBOX_ERR_NO_EMPTY_TABLE,
    GAMEBOX_ERR_NUM_INCORRECT,
};

// Entering a private room.
enum GameBoxRoomErrCode : int {
    GAMEBOX_ERR_NO_ENOUGH_WEALTH = 101,
    GAMEBOX_ERR_USER_CANNOT_PLAY,
    GAMEBOX_ERR_LESS_THAN_ROOM_MINSCORE,
    GAMEBOX_ERR_LESS_THAN_TABLE_MINSCORE,
};

}  // namespace qx
