// The records that several messages and the client's state have in common.
#pragma once

#include "dravelune/models/core/rules/Card.h"
#include "dravelune/models/core/rules/GameShare.h"

#include <map>
#include <string>

namespace qx::game {

// Money, scores and user ids are 32 bits on the wire; larger amounts are sent as the nearest that fits.
using Amount = std::int64_t;
using PlayerId = std::int64_t;

enum class DoubleChoice { None, Double, SuperDouble };

// How a chair's hand ended.
enum class FinalState { None, WinLimited, TooMuchAutoPlay, Bankrupt, Compensated };

// An equipped item. The slot is a GameShare::EquipType.
struct SlotToolInfo {
    int slotId = 0;
    int toolId = 0;
    std::int64_t expiredTime = 0;
    int toolCounts = 0;
};

struct UserRoundScoreInfo {
    PlayerId userId = 0;
    std::string userName;
    Amount roundScore = 0;
    PlayerId bankerId = 0;  // the friend room's owner
};

struct UserAllRoundInfo {
    PlayerId userId = 0;
    int userGamingRoundInBoxMode = 0;
    int userWinRoundInBoxMode = 0;
};

// A friend room's finished rounds, and the totals of each player.
struct BoxRecord {
    std::vector<std::vector<UserRoundScoreInfo>> userRoundScoreInfo;
    std::vector<UserAllRoundInfo> userAllRoundInfo;
};

// The turned-up card whose two holders become partners, and the seating that follows from it.
// Partners sit two virtual positions apart.
struct Seating {
    CardByte brightCard = 0;
    Chair oneBrightCardChairID = GameShare::INVALID_CHAIR_ID;
    Chair twoBrightCardChairID = GameShare::INVALID_CHAIR_ID;
    PerChair<Chair> virtualChairID{0, 1, 2, 3};  // by virtual position
    PerChair<int> chairIdVirtual{0, 1, 2, 3};    // by chair; the inverse
};

struct TableTools {
    std::vector<int> toolIdVec;                  // the first is the card counter
    PerChair<std::map<int, bool>> toolStateMap;  // switched on
    PerChair<CardList> userAllOutCards;          // the card counter's record
    std::map<int, bool> toolIsCanUseMap;
};

// What every snapshot says of the table. Times are seconds.
struct TableRules {
    Amount baseScore = 0;
    int readyTime = GameShare::TIME_WAITSTART;
    int outCardTime = GameShare::TIME_WAIT_OUTCARD;
    bool canSeeFriendCard = false;
    GameMode playMode = GameMode::JingDian;
    bool boxMode = false;
    int emptyBoxLifeTime = 0;
    int followCardTime = GameShare::TIME_WAIT_FOLLOWCARD;
};

// What the scene head says of the table's phases, prices and tools. Times are seconds.
struct TableOptions {
    int xipaiTime = 0;
    bool playWithXiPai = false;
    int xipaiAnimationTime = 0;
    Amount xipaiValue = 0;
    bool playWithDoubleMode = false;
    int doubleTimesTime = GameShare::TIME_WAIT_DOUBLE;
    Amount minDoubleMoney = 4000;
    Amount minSuperDoubleMoney = 4000;
    Amount minBuySuperDoubleMoney = 8000;
    Amount minBuyXiePaiMoney = 1000;
    int roomMode = 0;
    int outCardDelayTime = 0;  // an aristocrat's extra turn time
    int superDoubleCardId = 34;
    int jipaiqiId = 0;
    Amount upLevelRoomScore = 0;  // from this wealth the higher room is suggested; 0: never
    int upLevelRoomMode = 0;
    bool qiangchuMode = false;
    int firstOutCardToolId = 0;
    int firstOutCardToolIdNormal = 0;
    int maxUseMoneyPercent = 50;  // props are refused below this share of the start money
    Amount startMoney = 0;
    bool guangGaoSwitch = false;  // free adverts
};

struct AristocratState {
    int level = 0;
    int restForbidTimes = 0;
    bool active = false;  // a level without this is frozen
    bool mayTalk = true;
};

}  // namespace qx::game
